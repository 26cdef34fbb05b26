#include "ModifiersTestSupport.h"

#include "engine/core/Clock.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "game/app/BroadcastCallBack.h"
#include "game/app/Send.h"
#include "game/app/Singleton.h"
#include "tests/support/GameHarness.h"

namespace modifiers_test {

void Restart() {
    engine::RoutineRunner::Main().StopAll();
    engine::Scene::ResetForTests();
    game::SingletonRegistry::ResetAllForTests();
}

void FreshStart() {
    testsupport::ResetGame();
    engine::Clock::SetUnixSeconds(kStartClock);
}

void Frame(float seconds) {
    engine::Clock::AdvanceSeconds(seconds);
    engine::Time::Advance(seconds);
    engine::SceneUpdater::Update();
    engine::SceneUpdater::LateUpdate();
    engine::RoutineRunner::Main().Step();
    engine::Scene::EndFrame();
}

void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

MessageLog::MessageLog(std::vector<game::SendType> types) {
    for (game::SendType type : types) {
        listeners.push_back(std::make_unique<Listener>(Listener{this, type}));
        game::Send::RegisterMsg(type,
                                game::BroadcastCallBack::Bind(listeners.back().get(), &Listener::On));
    }
}

MessageLog::~MessageLog() {
    for (const auto& listener : listeners)
        game::Send::UnregisterMsg(listener->type,
                                  game::BroadcastCallBack::Bind(listener.get(), &Listener::On));
}

std::vector<game::Payload> MessageLog::Of(game::SendType type) const {
    std::vector<game::Payload> payloads;
    for (const auto& [sent, payload] : received)
        if (sent == type) payloads.push_back(payload);
    return payloads;
}

std::vector<game::SendType> MessageLog::Types() const {
    std::vector<game::SendType> types;
    for (const auto& [sent, payload] : received) types.push_back(sent);
    return types;
}

}  // namespace modifiers_test
