#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"

// A data folder of the running test's own, empty at the start, removed at the
// end, with the previous one restored.
class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& prefix)
        : previous_(engine::Application::persistentDataPath()),
          path_(std::filesystem::temp_directory_path() /
                (prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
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
