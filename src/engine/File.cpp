#include "engine/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

bool File::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    const std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError(fmt::format("cannot write {}: {}", temp, std::strerror(errno)));
        return false;
    }
    if (crashAfterBytes >= 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(crashAfterBytes));
        crashAfterBytes = -1;
        WriteAll(fd, text.data(), n);
        ::close(fd);
        return false;  // the rename never happens: the old file stays as it was
    }
    const bool written = WriteAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    const int err = errno;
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
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
