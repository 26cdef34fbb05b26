#include "game/modifiers/CEOSkillText.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/TextFormat.h"
#include "game/shell/TextTable.h"

namespace game {

std::string CEOSkillText(const CEOInfo& info) {
    // A CEO not hired yet shows what hiring gives: the first level's values.
    const bool hired = info.Lv() > 0;
    const int level = hired ? info.Lv() : 1;
    std::string text = hired || info.skillList.empty() ? "" : std::string(Tr("招募可得："));
    for (std::size_t i = 0; i < info.skillList.size(); ++i) {
        const RefCEOSkill& skill = *info.skillList[i];
        // In double: the float product writes 5 levels of -0.02 as -9.999999.
        double value = static_cast<double>(skill.Add) * level;
        if (skill.CEOSkillType != CEOSkillType::AwayTime) value *= 100.0;
        if (value == 0.0) value = 0.0;  // a cut of 0 is -0: show "+0", not "+-0"
        std::string number = engine::FormatGeneral(value, 7);
        if (value >= 0.0) number = "+" + number;
        if (!text.empty()) text += '\n';
        text += engine::FormatComposite(Tr(skill.Desc), number);
    }
    return text;
}

}  // namespace game
