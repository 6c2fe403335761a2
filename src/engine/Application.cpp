#include "engine/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Runtime.h"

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

}  // namespace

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
