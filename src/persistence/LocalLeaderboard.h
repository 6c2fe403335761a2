#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The leaderboard kept on this computer: for each airline the best company
// value reported to a leaderboard, with the day it was reported. A file in
// the data folder, rewritten whole and atomically on every change; values are
// 64-bit. Unreadable lines are dropped when it is read.
class LocalLeaderboard {
public:
    LocalLeaderboard() = delete;

    struct Entry {
        std::string leaderboard;
        std::string airline;
        int64_t score = 0;
        std::string date;  // YYYY-MM-DD, UTC
    };

    static constexpr size_t MaxEntries = 200;
    static constexpr size_t MaxNameLength = 64;

    static std::string FilePath();

    // Keeps `score` for the airline on that leaderboard when it beats the one
    // kept (or none is); false when the file could not be written.
    static bool Report(std::string_view leaderboard, std::string_view airline, int64_t score, std::string date);
    // The entries of that leaderboard, best first.
    static std::vector<Entry> Read(std::string_view leaderboard);

    static std::string Today();

private:
    static std::vector<Entry> ReadAll();
};
