#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key/value preference store: a JSON file in the user's config folder
// ($XDG_CONFIG_HOME/velmora/prefs.json or ~/.config/velmora/prefs.json),
// elsewhere with --prefs FILE or $VELMORA_PREFS. Values keep their kind: a key
// set as an int reads as the default through GetFloat or GetString.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to its file (atomically). False when it could not.
    static bool Save();
    // Whether a value was set or deleted since the file was read or written.
    static bool HasUnsavedChanges();

    // Uses this file from now on, reading what it holds (an unreadable file reads as empty).
    static void UseFile(std::string path);
    static const std::string& path();
    static std::string DefaultPath();
};

}  // namespace engine
