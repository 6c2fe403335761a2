#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps its files and how fast it wants to run.
class Application {
public:
    // The user's data folder for saves and record files: --data-dir, else
    // $XDG_DATA_HOME/velmora, else ~/.local/share/velmora. Created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The read-only game assets (data, strings, shaders, web pages).
    static const std::string& assetsPath();
    static void SetAssetsPath(std::string path);
    // Local pages shipped with the game.
    static std::string streamingAssetsPath();

    // Opens a page in the user's browser: an http or https address, or a
    // file: address of a page shipped with the game (inside the streaming
    // assets). Anything else is refused (logged, false). The address reaches
    // the launcher as one argument of its own, never through a shell.
    static bool OpenURL(std::string_view url);
    // What OpenURL hands an accepted address to: by default `xdg-open` started
    // with the address as its argument. Tests put a recorder in its place
    // (nullptr: the default again).
    using UrlLauncher = std::function<bool(const std::string& url)>;
    static void SetUrlLauncher(UrlLauncher launcher);

    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static void Quit();
    static const char* platform() { return "Linux"; }
    static const char* version();

private:
    static inline int targetFrameRate_ = 30;
};

// Facts about the machine.
class SystemInfo {
public:
    static int systemMemorySize();  // MB
    static void SetSystemMemorySizeForTests(int megabytes);  // 0: the real figure again
};

}  // namespace engine
