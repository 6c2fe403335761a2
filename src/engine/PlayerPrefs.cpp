/*
 * Keeps one JSON object in memory for the whole process and serves typed reads and writes from it.
 * The first call that needs the values picks the file and loads it through Values. Reads then go
 * through Find and changes through Changed, which marks the store unsaved. Nothing reaches the
 * disk until Save writes the whole object.
 */
#include "engine/PlayerPrefs.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/File.h"

namespace engine {

namespace {

struct PrefsState {
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool unsaved = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

void Load(PrefsState& s) {
    // The store is empty and counts as loaded before the file is tried, so a missing or bad file
    // is not read again at each access.
    s.values = nlohmann::json::object();
    s.loaded = true;
    s.unsaved = false;
    const auto text = File::ReadAllText(s.path);
    if (!text) return;
    // With exceptions off, a syntax error comes back as a discarded value. Valid JSON such as [1]
    // is refused too, since values are looked up by key.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogWarning(fmt::format("preferences file {} is unreadable; starting from defaults", s.path));
        return;
    }
    s.values = std::move(parsed);
}

nlohmann::json& Values() {
    PrefsState& s = State();
    if (!s.loaded) {
        if (s.path.empty()) {
            // Reached only if UseFile has not loaded a file before. An empty variable counts as
            // unset.
            const char* env = std::getenv("VELMORA_PREFS");
            s.path = env && *env ? env : PlayerPrefs::DefaultPath();
        }
        Load(s);
    }
    return s.values;
}

// The values, to be changed.
nlohmann::json& Changed() {
    // Must come before the flag is set: a first access loads the file, and Load clears unsaved.
    nlohmann::json& v = Values();
    State().unsaved = true;
    return v;
}

// The pointer leads into the store itself, so it holds only until that key is deleted or the store
// is replaced.
const nlohmann::json* Find(std::string_view key) {
    const auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

std::string PlayerPrefs::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/velmora/prefs.json";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/velmora/prefs.json";
    return "velmora-prefs.json";
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find(key);
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Changed()[std::string(key)] = value; }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // Stored as a floating-point number even when whole: 2 is written as 2.0, so GetFloat still
    // accepts it after a reload.
    Changed()[std::string(key)] = static_cast<double>(value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Changed()[std::string(key)] = std::string(value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) { Changed().erase(std::string(key)); }

void PlayerPrefs::DeleteAll() { Changed() = nlohmann::json::object(); }

bool PlayerPrefs::Save() {
    const std::string text = Values().dump(2) + "\n";
    // On failure the unsaved flag stays set, so a later Save can try again.
    if (!File::WriteAllTextAtomic(State().path, text)) return false;
    State().unsaved = false;
    return true;
}

bool PlayerPrefs::HasUnsavedChanges() {
    Values();
    return State().unsaved;
}

void PlayerPrefs::UseFile(std::string path) {
    PrefsState& s = State();
    s.path = std::move(path);
    // Replaces the values in memory, including changes not yet saved to the previous file.
    Load(s);
}

const std::string& PlayerPrefs::path() {
    // Called for its effect: before the first load the path is still empty.
    Values();
    return State().path;
}

}  // namespace engine
