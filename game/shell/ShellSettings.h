#pragma once
// The player's choices beyond the music switch (which SettingsMgr keeps under "OpenMusic"):
// sound effects, volume, language, number notation, reduced motion and text size. Each is stored
// the moment it changes, and applied at once to the sound channels, the number texts and the
// labels.
#include <string_view>

#include "game/base/Singleton.h"
#include "game/shell/Language.h"

namespace game {

// Suffix: 1.23K; Scientific: 1.23e15; Engineering: exponents in threes, 123e15.
enum class Notation { Suffix = 0, Scientific = 1, Engineering = 2 };

class ShellSettings : public Singleton<ShellSettings> {
public:
    static constexpr std::string_view SOUND_KEY = "OpenSound";
    static constexpr std::string_view VOLUME_KEY = "Volume";
    static constexpr std::string_view LANGUAGE_KEY = "Language";
    static constexpr std::string_view NOTATION_KEY = "Notation";
    static constexpr std::string_view MOTION_KEY = "ReducedMotion";
    static constexpr std::string_view TEXT_SIZE_KEY = "TextSize";
    // The text sizes offered, in percent of the authored sizes, smallest first.
    static constexpr int TEXT_SIZES[] = {100, 115, 130};

    // Reads the stored choices (a fresh installation: effects on, full volume, the system's
    // language, short suffixes) and applies them.
    void Init();
    // The stored choices only, applied to nothing (a run that only carries the save).
    void ReadStored();

    bool OpenSound() const { return openSound_; }
    void SetOpenSound(bool open);
    // 0..1, both channels.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    Language language() const { return language_; }
    // Tells every label (LangChange) when it changes.
    void SetLanguage(Language language);
    Notation notation() const { return notation_; }
    void SetNotation(Notation notation);
    // Decorative motion stands still (engine::Motion); a fresh installation follows the
    // system's preference.
    bool ReducedMotion() const { return reducedMotion_; }
    void SetReducedMotion(bool reduced);
    // One of TEXT_SIZES; every text of the game is set that much larger (engine::Text).
    int TextSizePercent() const { return textSizePercent_; }
    void SetTextSizePercent(int percent);

    // Music and effects both off, or (when both are off already) both on again.
    void ToggleMute();
    // The channel volumes from the switches and the volume.
    void ApplySound() const;
    // Every label (LangChange) and the main screen's numbers and rows, after a change of
    // language or notation.
    void RefreshShownTexts() const;

private:
    friend class Singleton<ShellSettings>;
    ShellSettings() = default;

    bool openSound_ = true;
    float volume_ = 1.0f;
    Language language_ = Language::Chinese;
    Notation notation_ = Notation::Suffix;
    bool reducedMotion_ = false;
    int textSizePercent_ = 100;
};

}  // namespace game
