#pragma once

#include <functional>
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
    // The file's bytes; nothing when it cannot be opened or read.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static bool WriteAllTextAtomic(const std::string& path, std::string_view text);
    // The same write for a text made a piece at a time: `text` is called
    // once, and hands its pieces in order to the writer it is given, so that
    // a long text never has to be held whole.
    using PieceWriter = std::function<void(std::string_view piece)>;
    static bool WriteAtomicInPieces(const std::string& path, const std::function<void(const PieceWriter&)>& text);
    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);

    // Makes the next atomic write stop after `bytes` bytes, as a crash would
    // (negative: never). For tests of interrupted writes.
    static void SimulateCrashAfterBytesForTests(long long bytes);
};

}  // namespace engine
