#pragma once
// What a tester looks paths up in: one line per shown object, parents before children, with
// the path that finds it again and what it shows, separated by tabs:
//   UIRoot/NormalPanel/Win_MainWindow/Root/btnClose<TAB>sprite "btn_close"<TAB>color #FFFFFF
//   .../Photo(Clone)#2/txtLevel<TAB>text "Lv.3"<TAB>color #2B2B2BFF
// Texts are quoted as in scripts; colours are as drawn (after tints), with the alpha when it
// is not opaque.
#include <string>

#include "engine/render/Color.h"

namespace engine {

std::string DumpShownObjects();

// "#RRGGBB", or "#RRGGBBAA" when not opaque.
std::string HexColorText(Color color);

}  // namespace engine
