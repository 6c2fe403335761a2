/*
 * Finds and caches the text tables that screens read by prefix and language. Load parses one table
 * from the asset, ForGame and InGame pick the game's language, and Shared keeps Load's results in
 * a static map that it empties when the file changes. References from Shared and InGame therefore
 * last only until such a change.
 */
#include "ui/ScreenTexts.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"

TextTable ScreenTexts::Load(std::string_view prefix, int language) {
    for (const int candidate : {language, 0}) {
        try {
            // Declared inside the try, so a table half filled by a failed attempt is dropped
            // before language 0 is tried.
            TextTable table;
            TextTable::LoadXml(table, Asset, fmt::format("{}{}", prefix, candidate));
            return table;
        } catch (const TextTableError& error) {
            engine::Debug::Log(fmt::format("{} texts: {}", prefix, error.what()));
        }
    }
    return TextTable();
}

TextTable ScreenTexts::ForGame(std::string_view prefix) {
    const GameManager* gm = GameManager::instance();
    return Load(prefix, gm ? gm->language : 0);
}

const TextTable& ScreenTexts::Shared(std::string_view prefix, int language) {
    // The tables parsed from the file as it stands: another assets folder, or the
    // file written anew, parses them again.
    struct Source {
        std::string path;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const Source&) const = default;
    };
    static Source parsed;
    static std::map<std::string, TextTable, std::less<>> tables;
    Source now;
    now.path = engine::Application::assetsPath() + "/" + std::string(Asset) + ".xml";
    std::error_code error;
    // The error code keeps a missing file from throwing; the fixed error values compare equal on
    // later calls, so the cache stays.
    now.written = std::filesystem::last_write_time(now.path, error);
    now.size = std::filesystem::file_size(now.path, error);
    if (!(now == parsed)) {
        parsed = std::move(now);
        tables.clear();
    }
    const std::string name = fmt::format("{}{}", prefix, language);
    auto found = tables.find(name);
    if (found == tables.end()) found = tables.emplace(name, Load(prefix, language)).first;
    return found->second;
}

const std::string& ScreenTexts::InGame(std::string_view prefix, std::string_view key) {
    const GameManager* gm = GameManager::instance();
    return Shared(prefix, gm ? gm->language : 0).Get(key);
}

std::string ScreenTexts::Counted(const TextTable& table, int64_t count, std::string_view key) {
    // For count 1 and key "routes" this looks up "routes_one"; an empty result falls back to
    // "routes".
    const std::string& one = count == 1 ? table.Get(fmt::format("{}_one", key)) : std::string();
    return NumberFormat::FormatLong(count) + (one.empty() ? table.Get(key) : one);
}
