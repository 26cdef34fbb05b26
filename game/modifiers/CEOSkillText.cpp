#include "game/modifiers/CEOSkillText.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/TextFormat.h"
#include "game/shell/TextTable.h"

namespace game {

std::string CEOSkillText(const CEOInfo& info) {
    std::string text;
    for (std::size_t i = 0; i < info.skillList.size(); ++i) {
        const RefCEOSkill& skill = *info.skillList[i];
        // In double: the float product writes 5 levels of -0.02 as -9.999999.
        double value = static_cast<double>(skill.Add) * info.Lv();
        if (skill.CEOSkillType != CEOSkillType::AwayTime) value *= 100.0;
        if (value == 0.0) value = 0.0;  // a cut at level 0 is -0: show "+0", not "+-0"
        std::string number = engine::FormatGeneral(value, 7);
        if (value >= 0.0) number = "+" + number;
        if (i > 0) text += '\n';
        text += engine::FormatComposite(Tr(skill.Desc), number);
    }
    return text;
}

}  // namespace game
