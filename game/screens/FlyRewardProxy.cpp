/*
 * Flies a bonus across the screen, driven by tweens and a countdown. A ShowFlyReward message runs
 * Show, which starts the flight through Reset and then draws the bonus. After the entry RepeMove
 * wanders between waypoints, with Update timing each further leg and calling Leave when the time
 * is up. A tap, the end of the exit flight or the unlocking of the offered animal sends
 * HideFlyReward, stops the motion and hides the object. Positions are handled in flight units and
 * turned into canvas units by ToCanvas.
 */
#include "game/screens/FlyRewardProxy.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/FusionInfo.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/FlyRewardWindow.h"
#include "game/ui/Util.h"

namespace game {

namespace {
engine::Vec3 Plus(engine::Vec3 a, engine::Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
}  // namespace

// Members are initialised in the order of their declaration, so `offsetPos` must stay declared
// before the positions built from it. With its y of -1 the spawn point becomes (4, -1) and the
// waypoints (2, 2), (0, -1) and (2, -4).
FlyRewardProxy::FlyRewardProxy(engine::GameObject& itemGO)
    : ItemGO(itemGO),
      btnReward(Util::GetChildControl<engine::Button>(itemGO, "Button")),
      imgIcon(Util::GetChildControl<engine::UiImage>(itemGO, "Button/fly/Bonus_3/icon")),
      spawnPos(Plus({4.0f, 0.0f, Z_POS}, offsetPos)),
      repePos(Plus({2.0f, 3.0f, Z_POS}, offsetPos)),
      posList{Plus({2.0f, 3.0f, Z_POS}, offsetPos), Plus({0.0f, 0.0f, 100.0f}, offsetPos),
              Plus({2.0f, -3.0f, Z_POS}, offsetPos)} {
    if (engine::GameObject* models = itemGO.Find("Button/fly"))
        for (const auto& child : models->children()) rewardModelList.push_back(child.get());
    // A flyer shown before anything earns carries this first, cash, bonus.
    ShowModel();
    Util::SetExpandActive(ItemGO, false);
}

void FlyRewardProxy::OnOpen() {
    Util::SetExpandActive(ItemGO, false);
    // A repeated OnOpen hides the flyer again but must not connect the listeners twice.
    if (open_) return;
    open_ = true;
    if (btnReward) clickListener_ = btnReward->AddListener([this] { OnRewardClick(); });
    subs_.Add(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
    subs_.Add(SendType::OnFusionUnlock, this, &FlyRewardProxy::OnFusionUnlock);
}

void FlyRewardProxy::OnClose() {
    if (!open_) return;
    open_ = false;
    clickListener_.Disconnect();
    subs_.Clear();
}

bool FlyRewardProxy::Visible() const {
    return ItemGO && ItemGO->activeSelf();
}

void FlyRewardProxy::ReportDue() const {
    if (Visible() || BoostMgr::Instance().IsShowFly) engine::FrameDemand::EveryFrame();
    if (repeatIn_ >= 0.0f) engine::FrameDemand::InGameSeconds(repeatIn_);
}

void FlyRewardProxy::Update() {
    // A negative countdown means no leg is due. When it runs out, RepeMove sets it to 4 + 3 = 7 s,
    // so each leg of 4 s is followed by a rest of 3 s.
    if (repeatIn_ >= 0.0f) {
        repeatIn_ -= engine::Time::deltaTime();
        if (repeatIn_ < 0.0f) RepeMove();
    }
    // Without `isRecycle` the old start time would trigger Leave again on each frame of the exit
    // flight, and it would never finish.
    if (Visible() && !isRecycle && engine::Time::time() - startTime >= REWARD_DISAPPEAR_TIME)
        Leave();
    if (BoostMgr::Instance().IsShowFly && !Visible()) Util::SetExpandActive(ItemGO, true);
}

void FlyRewardProxy::OnShowFlyReward(const Payload&) {
    Show();
}

void FlyRewardProxy::Show() {
    // Lets Update's time limit apply to the new flight after an earlier one has left.
    isRecycle = false;
    Reset();
    // Nothing earns yet: no bonus is drawn; the boost manager's flag still shows the flyer.
    if (!offer_.Choose()) return;
    if (offer_.curRewardType == FlyRewardType::FreeAnimal)
        Util::SetSprite(imgIcon, offer_.AnimalSprite(), "UI", false);
    ShowModel();
    Util::SetExpandActive(ItemGO, true);
}

void FlyRewardProxy::ShowModel() {
    const std::string model = offer_.ModelName();
    // Compares by object name, so the children of "Button/fly" must be named as ModelName returns
    // them. If none matches, all are hidden.
    for (const engine::Ref<engine::GameObject>& child : rewardModelList)
        if (child) Util::SetExpandActive(child, child->name() == model);
}

// Withdraws the flyer when the animal it offers has just been unlocked; a flyer with another offer
// keeps flying.
void FlyRewardProxy::OnFusionUnlock(const Payload& o) {
    if (!Visible() || !offer_.Offers(o.GetRef<FusionInfo>(0))) return;
    Send::SendMsg(SendType::HideFlyReward);
    StopMotion();
    Util::SetExpandActive(ItemGO, false);
}

void FlyRewardProxy::OnRewardClick() {
    Hide();
    FlyRewardWindow* window = FlyRewardWindow::Instance();
    if (!window) return;
    // The animal goes in before OpenWindow, which redraws at once and needs it for the sprite.
    window->SetFusion(offer_.fusionInfo);
    window->OpenWindow(offer_.curRewardType, offer_.reward);
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopMotion();
    Util::SetExpandActive(ItemGO, false);
}

// Cancels the countdown along with both tweens; otherwise Update would start another leg during
// the exit or after hiding.
void FlyRewardProxy::StopMotion() {
    moveTW.Kill();
    repeTW.Kill();
    repeatIn_ = -1.0f;
}

void FlyRewardProxy::Reset() {
    StopMotion();
    RandomPos();
    Trans().SetLocalPosition(ToCanvas({spawnPos})[0]);
    startTime = static_cast<float>(engine::Time::time());
    dir = 1;
    moveTW = engine::TweenMove(Trans(), ToCanvas({repePos})[0], 2.0f)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] { RepeMove(); });
}

void FlyRewardProxy::RepeMove() {
    RandomPos();
    // Flips on each leg: 1 during the entry, -1 on the first leg after it. Leave multiplies the
    // spawn x of 4 by it, so the flyer exits at 4 or at -4.
    dir = -dir;
    repeTW = engine::TweenPath(Trans(), ToCanvas(GetMovePath(Position(), repePos, 5)), ANIM_TIME)
                 .SetEase(engine::Ease::InOutQuad);
    repeatIn_ = ANIM_TIME + WAIT_TIME;
}

void FlyRewardProxy::RandomPos() {
    engine::Vec3 next = repePos;
    // Three waypoints, so a different one turns up after a few draws.
    while (next.x == repePos.x && next.y == repePos.y && next.z == repePos.z)
        next = posList[engine::Random::Range(0, static_cast<int>(posList.size()))];
    repePos = next;
}

void FlyRewardProxy::Leave() {
    isRecycle = true;
    StopMotion();
    const engine::Vec3 exit{spawnPos.x * dir, spawnPos.y, spawnPos.z};
    moveTW = engine::TweenPath(Trans(), ToCanvas(GetMovePath(Position(), exit, 6)), 2.0f)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] { Hide(); });
}

