#include "state/StoredSettings.h"

#include "engine/PlayerPrefs.h"
#include "state/GameManager.h"
#include "state/PrefKey.h"

using engine::PlayerPrefs;

bool StoredSettings::Copy(GameManager& gm) {
    if (copied_) return false;
    copied_ = true;
    gm.onlineIdPrimary = PlayerPrefs::GetString(PrefKey::OnlineIdPrimary);
    gm.onlineIdSecondary = PlayerPrefs::GetString(PrefKey::OnlineIdSecondary);
    gm.language = PlayerPrefs::GetInt(PrefKey::Language, PrefKey::LanguageDefault);
    gm.highQuality = PlayerPrefs::GetInt(PrefKey::HighQuality, PrefKey::HighQualityDefault()) != 0;
    gm.qualityLevel = PlayerPrefs::GetInt(PrefKey::QualityLevel, PrefKey::QualityLevelDefault());
    gm.soundOn = PlayerPrefs::GetInt(PrefKey::SoundOn, PrefKey::SoundOnDefault);
    gm.soundVolume = PlayerPrefs::GetFloat(PrefKey::SoundVolume, PrefKey::SoundVolumeDefault);
    gm.musicOn = PlayerPrefs::GetInt(PrefKey::MusicOn, PrefKey::MusicOnDefault);
    gm.musicVolume = PlayerPrefs::GetFloat(PrefKey::MusicVolume, PrefKey::MusicVolumeDefault);
    gm.optionValuePrimary = PlayerPrefs::GetInt(PrefKey::OptionValuePrimary, PrefKey::OptionValueDefault);
    gm.optionValueSecondary = PlayerPrefs::GetInt(PrefKey::OptionValueSecondary, PrefKey::OptionValueDefault);
    return true;
}
