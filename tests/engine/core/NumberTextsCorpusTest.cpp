// Our number texts against those of the runtime the game's texts were written for, on a
// corpus of halves, ties at the 15th digit, extreme exponents, suffix boundaries and random
// values (tests/data/number_texts.tsv, made by tools/number_texts.sh).
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/core/TextFormat.h"

namespace {

// Reads hex digits without a prefix into an unsigned integer. Storing bits instead of decimal text
// keeps every value exact, so "3ff0000000000000" is precisely 1.0. Digits too large for Bits leave
// the result at 0.
template <typename Bits>
Bits ReadBits(const std::string& hex) {
    Bits bits = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    return bits;
}

// Splits at each tab and keeps empty fields, also at the end, so three tabs always give four
// fields. This matters because an expected text can be empty, as for 0 with the pattern "#".
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Ours for one corpus line: kind, value bits, argument.
std::string Ours(const std::string& kind, const std::string& bits, const std::string& argument) {
    const double d = std::bit_cast<double>(ReadBits<std::uint64_t>(bits));
    // Both readings are made for every line, but the kind selects one. The digits of a double may
    // not fit 32 bits, and the result is then simply not used.
    const float f = std::bit_cast<float>(ReadBits<std::uint32_t>(bits));
    if (kind == "D") return engine::ToText(d);
    if (kind == "F") return engine::ToText(f);
    if (kind == "G") return engine::FormatGeneral(d, std::stoi(argument));
    if (kind == "P") return engine::FormatNumber(d, argument);
    // The case of the letter matters: "C" passes a double and "c" a float, which differ in
    // precision.
    if (kind == "C") return engine::FormatComposite(argument, d);
    if (kind == "c") return engine::FormatComposite(argument, f);
    // This text matches no sensible expectation, so an unknown kind shows up as a mismatch.
    return "(unknown kind " + kind + ")";
}

TEST(NumberTextsCorpus, EveryTextIsTheReferenceRuntimes) {
    std::ifstream in(std::string(BARNSTACK_TEST_DATA) + "/number_texts.tsv");
    ASSERT_TRUE(in) << "tests/data/number_texts.tsv is missing (bash tools/number_texts.sh)";
    std::map<std::string, int> cases;
    std::map<std::string, int> mismatches;
    std::string report;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Fields(line);
        ASSERT_EQ(f.size(), 4u) << line;
        ++cases[f[0]];
        const std::string ours = Ours(f[0], f[1], f[2]);
        if (ours == f[3]) continue;
        // Every mismatch is counted, but only the first eight of each kind are spelled out, to
        // keep the report readable.
        if (++mismatches[f[0]] <= 8)
            report += "  " + f[0] + " " + f[1] + " \"" + f[2] + "\": expected \"" + f[3] +
                      "\", ours \"" + ours + "\"\n";
    }
    // Without this check an empty corpus would pass, as no line could differ.
    EXPECT_GT(cases["P"], 0);
    for (const auto& [kind, count] : mismatches)
        ADD_FAILURE() << count << " of " << cases[kind] << " '" << kind << "' cases differ";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
