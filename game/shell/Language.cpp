/*
 * Reads the language off the start of a locale name.
 */
#include "game/shell/Language.h"

#include <cstdlib>

namespace game {

Language LanguageFromLocale(const char* lcAll, const char* lang) {
    const char* name = lcAll && *lcAll ? lcAll : lang;
    // A string_view must not be built from null, so an unset name becomes empty and gives English.
    const std::string_view value = name ? name : "";
    return value.starts_with("zh") ? Language::Chinese : Language::English;
}

Language SystemLanguage() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LANG"));
}

}  // namespace game
