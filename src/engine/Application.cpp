#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Debug.h"
#include "engine/Runtime.h"

extern char** environ;

#ifndef VELMORA_ASSET_DIR
#define VELMORA_ASSET_DIR "assets"
#endif
#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0.0.0"
#endif

namespace engine {

namespace {

std::string& DataPath() {
    static std::string path;
    return path;
}

std::string& AssetPath() {
    static std::string path;
    return path;
}

std::string UserFolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/" + fallback + "/velmora";
    return "velmora-data";
}

int memoryOverride = 0;

Application::UrlLauncher& Launcher() {
    static Application::UrlLauncher launcher;
    return launcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A page file of the game's own: an existing regular file below the streaming assets.
bool IsShippedPage(std::string_view path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(Application::streamingAssetsPath(), ec);
    if (ec) return false;
    const fs::path page = fs::weakly_canonical(fs::path(path), ec);
    if (ec || !fs::is_regular_file(page, ec)) return false;
    const auto [rootEnd, pageAt] = std::mismatch(root.begin(), root.end(), page.begin(), page.end());
    return rootEnd == root.end() && pageAt != page.end();
}

// Starts the desktop's opener with the address as its one argument and does
// not wait for it; openers that have finished since the last call are reaped.
bool SpawnOpener(const std::string& url) {
    static std::vector<pid_t> running;
    std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Debug::LogWarning("open url: xdg-open could not be started");
        return false;
    }
    running.push_back(pid);
    return true;
}

bool IsOpenableUrl(std::string_view url) {
    // No spaces or control characters: one address, nothing an opener could read as more.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    if (StartsWithNoCase(url, "file://")) return IsShippedPage(url.substr(7));
    return false;
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("open url: refused an address that is neither http(s) nor a page of the game");
        return false;
    }
    const std::string address(url);
    return Launcher() ? Launcher()(address) : SpawnOpener(address);
}

void Application::SetUrlLauncher(UrlLauncher launcher) { Launcher() = std::move(launcher); }

const std::string& Application::persistentDataPath() {
    std::string& path = DataPath();
    if (path.empty()) path = UserFolder("XDG_DATA_HOME", ".local/share");
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void Application::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }

const std::string& Application::assetsPath() {
    std::string& path = AssetPath();
    if (path.empty()) {
        const char* env = std::getenv("VELMORA_ASSETS");
        path = env && *env ? env : VELMORA_ASSET_DIR;
    }
    return path;
}

void Application::SetAssetsPath(std::string path) { AssetPath() = std::move(path); }

std::string Application::streamingAssetsPath() { return assetsPath() + "/web"; }

void Application::Quit() { Runtime::Quit(); }

const char* Application::version() { return VELMORA_VERSION; }

int SystemInfo::systemMemorySize() {
    if (memoryOverride > 0) return memoryOverride;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void SystemInfo::SetSystemMemorySizeForTests(int megabytes) { memoryOverride = megabytes; }

}  // namespace engine
