/*
 * Splits a floor's two-part animal key into its parents and shows the merged picture above theirs.
 * SetData stores the keys and flags before it asks for the window to open, because OnOpen picks
 * the buttons from hasSkin. The order of the two numbers selects the picture: smaller first is the
 * plain animal, larger first its skin. The switch button and the advert reward both build their
 * key from preKey and lastKey by that rule.
 */
#include "game/screens/ShowWindow.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/economy/FactoryMgr.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"

namespace game {
namespace {

// Reads leading digits and stops at the first other character. Empty, non-numeric or overflowing
// text leaves the initial 0, since from_chars doesn't write the value on failure.
int ToInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Show(engine::Button* button, bool shown) {
    if (button) Util::SetExpandActive(&button->gameObject(), shown);
}

}  // namespace

void ShowWindow::SetData(const std::string& AnimalKey, bool skinOwned, bool onSkin) {
    // Without an underscore, substr(0, npos) takes the whole key as p0, and p1 is empty and counts
    // as 0.
    const std::size_t split = AnimalKey.find('_');
    const std::string p0 = AnimalKey.substr(0, split);
    const std::string p1 = split == std::string::npos ? std::string() : AnimalKey.substr(split + 1);
    hasSkin = skinOwned;
    isOnSkin = onSkin;
    // The comparison is numeric, as text would put "10" before "9". Both "9_10" and "10_9" give
    // preKey "10" and lastKey "9".
    preKey = ToInt(p0) > ToInt(p1) ? p0 : p1;
    lastKey = ToInt(p0) > ToInt(p1) ? p1 : p0;
    Util::SetSprite(imgIcon, "Fusion/animal" + AnimalKey, "UI", false);
    Util::SetSprite(imgIcon1, "animal/animal" + preKey, "UI", false);
    Util::SetSprite(imgIcon2, "animal/animal" + lastKey, "UI", false);
    WindowMgr::Instance().OpenWindow<ShowWindow>();
}

void ShowWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnOK = Util::GetChildControl<engine::Button>(root, "Root/btnOK");
    imgIcon = Util::GetChildControl<engine::UiImage>(root, "Root/imgBG/imgIcon");
    btnClose = Util::GetChildControl<engine::Button>(root, "Root/btnClose");
    btnSwitch = Util::GetChildControl<engine::Button>(root, "Root/imgBG/btnSwitch");
    imgIcon1 = Util::GetChildControl<engine::UiImage>(root, "Root/Image/imgBG1/imgIcon");
    imgIcon2 = Util::GetChildControl<engine::UiImage>(root, "Root/Image/imgBG2/imgIcon");
    btnADOK = Util::GetChildControl<engine::Button>(root, "Root/btnADOK");
}

void ShowWindow::OnOpen() {
    Show(btnADOK, !hasSkin);
    Show(btnClose, !hasSkin);
    Show(btnOK, hasSkin);
    Show(btnSwitch, hasSkin);
}

void ShowWindow::InitMsg() {
    if (btnOK) okListener_ = btnOK->AddListener(&ShowWindow::Close);
    if (btnClose) closeListener_ = btnClose->AddListener(&ShowWindow::Close);
    if (btnSwitch) switchListener_ = btnSwitch->AddListener([this] { OnSwitchClick(); });
    if (btnADOK) adListener_ = btnADOK->AddListener([this] { OnADOKClick(); });
}

void ShowWindow::ClearMsg() {
    okListener_.Disconnect();
    closeListener_.Disconnect();
    switchListener_.Disconnect();
    adListener_.Disconnect();
}

void ShowWindow::Close() {
    WindowMgr::Instance().CloseWindow<ShowWindow>();
}

void ShowWindow::OnSwitchClick() {
    // From the skin "10_9" this yields the plain "9_10", and the next click goes back. The flag
    // must flip after the key is built.
    const std::string key = isOnSkin ? lastKey + "_" + preKey : preKey + "_" + lastKey;
    Util::SetSprite(imgIcon, "Fusion/animal" + key, "UI", false);
    isOnSkin = !isOnSkin;
}

void ShowWindow::OnADOKClick() {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        MsgTipWindow::ShowTip("请等待", {}, ToastTone::Refusal);
        return;
    }
    // The floor shown now gets the skin, whatever the window shows when the reward comes.
    ads.ShowRewardAD("AnimalSkinReward", [this, key = preKey + "_" + lastKey] { Merge(key); });
}

void ShowWindow::Merge(const std::string& key) {
    // The key arrives larger number first, the skin's order.
    FactoryMgr::Instance().FloorUnlock(key, true);
    Close();
}

}  // namespace game
