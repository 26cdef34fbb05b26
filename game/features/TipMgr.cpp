/*
 * Passes setup, the per-frame update and clearing on to both tip sources, gifts before hints.
 */
#include "game/features/TipMgr.h"

namespace game {

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
}

void TipMgr::Update() {
    tipGift.m_Update();
    tipGuide.m_Update();
}

void TipMgr::Clear() {
    tipGift.Clear();
    tipGuide.Clear();
}

}  // namespace game
