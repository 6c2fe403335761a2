// The game itself started as a player starts it, in a window under Xvfb: its
// first picture, its preferences across two launches, and starts without a
// sound device or without a display. Runs under the gl test, which names the binary in
// VELMORA_BINARY; elsewhere it is skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Render.h"
#include "state/PrefKey.h"
#include "support/ShellQuote.h"
#include "ui/Theme.h"

namespace fs = std::filesystem;

namespace {

class GameBinaryTest : public testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("VELMORA_BINARY");
        if (!binary || !*binary) GTEST_SKIP() << "runs under the gl test only";
        binary_ = binary;
        dir_ = engine::Application::persistentDataPath() + "/" +
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // Starts the game with these preferences until it has written its first
    // picture; the exit status, with what it printed in out_ and err_.
    int Launch(const std::string& prefs, const std::string& environment = "") {
        return Start(prefs, environment, "--screenshot " + ShellQuote(Picture()));
    }
    int Start(const std::string& prefs, const std::string& environment, const std::string& arguments) {
        const std::string command = environment + " " + ShellQuote(binary_) + " --prefs " + ShellQuote(prefs) +
                                    " --data-dir " + ShellQuote(dir_ + "/data") + " " + arguments + " > " +
                                    ShellQuote(dir_ + "/out.txt") + " 2> " + ShellQuote(dir_ + "/err.txt");
        const int status = std::system(command.c_str());
        out_ = engine::File::ReadAllText(dir_ + "/out.txt").value_or("");
        err_ = engine::File::ReadAllText(dir_ + "/err.txt").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Picture() const { return dir_ + "/first.png"; }
    static nlohmann::json Read(const std::string& path) {
        return nlohmann::json::parse(engine::File::ReadAllText(path).value_or("null"), nullptr, false);
    }

    std::string binary_, dir_, out_, err_;
};

// Pixels within `tolerance` of a colour of the theme.
int Count(const engine::Texture2D& picture, engine::Color colour, int tolerance) {
    const int r = static_cast<int>(colour.r * 255 + 0.5f), g = static_cast<int>(colour.g * 255 + 0.5f),
              b = static_cast<int>(colour.b * 255 + 0.5f);
    int n = 0;
    const auto& p = picture.pixels();
    for (std::size_t i = 0; i + 3 < p.size(); i += 4)
        n += std::abs(p[i] - r) <= tolerance && std::abs(p[i + 1] - g) <= tolerance && std::abs(p[i + 2] - b) <= tolerance;
    return n;
}

TEST_F(GameBinaryTest, TheFirstPictureWaitsForTheTitleToFadeIn) {
    // A later launch: the first one's information screen would cover the title.
    const std::string prefs = dir_ + "/prefs.json";
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(
        prefs, nlohmann::json{{std::string(PrefKey::PrefsInitialized), 1}, {std::string(PrefKey::FirstLaunchNotice), 1}}
                   .dump()));
    ASSERT_EQ(Launch(prefs), 0) << err_;
    const std::string wrote = "wrote " + Picture() + " after ";
    const std::size_t at = out_.find(wrote);
    ASSERT_NE(at, std::string::npos) << out_;
    const int frames = std::atoi(out_.c_str() + at + wrote.size());
    EXPECT_GT(frames, 30) << "the loader's fades take two seconds";
    EXPECT_LT(frames, 600) << "the title never finished fading in";

    const auto picture = engine::Texture2D::LoadPng(Picture());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1280);
    ASSERT_EQ(picture->height(), 720);
    // The sky at the top, the white faces of New game and Quit, the greyed
    // faces of Continue and Load (no saves yet) with their dark captions.
    EXPECT_GT(Count(*picture, Theme::SkyBlue, 4), 20000);
    EXPECT_GT(Count(*picture, Theme::ButtonFace, 2), 40000);
    EXPECT_GT(Count(*picture, Theme::DisabledFace, 2), 40000);
    EXPECT_GT(Count(*picture, Theme::DisabledCaption, 8), 1000);
}

TEST_F(GameBinaryTest, PreferencesReachDiskAndTheFirstRunResetRunsOnce) {
    const std::string prefs = dir_ + "/config/velmora/prefs.json";  // a folder that does not exist yet
    ASSERT_EQ(Launch(prefs), 0) << err_;
    nlohmann::json stored = Read(prefs);
    ASSERT_TRUE(stored.is_object()) << "the first launch wrote no preference file";
    EXPECT_EQ(stored.value(std::string(PrefKey::PrefsInitialized), 0), 1);
    EXPECT_EQ(stored.value(std::string(PrefKey::FirstLaunchNotice), 0), 1) << "the information screen was shown";

    // A value of the player's own: the next launch must not reset it away.
    stored["marker"] = 7;
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(prefs, stored.dump()));
    ASSERT_EQ(Launch(prefs), 0) << err_;
    stored = Read(prefs);
    EXPECT_EQ(stored.value("marker", 0), 7) << "the first-run reset ran a second time";
    EXPECT_EQ(stored.value(std::string(PrefKey::PrefsInitialized), 0), 1);
}

TEST_F(GameBinaryTest, WithoutASoundDeviceTheGameStartsSilentlyWithOneLineOfItsOwn) {
    // ALSA on a card that does not exist: the sound library's complaints must not reach the console.
    ASSERT_EQ(Launch(dir_ + "/prefs.json", "SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0"), 0) << err_;
    EXPECT_EQ(err_.find("ALSA lib"), std::string::npos) << err_;
    std::istringstream lines(err_);
    int sound = 0;
    for (std::string line; std::getline(lines, line);) sound += line.find("sound") != std::string::npos;
    EXPECT_EQ(sound, 1) << err_;
    EXPECT_NE(err_.find("no sound device"), std::string::npos) << err_;
}

TEST_F(GameBinaryTest, WithoutADisplayTheWindowSaysSoInsteadOfRunningUnseen) {
    // (`timeout`: a game that ran on unseen would otherwise never end.)
    EXPECT_EQ(Start(dir_ + "/prefs.json", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60", ""), 1);
    EXPECT_NE(err_.find("there is no display to show it on"), std::string::npos) << err_;
}

}  // namespace
