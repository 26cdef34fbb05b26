#pragma once
// The first-run tutorial's current step. The screens ask whether a step is current, point the
// finger at their own control, and move the tutorial on when the player does the step.
#include <string_view>

#include "game/base/Singleton.h"
#include "game/features/GuideState.h"

namespace game {

class GuideMgr : public Singleton<GuideMgr> {
public:
    static constexpr std::string_view GUIDE = "Guide";
    static constexpr std::string_view GUIDESTATE = "GuideState";

    // Reads whether the tutorial runs and its step; a stored step that names no step is
    // logged and read as the first one.
    void Init();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

    // The tutorial runs and `state` is its current step.
    bool GuideCheck(GuideState state) const { return m_Guide && m_GuideState == state; }
    // Moves to `state` (stored); Finish turns the tutorial off. Finish and SkinClick hide the
    // finger. Nothing happens when `state` is already current. Callers check GuideCheck first.
    void FreshGuideState(GuideState state);

    bool Guide() const { return m_Guide; }
    // Both setters store the value at once.
    void SetGuide(bool guide);
    GuideState GetGuideState() const { return m_GuideState; }
    void SetGuideState(GuideState state);

private:
    bool m_Guide = true;
    GuideState m_GuideState = GuideState::Merge;
};

}  // namespace game
