#include "persistence/LocalLeaderboard.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"

namespace {

constexpr char Field = '\t';

// A name as it can stand in a field of the file.
std::string Clean(std::string_view text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    if (out.size() > LocalLeaderboard::MaxNameLength) out.resize(LocalLeaderboard::MaxNameLength);
    return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t at; (at = line.find(Field, start)) != std::string_view::npos; start = at + 1)
        fields.push_back(line.substr(start, at - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool ValidDate(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

}  // namespace

std::string LocalLeaderboard::FilePath() { return engine::Application::persistentDataPath() + "/leaderboard.txt"; }

std::string LocalLeaderboard::Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:04}-{:02}-{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

// One entry a line: leaderboard, airline, score and date, tab-separated.
std::vector<LocalLeaderboard::Entry> LocalLeaderboard::ReadAll() {
    std::vector<Entry> entries;
    const auto text = engine::File::ReadAllText(FilePath());
    if (!text) return entries;
    std::string_view rest = *text;
    size_t dropped = 0;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty()) continue;
        const auto f = Fields(line);
        int64_t score = 0;
        bool ok = f.size() == 4 && !f[0].empty() && f[0].size() <= MaxNameLength && f[1].size() <= MaxNameLength &&
                  ValidDate(f[3]) && entries.size() < MaxEntries;
        if (ok) {
            const auto [ptr, ec] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), score);
            ok = ec == std::errc() && ptr == f[2].data() + f[2].size();
        }
        if (!ok) {
            ++dropped;
            continue;
        }
        entries.push_back({std::string(f[0]), Clean(f[1]), score, std::string(f[3])});
    }
    if (dropped > 0) engine::Debug::LogWarning(fmt::format("leaderboard: {} unreadable line(s) dropped", dropped));
    return entries;
}

bool LocalLeaderboard::Report(std::string_view leaderboard, std::string_view airline, int64_t score,
                              std::string date) {
    const std::string board = Clean(leaderboard), name = Clean(airline);
    if (board.empty() || !ValidDate(date)) return false;
    std::vector<Entry> entries = ReadAll();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.leaderboard == board && e.airline == name; });
    if (it != entries.end()) {
        if (score <= it->score) return true;
        it->score = score;
        it->date = std::move(date);
    } else {
        if (entries.size() >= MaxEntries) {
            // Full: the new value takes the place of the lowest when it beats it.
            const auto lowest = std::min_element(entries.begin(), entries.end(),
                                                 [](const Entry& a, const Entry& b) { return a.score < b.score; });
            if (score <= lowest->score) return true;
            entries.erase(lowest);
        }
        entries.push_back({board, name, score, std::move(date)});
    }
    std::string text;
    for (const Entry& e : entries) text += fmt::format("{}\t{}\t{}\t{}\n", e.leaderboard, e.airline, e.score, e.date);
    if (engine::File::WriteAllTextAtomic(FilePath(), text)) return true;
    engine::Debug::LogError("leaderboard: the file could not be written");
    return false;
}

std::vector<LocalLeaderboard::Entry> LocalLeaderboard::Read(std::string_view leaderboard) {
    std::vector<Entry> entries = ReadAll();
    std::erase_if(entries, [&](const Entry& e) { return e.leaderboard != leaderboard; });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    return entries;
}
