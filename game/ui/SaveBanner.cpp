/*
 * Watches the key-value store's write state and keeps an on-screen strip in step with it. Update
 * compares the state, and the text on display, with what they should be and calls Show only on a
 * difference. Show builds the banner on the system canvas the first time it is needed, then sets
 * its text and visibility. shown_ holds the last state applied, which keeps the work from
 * repeating each frame.
 */
#include "game/ui/SaveBanner.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellSettings.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/Util.h"

namespace game {
namespace {

// Both languages here until the English table holds them.
constexpr const char* kDiskFullZh = "无法保存进度：磁盘已满";
constexpr const char* kDiskFullEn = "Progress cannot be saved: disk full";
constexpr const char* kFailingZh = "无法保存进度";
constexpr const char* kFailingEn = "Progress cannot be saved";

bool InEnglish() {
    return ShellSettings::Instance().language() == Language::English;
}

}  // namespace

void SaveBanner::Install() {
    engine::GameObject& object = engine::Scene::CreateGameObject("SaveBannerWatch");
    engine::Scene::DontDestroyOnLoad(&object);
    object.AddComponent<SaveBanner>();
}

std::string SaveBanner::MessageFor(engine::StoreWriteState state) {
    switch (state) {
        case engine::StoreWriteState::Writing:
            return {};
        case engine::StoreWriteState::DiskFull:
            return InEnglish() ? kDiskFullEn : kDiskFullZh;
        case engine::StoreWriteState::Failing:
            return InEnglish() ? kFailingEn : kFailingZh;
    }
    return {};
}

bool SaveBanner::Showing() const {
    return strip_ && strip_->activeSelf();
}

std::string SaveBanner::Message() const {
    return text_ ? text_->text() : std::string();
}

void SaveBanner::Update() {
    // One atomic read a frame while all is well.
    const engine::StoreWriteState state = engine::KeyValueStore::Current().WriteState();
    // While shown, the language may change under it.
    if (state != shown_ || (Showing() && Message() != MessageFor(state))) Show(state);
}

void SaveBanner::Show(engine::StoreWriteState state) {
    if (!banner_ && state != engine::StoreWriteState::Writing) {
        UIRootTwoD* root = UIRootTwoD::Instance();
        // Leaving before shown_ is updated keeps it different from the store's state, so the next
        // Update tries again until the root and the template can be had.
        if (!root || !root->systemCanvas) return;
        banner_ = engine::TemplateLibrary::Instantiate(kTemplatePath, root->systemCanvas);
        if (!banner_) return;
        strip_ = banner_->Find("Strip");
        text_ = Util::GetChildControl<engine::Text>(*banner_, "Strip/txtMessage");
    }
    shown_ = state;
    if (text_) text_->SetText(MessageFor(state));
    if (strip_) strip_->SetActive(state != engine::StoreWriteState::Writing);
}

void SaveBanner::OnDestroy() {
    // The banner is parented to the system canvas rather than to this object, so it has to be
    // destroyed separately.
    if (banner_) engine::Scene::Destroy(banner_.get());
}

}  // namespace game
