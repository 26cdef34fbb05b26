#pragma once
// A guide hint: its text and icon, and a button that goes to the place it talks about (the
// wheel, the shop) or just closes.
#include "engine/scene/Ref.h"
#include "game/features/TipInfo.h"
#include "game/ui/TipInfoWindow.h"

namespace game {

class TipGuideInfo;

class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
public:
    TipGuideWindow() = default;
    // A copy is a fresh window: it finds its own controls.
    TipGuideWindow(const TipGuideWindow& other) : TipInfoWindow<TipGuideWindow>(other) {}

    // The hint to show at the next opening; a tip that is no hint is logged.
    void SetData(TipInfo* tip);

    void InitCtrl() override;
    void OnPreClose() override;
    void OnCloseClick() override;
    void OnOKClick() override;
    void Refresh() override;

    TipGuideInfo* tipGuideInfo = nullptr;
    engine::Ref<engine::Text> txtDesc;
};

}  // namespace game
