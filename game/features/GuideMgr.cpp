#include "game/features/GuideMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/features/FeatureViews.h"

namespace game {
namespace {

// Only this manager writes the key, and always a value name; anything else was damaged
// outside the game and restarts the tutorial rather than stopping the start-up.
GuideState ParseStoredState(const std::string& text) {
    for (const EnumValue<GuideState>& entry : EnumTraits<GuideState>::kValues)
        if (entry.name == text) return entry.value;
    engine::Log::Warning("GuideState \"" + text + "\" names no tutorial step; starting at Merge");
    return GuideState::Merge;
}

}  // namespace

void GuideMgr::Init() {
    m_Guide = LocalSave::GetInt(GUIDE, 1) == 1;
    m_GuideState = ParseStoredState(LocalSave::GetString(GUIDESTATE, "Merge"));
}

void GuideMgr::FreshGuideState(GuideState state) {
    if (state == m_GuideState) return;
    SetGuideState(state);
    if (state == GuideState::Finish) {
        SetGuide(false);
        FeatureViews::Current().HideFinger();
    } else if (state == GuideState::SkinClick) {
        FeatureViews::Current().HideFinger();
    }
}

void GuideMgr::SetGuide(bool guide) {
    m_Guide = guide;
    LocalSave::SetInt(GUIDE, guide ? 1 : 0);
}

void GuideMgr::SetGuideState(GuideState state) {
    m_GuideState = state;
    LocalSave::SetString(GUIDESTATE, EnumName(state));
}

}  // namespace game
