/*
 * Fills a window's settings from its template fields, turning names into enumeration values and
 * handing the other members to the reader by key.
 */
#include "game/ui/WindowInfo.h"

#include "engine/ui/FieldReader.h"

namespace game {

namespace {

// Shared by the opening and closing animations so that both accept the same names; a new
// OpenAnimType needs a row here before templates can name it.
void ReadAnim(const engine::FieldReader& fields, const char* key, OpenAnimType& value) {
    fields.ReadEnum(key, value,
                    {{"None", OpenAnimType::None},
                     {"Position", OpenAnimType::Position},
                     {"Scale", OpenAnimType::Scale},
                     {"Alpha", OpenAnimType::Alpha},
                     {"ScaleAndAlpha", OpenAnimType::ScaleAndAlpha},
                     {"Custom", OpenAnimType::Custom}});
}

}  // namespace

void WindowInfo::Read(WindowInfo& info, const engine::FieldReader& fields) {
    // UIRootTwoD::SortWindow switches on this value, so a new layer needs a row here and a case
    // there.
    fields.ReadEnum("windowType", info.windowType,
                    {{"Normal", WindowType::Normal},
                     {"Modal", WindowType::Modal},
                     {"Tips", WindowType::Tips},
                     {"System", WindowType::System}});
    ReadAnim(fields, "openAnimType", info.openAnimType);
    ReadAnim(fields, "closeAnimType", info.closeAnimType);
    fields.Read("animTime", info.animTime);
    fields.Read("closeOnEmpty", info.closeOnEmpty);
    fields.Read("mask", info.mask);
    fields.Read("defaultPos", info.defaultPos);
    fields.Read("openPos", info.openPos);
    fields.Read("group", info.group);
}

}  // namespace game
