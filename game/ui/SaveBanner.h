#pragma once
// A lasting strip above the bottom panel while the save file takes no writes: what is
// played meanwhile lives in memory only. Built on the system layer the first time writes
// fail, hidden again once they work.
#include <string>

#include "engine/platform/KeyValueStoreBatch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveBanner final : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "ui/SaveBanner";

    // Adds the watcher to a new kept object.
    static void Install();
    // The banner's text for a write state; empty while writes work.
    static std::string MessageFor(engine::StoreWriteState state);

    bool Showing() const;
    std::string Message() const;

protected:
    void Update() override;
    // The store's flushes wake the loop; a failure seen on the writer's thread shows within
    // the loop's longest wait.
    bool SaysWhenDue() const override { return true; }
    void OnDestroy() override;

private:
    void Show(engine::StoreWriteState state);

    engine::StoreWriteState shown_ = engine::StoreWriteState::Writing;
    // Owned by the system layer, which may go first at the end of the process.
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::GameObject> strip_;
    engine::Ref<engine::Text> text_;
};

}  // namespace game
