#include "engine/platform/StoreAutoSave.h"

#include <chrono>

#include "engine/core/FrameDemand.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void StoreAutoSave::Install(Host& host) {
    GameObject& object = Scene::CreateGameObject("StoreAutoSave");
    Scene::DontDestroyOnLoad(&object);
    StoreAutoSave* autoSave = &object.AddComponent<StoreAutoSave>();
    // The hook runs after every component has heard of the focus loss, so what the game
    // writes in its own focus handlers is part of the save.
    host.AddFrameHook("store", [autoSave] {
        if (autoSave->saveRequested_) {
            autoSave->saveRequested_ = false;
            // A failure is logged by the store, and its changes wait for the next flush.
            (void)KeyValueStore::Current().Save();
        } else {
            const auto now = std::chrono::steady_clock::now();
            KeyValueStore::Current().FlushIfDue(now);
            if (auto due = KeyValueStore::Current().SecondsUntilFlushDue(now))
                FrameDemand::InRealSeconds(*due);
        }
    });
}

void StoreAutoSave::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) saveRequested_ = true;
}

}  // namespace engine
