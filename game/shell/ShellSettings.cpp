/*
 * Holds the player's settings in memory, stores them through LocalSave and passes them on to the
 * parts that use them. Init reads everything once and applies it; after that each setter updates
 * the field, stores it and applies the change. Music on or off is the exception: SettingsMgr owns
 * that flag, and ApplySound reads it from there.
 */
#include "game/shell/ShellSettings.h"

#include <algorithm>

#include "engine/anim/Motion.h"
#include "engine/platform/SystemMotion.h"
#include "engine/ui/Text.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FactoryView.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/services/SettingsMgr.h"
#include "game/services/SoundMgr.h"

namespace game {
namespace {

NumberStyle StyleOf(Notation notation) {
    switch (notation) {
        case Notation::Scientific:
            return NumberStyle::Scientific;
        case Notation::Engineering:
            return NumberStyle::Engineering;
        case Notation::Suffix:
            break;
    }
    return NumberStyle::Suffix;
}

// A stored size not offered (an older or damaged save) reads as the authored size.
int OfferedTextSize(int percent) {
    for (int offered : ShellSettings::TEXT_SIZES) {
        if (offered == percent) return percent;
    }
    return ShellSettings::TEXT_SIZES[0];
}

// Percent to factor: 150 gives 1.5.
float ScaleOf(int percent) {
    return static_cast<float>(percent) / 100.0f;
}

}  // namespace

// ReadStored must come first, since the lines after it pass on the fields it fills. No texts are
// refreshed here.
void ShellSettings::Init() {
    ReadStored();
    ToolMgr::Instance().style = StyleOf(notation_);
    engine::Motion::SetReduced(reducedMotion_);
    engine::Text::SetSizeScale(ScaleOf(textSizePercent_));
    ApplySound();
}

void ShellSettings::ReadStored() {
    openSound_ = LocalSave::GetBool(SOUND_KEY, true);
    // Clamped on reading as well as in SetVolume, so a stored 3.0 plays as 1.0.
    volume_ = std::clamp(LocalSave::GetFloat(VOLUME_KEY, 1.0f), 0.0f, 1.0f);
    // The system's language is only the default for a missing key. A stored number that is not
    // English reads as Chinese.
    const int storedLanguage = LocalSave::GetInt(LANGUAGE_KEY, static_cast<int>(SystemLanguage()));
    language_ = storedLanguage == static_cast<int>(Language::English) ? Language::English
                                                                      : Language::Chinese;
    const int storedNotation = LocalSave::GetInt(NOTATION_KEY, 0);
    notation_ = storedNotation == static_cast<int>(Notation::Scientific)    ? Notation::Scientific
                : storedNotation == static_cast<int>(Notation::Engineering) ? Notation::Engineering
                                                                            : Notation::Suffix;
    reducedMotion_ = LocalSave::GetBool(MOTION_KEY, engine::SystemPrefersReducedMotion());
    textSizePercent_ = OfferedTextSize(LocalSave::GetInt(TEXT_SIZE_KEY, TEXT_SIZES[0]));
}

void ShellSettings::SetTextSizePercent(int percent) {
    // A size not offered falls back to the first one, and that corrected value is what gets
    // stored.
    textSizePercent_ = OfferedTextSize(percent);
    LocalSave::SetInt(TEXT_SIZE_KEY, textSizePercent_);
    engine::Text::SetSizeScale(ScaleOf(textSizePercent_));
}

void ShellSettings::SetReducedMotion(bool reduced) {
    reducedMotion_ = reduced;
    LocalSave::SetBool(MOTION_KEY, reduced);
    engine::Motion::SetReduced(reduced);
}

void ShellSettings::SetOpenSound(bool open) {
    openSound_ = open;
    LocalSave::SetBool(SOUND_KEY, open);
    ApplySound();
}

void ShellSettings::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    LocalSave::SetFloat(VOLUME_KEY, volume_);
    ApplySound();
}

void ShellSettings::SetLanguage(Language language) {
    const bool changed = language != language_;
    language_ = language;
    // Stored even when unchanged, so choosing the language already shown pins it against a later
    // change of the system's locale.
    LocalSave::SetInt(LANGUAGE_KEY, static_cast<int>(language));
    if (changed) RefreshShownTexts();
}

void ShellSettings::SetNotation(Notation notation) {
    notation_ = notation;
    LocalSave::SetInt(NOTATION_KEY, static_cast<int>(notation));
    // Set before the refresh, so that the numbers are drawn again in the new style.
    ToolMgr::Instance().style = StyleOf(notation);
    RefreshShownTexts();
}

// Makes shown texts rebuild after a change of language or notation. No balance changes: the gold
// message carries the current amount.
void ShellSettings::RefreshShownTexts() const {
    Send::SendMsg(SendType::LangChange, {});
    // The main screen's own texts: the floor rows and the two balances.
    if (FactoryView* rows = FactoryViewMgr::Instance().currentFactoryView) rows->RefreshFloor();
    const CurrencyMgr& money = CurrencyMgr::Instance();
    Send::SendMsg(SendType::GoldChange, {Payload::Double(0.0), Payload::Double(money.Gold())});
    Send::SendMsg(SendType::DiamondChange, {});
}

// If either channel is on, both go off; only with both off do both come on. Music on with sound
// off therefore becomes silence, and the next press turns on both.
void ShellSettings::ToggleMute() {
    const bool anyOn = SettingsMgr::Instance().OpenMusic() || openSound_;
    // Music is set first because SetOpenSound ends in ApplySound, which reads the music flag.
    SettingsMgr::Instance().SetOpenMusic(!anyOn);
    SetOpenSound(!anyOn);
}

// One volume serves both channels, and muting is passed separately, so the chosen volume survives
// a mute.
void ShellSettings::ApplySound() const {
    SoundMgr& sound = SoundMgr::Instance();
    sound.SetMusicVol(volume_, !SettingsMgr::Instance().OpenMusic());
    sound.SetSoundVo(volume_, !openSound_);
}

}  // namespace game
