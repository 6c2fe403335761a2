#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reading and writing. Writes go to a temporary file of their own
// in the same folder (target.tmp.<16 hex digits>), are flushed to disk and
// then renamed over the target, so a crash or a full disk never leaves a
// half-written file in its place, and two writers of one file, in one process
// or two, never mix their bytes. A failed write removes its temporary file; a
// temporary file left by a write that never finished (a killed process) is
// removed by the next write of the same target.
class File {
public:
    static std::optional<std::string> ReadAllText(const std::string& path);
    static bool WriteAllTextAtomic(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);

    // Makes the next atomic write stop after `bytes` bytes, as a crash would
    // (negative: never). For tests of interrupted writes.
    static void SimulateCrashAfterBytesForTests(long long bytes);
};

}  // namespace engine
