#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"

// A folder of the system's temporary folder that no other process has: the
// same test may run in another build on the same machine at the same time.
inline std::filesystem::path NewTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << pattern;
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// A data folder of the running test's own, empty at the start, removed at the
// end, with the previous one restored.
class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& prefix)
        : previous_(engine::Application::persistentDataPath()), path_(NewTempFolder(prefix)) {
        engine::Application::SetPersistentDataPath(path_.string());
    }
    ~TempDataFolder() {
        engine::Application::SetPersistentDataPath(previous_);
        std::filesystem::remove_all(path_);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::string previous_;
    std::filesystem::path path_;
};
