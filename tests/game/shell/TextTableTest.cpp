// The English table says what its Chinese texts say: a number a Chinese text writes (a boost's
// multiple, a time, a level) is in its English too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

namespace {

// The numbers written in the text, its placeholders ({0}) left out.
std::vector<std::string> Numbers(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    static const std::regex number(R"(\d+(\.\d+)?)");
    const std::string bare = std::regex_replace(text, placeholder, " ");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(bare.begin(), bare.end(), number);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(TextTableTest, EveryNumberOfAChineseTextIsInItsEnglish) {
    std::ifstream file(std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "lang/en.json");
    const nlohmann::json english = nlohmann::json::parse(file);
    for (const auto& [chinese, entry] : english.items()) {
        // A text that counts has a form for one and one for any other count.
        std::vector<std::string> forms;
        if (entry.is_object()) {
            for (const auto& [count, form] : entry.items())
                forms.push_back(form.get<std::string>());
        } else {
            forms.push_back(entry.get<std::string>());
        }
        for (const std::string& form : forms) {
            const std::vector<std::string> has = Numbers(form);
            for (const std::string& n : Numbers(chinese)) {
                EXPECT_NE(std::find(has.begin(), has.end(), n), has.end())
                    << "\"" << chinese << "\" -> \"" << form << "\" leaves out " << n;
            }
        }
    }
}

}  // namespace
