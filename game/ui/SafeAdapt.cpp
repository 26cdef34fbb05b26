/*
 * Shifts a UI element vertically on tall, narrow screens of older system versions. Awake reads the
 * version level from the system description, leaves the element alone when the level is unknown or
 * above 27, then classes the screen by its proportions and moves the element by AdaptMoveY for the
 * PhoneX class.
 */
#include "game/ui/SafeAdapt.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr int kLastLevelWithoutCutOutSupport = 27;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Reads up to three characters after the first hyphen: "API-27 (" gives "27 ", trimmed to 27. All
// that remains must be a number, or the result is nullopt.
std::optional<int> SafeAdapt::ReadSdkVersion(std::string_view osDescription) {
    const auto hyphen = osDescription.find('-');
    if (hyphen == std::string_view::npos) return std::nullopt;
    const std::string_view digits = Trim(osDescription.substr(hyphen + 1, 3));
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return level;
}

// Works on width over height: 1536x2048 is 0.75 and Ipad, 1080x1920 is 0.5625 and Phone, 1080x2400
// is 0.45 and PhoneX. A ratio of exactly 0.5 or a zero height also gives PhoneX.
SafeAdapt::Device SafeAdapt::Classify(float width, float height) {
    const float ratio = height > 0.0f ? width / height : 0.0f;
    if (ratio > 0.7f) return Device::Ipad;
    if (ratio > 0.5f) return Device::Phone;
    return Device::PhoneX;
}

void SafeAdapt::Read(SafeAdapt& adapt, const engine::FieldReader& fields) {
    fields.Read("AdaptMoveY", adapt.AdaptMoveY);
}

void SafeAdapt::Awake() {
    if (_sdkVersion < 0)
        _sdkVersion = ReadSdkVersion(engine::DeviceInfo::OperatingSystem()).value_or(-1);
    // Newer versions keep layouts out of the cut-out; a desktop has none.
    if (_sdkVersion < 0 || _sdkVersion > kLastLevelWithoutCutOutSupport) return;
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    device = Classify(screen.x, screen.y);
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error("RectTransfrom is null!");
        return;
    }
    if (device == Device::PhoneX) {
        const engine::Vec2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, at.y + AdaptMoveY});
    }
}

}  // namespace game
