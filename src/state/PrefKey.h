#pragma once

#include <string>
#include <string_view>

// The keys of the preference store and the defaults their readers use. The game
// writes ints and floats only; the two online credentials and the two server
// addresses are strings that it only ever reads.
class PrefKey {
public:
    static constexpr std::string_view OnlineIdPrimary = "online_id_primary";
    static constexpr std::string_view OnlineIdSecondary = "online_id_secondary";
    // The base addresses of the game server and the picture server (text;
    // empty or absent: none, and nothing is sent).
    static constexpr std::string_view ServerUrl = "server_url";
    static constexpr std::string_view ImageServerUrl = "image_server_url";
    // The hosts whose pages a remote picture may open when tapped, separated
    // by commas or blanks (text; absent: the picture server's own host).
    static constexpr std::string_view PictureLinkHosts = "picture_link_hosts";
    // Where the shop turns when the game server does not answer its check (text).
    static constexpr std::string_view SecondServerUrl = "second_server_url";
    // The sandbox store: the prices it shows for the two packs (text), and 0
    // to play a computer that does not allow payments.
    static constexpr std::string_view SandboxPrice0 = "sandbox_price_0";
    static constexpr std::string_view SandboxPrice1 = "sandbox_price_1";
    static constexpr std::string_view SandboxPaymentsAllowed = "sandbox_payments_allowed";
    static constexpr std::string_view Language = "language";
    static constexpr std::string_view HighQuality = "high_quality";
    static constexpr std::string_view QualityLevel = "quality_level";
    static constexpr std::string_view SoundOn = "sound_on";
    static constexpr std::string_view SoundVolume = "sound_volume";
    static constexpr std::string_view MusicOn = "music_on";
    static constexpr std::string_view MusicVolume = "music_volume";
    static constexpr std::string_view OptionValuePrimary = "option_value_primary";
    static constexpr std::string_view OptionValueSecondary = "option_value_secondary";
    static constexpr std::string_view AutosaveInterval = "autosave_interval";
    static constexpr std::string_view OptionFlag0 = "option_flag_0";
    static constexpr std::string_view OptionFlag1 = "option_flag_1";
    static constexpr std::string_view OptionFlag2 = "option_flag_2";
    static constexpr std::string_view GraphicsDetail = "graphics_detail";
    static constexpr std::string_view ReportMonth = "report_month";
    static constexpr std::string_view JoinedEntryId = "joined_entry_id";
    static constexpr std::string_view JoinState = "join_state";
    static constexpr std::string_view RouteSortOrder = "route_sort_order";
    static constexpr std::string_view FirstLaunchNotice = "first_launch_notice";
    static constexpr std::string_view PrefsInitialized = "prefs_initialized";

    // Defaults at read.
    static constexpr std::string_view SandboxPrice0Default = "$0.99";
    static constexpr std::string_view SandboxPrice1Default = "$2.99";
    static constexpr int SandboxPaymentsAllowedDefault = 1;
    static constexpr int LanguageDefault = 0;
    static constexpr int SoundOnDefault = 1;
    static constexpr float SoundVolumeDefault = 1.0f;
    static constexpr int MusicOnDefault = 1;
    static constexpr float MusicVolumeDefault = 1.0f;
    static constexpr int OptionValueDefault = 0;
    static constexpr int AutosaveIntervalDefault = 4;
    static constexpr int OptionFlag0Default = 1;
    static constexpr int OptionFlag1Default = 1;
    static constexpr int OptionFlag2Default = 0;
    static constexpr int GraphicsDetailDefault = 1;
    static constexpr int ReportMonthDefault = 0;
    static constexpr int RouteSortOrderDefault = 0;
    static constexpr int FirstLaunchNoticeDefault = 0;
    static constexpr int PrefsInitializedDefault = 0;
    static constexpr int CabinValueDefault = 0;
    // High detail by default on a device with at least 520 MB of memory.
    static int HighQualityDefault();
    // Route display level 2 (no arcs) by default below 520 MB, else 0 (every arc).
    static int QualityLevelDefault();

    // The nine cabin keys of an aircraft type: one per value kind and seat class
    // (0 economy, 1 business, 2 first).
    enum class CabinValue { Seats, Pitch, BufferE };
    static std::string CabinValueKey(CabinValue kind, int typeIndex, int seatClass);
};
