#pragma once
// The two languages the game speaks, and the one a fresh installation starts in.
#include <string_view>

namespace game {

enum class Language { Chinese = 0, English = 1 };

// From the locale variables as POSIX orders them (LC_ALL over LANG; empty counts as unset):
// a name starting "zh" is Chinese, anything else English.
Language LanguageFromLocale(const char* lcAll, const char* lang);
// The same for this process's environment.
Language SystemLanguage();

}  // namespace game