// Returns the start, n - 2 wobbling points and the end; n below 2 gives just the end. From (2, 2)
// to (0, -1) with n = 5 the step is -0.4 and the base height 2 * 1.2 = 2.4, so x runs 2, 1.6, 1.2,
// 0.8, 0. Odd points lie 0.05 to 0.15 above the base height, even ones as far below.
std::vector<engine::Vec3> FlyRewardProxy::GetMovePath(engine::Vec3 start, engine::Vec3 end, int n) {
    std::vector<engine::Vec3> points;
    if (n < 2) return {end};
    const float step = (end.x - start.x) / static_cast<float>(n);
    const float y = start.y * 1.2f;
    points.push_back({start.x, y, start.z});
    for (int i = 1; i <= n - 2; ++i) {
        const float wobble = i % 2 == 1 ? engine::Random::Range(0.05f, 0.15f)
                                        : engine::Random::Range(-0.15f, -0.05f);
        points.push_back({start.x + step * static_cast<float>(i), y + wobble, Z_POS});
    }
    points.push_back(end);
    return points;
}

engine::Transform& FlyRewardProxy::Trans() const {
    return ItemGO->transform();
}

// Reverses ToCanvas for x and y: canvas x 270 is 2 in flight units. The depth is lost there, so
// the fixed one is put back.
engine::Vec3 FlyRewardProxy::Position() const {
    const engine::Vec3 at = Trans().localPosition();
    return {at.x / UNIT, at.y / UNIT, Z_POS};
}

// Works on its own copy, so the caller's waypoints stay in flight units. The spawn point (4, -1)
// becomes (540, -135).
std::vector<engine::Vec3> FlyRewardProxy::ToCanvas(std::vector<engine::Vec3> points) {
    // Depth means nothing on the canvas: the flyer lies over the floors by its place among them.
    for (engine::Vec3& p : points) p = {p.x * UNIT, p.y * UNIT, 0.0f};
    return points;
}

}  // namespace game
