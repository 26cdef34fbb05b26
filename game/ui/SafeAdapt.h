#pragma once
// Moves a panel clear of the notch on tall phones of older Android versions (API level 27 and
// below), which do not keep the layout out of the cut-out themselves.
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class FieldReader;
}

namespace game {

class SafeAdapt final : public engine::CopyableComponent<SafeAdapt> {
public:
    enum class Device { Phone = 0, PhoneX = 1, Ipad = 2 };

    int _sdkVersion = -1;  // -1: not read yet, or no Android level in the description
    Device device = Device::Phone;
    float AdaptMoveY = -88.0f;

    // The Android API level in an operating-system description: the three characters after
    // its first "-" ("Android OS 9 / API-28 (...)" gives 28); none when they are no number.
    static std::optional<int> ReadSdkVersion(std::string_view osDescription);
    // By width / height: above 0.7 a tablet, above 0.5 a phone, else a tall phone.
    static Device Classify(float width, float height);

    // Template field: "AdaptMoveY".
    static void Read(SafeAdapt& adapt, const engine::FieldReader& fields);

protected:
    void Awake() override;
};

}  // namespace game
