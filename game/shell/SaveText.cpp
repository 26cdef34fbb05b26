/*
 * Turns store entries into a text with a checksum and back, and moves entries between a store and
 * a list. Writing builds one JSON object, encodes it as Base64, wraps it into lines and adds the
 * CRC; reading undoes these steps in reverse and stops at the first that fails, with a message.
 * ValueJson and ValueFrom must agree on the kind letters, and both sides take the CRC over the
 * encoded text without its line breaks.
 */
#include "game/shell/SaveText.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/BitCast.h"
#include "engine/platform/KeyValueStore.h"

namespace game {
namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineLength = 76;

// Bitwise CRC-32 in its reflected form, with the register inverted at start and end. The nine
// characters "123456789" give cbf43926.
std::uint32_t Crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Collects bytes in a bit buffer and emits six bits at a time. Older bits shifted out of the top
// of the buffer have been written already.
std::string Base64(std::string_view bytes) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kBase64[(buffer >> bits) & 0x3F];
        }
    }
    // Leftover bits are padded with zeros on the right: the single byte "M" (0x4D) gives T from
    // its first six bits, Q from the last two, then "==".
    if (bits > 0) out += kBase64[(buffer << (6 - bits)) & 0x3F];
    while (out.size() % 4 != 0) out += '=';
    return out;
}

// Decodes up to the first '='; after it nothing but more '=' may follow. Any other character
// outside the alphabet gives nullopt, so callers must strip line breaks first.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '='; ++i) {
        const std::size_t value = kBase64.find(text[i]);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] != '=') return std::nullopt;
    }
    return out;
}

// Each value becomes an object with one member whose name tells the kind, so an integer 1 and a
// float 1 stay apart. The float 1.0 is written as "3f800000".
nlohmann::json ValueJson(const engine::StoreValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return {{"i", *i}};
    if (const auto* f = std::get_if<float>(&value)) {
        return {{"f", fmt::format("{:08x}", engine::BitCast<std::uint32_t>(*f))}};
    }
    return {{"s", std::get<std::string>(value)}};
}

// The inverse of ValueJson. An object with more than one member, an unknown kind or a wrongly
// typed value is refused instead of converted.
std::optional<engine::StoreValue> ValueFrom(const nlohmann::json& value) {
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    if (auto i = value.find("i"); i != value.end()) {
        if (!i->is_number_integer()) return std::nullopt;
        const auto n = i->get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return engine::StoreValue(static_cast<std::int32_t>(n));
    }
    if (auto f = value.find("f"); f != value.end()) {
        // The digits must be exactly eight and lower case, as ValueJson writes them.
        if (!f->is_string() || f->get<std::string>().size() != 8) return std::nullopt;
        std::uint32_t bits = 0;
        for (char c : f->get<std::string>()) {
            const std::size_t digit = std::string_view("0123456789abcdef").find(c);
            if (digit == std::string_view::npos) return std::nullopt;
            bits = (bits << 4) | static_cast<std::uint32_t>(digit);
        }
        return engine::StoreValue(engine::BitCast<float>(bits));
    }
    if (auto s = value.find("s"); s != value.end() && s->is_string()) {
        return engine::StoreValue(s->get<std::string>());
    }
    return std::nullopt;
}

// Splits at either line end and drops blanks inside lines too. The empty piece between '\r' and
// '\n' is skipped, so both line end styles give the same lines.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else if (c != ' ' && c != '\t') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

SaveTextRead Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

std::string WriteSaveText(const SaveEntries& entries) {
    nlohmann::json body = nlohmann::json::object();
    // Assigning by key means that a key listed twice keeps its last value.
    for (const auto& [key, value] : entries) body[key] = ValueJson(value);
    // A stored text that is not UTF-8 was damaged on the disk; it is written with its bad
    // bytes replaced rather than failing the whole export.
    const std::string encoded =
        Base64(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    std::string lines;
    // An encoded text of 200 characters becomes lines of 76, 76 and 48.
    for (std::size_t at = 0; at < encoded.size(); at += kLineLength) {
        lines += encoded.substr(at, kLineLength) + "\n";
    }
    return fmt::format("{} {}\n{}CRC32 {:08x}\n", kSaveTextHeader, kSaveTextVersion, lines,
                       Crc32(encoded));
}

SaveTextRead ReadSaveText(std::string_view text) {
    // The header is read with its blank; the other lines lose theirs.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return Refused("文本是空的。");
    text.remove_prefix(start);
    const std::size_t headerEnd = text.find_first_of("\r\n");
    const std::string_view header = text.substr(0, headerEnd);
    if (!header.starts_with(kSaveTextHeader)) return Refused("这不是 Barnstack 的存档。");
    const std::string version(header.substr(kSaveTextHeader.size()));
    // Compared whole, so "BARNSTACK SAVE 10" is reported as another version and not taken for
    // version 1.
    if (version != " " + std::to_string(kSaveTextVersion)) {
        return Refused("这个存档来自另一个版本的游戏，无法读取。");
    }
    std::vector<std::string> lines =
        Lines(headerEnd == std::string_view::npos ? "" : text.substr(headerEnd));
    if (lines.empty() || !lines.back().starts_with("CRC32")) {
        return Refused("存档不完整：缺少最后一行。");
    }
    // Lines has removed the blank after "CRC32", so the digits start at position 5.
    const std::string check = lines.back().substr(5);
    lines.pop_back();
    std::string encoded;
    for (const std::string& line : lines) encoded += line;
    // The lines are joined before the check, so a text wrapped at another width by a mail program
    // still matches.
    if (check != fmt::format("{:08x}", Crc32(encoded))) {
        return Refused("存档已损坏：校验不符。");
    }
    const std::optional<std::string> json = FromBase64(encoded);
    if (!json) return Refused("存档已损坏：内容无法读取。");
    // With exceptions turned off, bad JSON comes back as a discarded value, which the object test
    // below refuses.
    const nlohmann::json body = nlohmann::json::parse(*json, nullptr, false);
    if (!body.is_object()) return Refused("存档已损坏：内容无法读取。");
    SaveEntries entries;
    for (const auto& [key, value] : body.items()) {
        std::optional<engine::StoreValue> stored = ValueFrom(value);
        if (!stored) return Refused("存档已损坏：内容无法读取。");
        entries.emplace_back(key, std::move(*stored));
    }
    return {std::move(entries), {}};
}

SaveEntries EntriesOf(const engine::KeyValueStore& store) {
    SaveEntries entries;
    for (const std::string& key : store.Keys()) {
        if (auto value = store.Get(key)) entries.emplace_back(key, std::move(*value));
    }
    return entries;
}

// Empties the store first, so `entries` must be a copy held outside it. Nothing is saved to disk
// here: callers call Save themselves.
void ReplaceEntries(engine::KeyValueStore& store, const SaveEntries& entries) {
    store.DeleteAll();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            store.SetInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            store.SetFloat(key, *f);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
}

}  // namespace game
