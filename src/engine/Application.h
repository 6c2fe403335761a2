#pragma once

#include <string>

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
