#include "engine/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>

#include "engine/Debug.h"

namespace engine {

namespace {

long long crashAfterBytes = -1;

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> File::ReadAllText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A regular file is read into one text of its size; anything else (a
    // pipe, a file still growing) a piece at a time, to its end.
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        text.resize(static_cast<size_t>(info.st_size));
    size_t used = 0;
    for (;;) {
        if (used == text.size()) text.resize(std::max<size_t>(text.size() * 2, 64 * 1024));
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(used);
    return text;
}

namespace {

constexpr std::string_view TempInfix = ".tmp";

// A temporary file of its own for every write, beside the target: two writers
// of one file never write into each other's bytes.
// The process id is mixed in, so that the copies of a forked process draw
// different names too.
std::string TempPath(const std::string& path) {
    thread_local std::mt19937_64 draws{std::random_device{}()};
    const uint64_t name = draws() ^ (static_cast<uint64_t>(::getpid()) * 0x9e3779b97f4a7c15ULL);
    return fmt::format("{}{}.{:016x}", path, TempInfix, name);
}

// The writes into one folder take turns through a lock on the folder, held
// from the temporary file's creation to its rename. A temporary file there
// that belongs to no lock holder was left by a write that never finished (a
// killed process, a crash): the next write of the same target removes it.
// Waits a few seconds at most; a folder that cannot be locked is written
// without the turn-taking and without the clean-up (the unique names still
// keep the writers apart).
class FolderTurn {
public:
    explicit FolderTurn(const std::string& folder) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        for (int tries = 0; tries < 500; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            ::usleep(10'000);
        }
    }
    ~FolderTurn() {
        if (fd_ >= 0) ::close(fd_);  // also releases the lock
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    bool locked() const { return locked_; }
    // Makes the renames in the folder durable.
    void Sync() const {
        if (fd_ >= 0) ::fsync(fd_);
    }

private:
    int fd_ = -1;
    bool locked_ = false;
};

// The temporary files of earlier writes of `target` that never finished: the
// name of this build's form (target.tmp.<16 hex digits>) and of the fixed form
// older builds used (target.tmp).
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + std::string(TempInfix);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const bool ours = rest.empty() || (rest.size() == 17 && rest[0] == '.' &&
                                           rest.find_first_not_of("0123456789abcdef", 1) == std::string_view::npos);
        std::error_code type;
        if (!ours || !it->is_regular_file(type)) continue;
        std::error_code removed;
        if (std::filesystem::remove(it->path(), removed))
            Debug::LogWarning(fmt::format("removed {}, left by a write that did not finish", it->path().string()));
    }
}

}  // namespace

bool File::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    return WriteAtomicInPieces(path, [text](const PieceWriter& write) { write(text); });
}

bool File::WriteAtomicInPieces(const std::string& path, const std::function<void(const PieceWriter&)>& text) {
    const std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const FolderTurn turn(target.has_parent_path() ? target.parent_path().string() : ".");
    if (turn.locked()) RemoveStaleTemporaries(target);

    std::string temp;
    int fd = -1;
    for (int tries = 0; tries < 8 && fd < 0; ++tries) {
        temp = TempPath(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Debug::LogError(fmt::format("cannot write {}: {}", temp, std::strerror(errno)));
        return false;
    }
    // A crash to simulate stops the writing after that many bytes.
    long long crashAfter = crashAfterBytes;
    crashAfterBytes = -1;
    bool written = true;
    int err = 0;
    text([&](std::string_view piece) {
        if (!written) return;
        if (crashAfter >= 0) {
            const size_t n = std::min(piece.size(), static_cast<size_t>(crashAfter));
            WriteAll(fd, piece.data(), n);
            crashAfter -= static_cast<long long>(n);
            if (crashAfter == 0) written = false;
            return;
        }
        written = WriteAll(fd, piece.data(), piece.size());
        if (!written) err = errno;
    });
    if (crashAfter >= 0) {
        ::close(fd);
        return false;  // as a killed process: the temporary file stays, the old file is as it was
    }
    if (written && ::fsync(fd) != 0) {
        written = false;
        err = errno;
    }
    if (::close(fd) != 0 || !written) {
        Debug::LogError(fmt::format("cannot write {}: {}", temp, std::strerror(written ? errno : err)));
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Debug::LogError(fmt::format("cannot replace {}: {}", path, std::strerror(errno)));
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    turn.Sync();
    return true;
}

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool File::Delete(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

void File::SimulateCrashAfterBytesForTests(long long bytes) { crashAfterBytes = bytes; }

}  // namespace engine
