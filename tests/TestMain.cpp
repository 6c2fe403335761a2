#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

// Every test run gets its own data folder and preference file: the user's own are never touched.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/velmora-tests-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return 2;
    const std::string root = dir;
    engine::Application::SetPersistentDataPath(root + "/data");
    engine::PlayerPrefs::UseFile(root + "/prefs.json");
    engine::Debug::SetQuiet(true);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return result;
}
