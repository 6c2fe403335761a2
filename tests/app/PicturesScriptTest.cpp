// The pictures and the online entries, played by script in the game's own
// window against the project's loopback server, which this test starts and
// names in the player's preferences: the title's online game, the picture
// button once the pictures have come, and the picture viewer. Runs under the
// gl test, which names the binary, the script and the folder of its pictures
// (VELMORA_BINARY, VELMORA_PICTURES_SCRIPT, VELMORA_SCRIPT_DIR); elsewhere it is skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/File.h"
#include "engine/Render.h"
#include "state/PrefKey.h"
#include "support/LoopbackServer.h"
#include "support/ShellQuote.h"

namespace fs = std::filesystem;

namespace {

// A picture of its own colour: a sky of that hue over a darker hill.
std::string Picture(float hue) {
    engine::Texture2D picture(320, 240);
    const engine::Color sky{0.55f + 0.4f * std::sin(hue), 0.6f + 0.3f * std::sin(hue + 2.1f),
                            0.65f + 0.3f * std::sin(hue + 4.2f), 1};
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool hill = y > 150 + static_cast<int>(30 * std::sin(x / 50.0f + hue));
            const float shade = 1.0f - 0.4f * static_cast<float>(y) / 240.0f;
            picture.SetPixel(x, y,
                             hill ? engine::Color{0.15f, 0.35f + 0.1f * std::sin(hue), 0.2f, 1}
                                  : engine::Color{sky.r * shade, sky.g * shade, sky.b * shade, 1});
        }
    return picture.EncodePng();
}

TEST(PicturesScriptTest, ThePicturesAndTheOnlineEntriesInTheWindow) {
    const char* binary = std::getenv("VELMORA_BINARY");
    const char* script = std::getenv("VELMORA_PICTURES_SCRIPT");
    const char* folder = std::getenv("VELMORA_SCRIPT_DIR");
    if (!binary || !script || !folder) GTEST_SKIP() << "runs under the gl test only";

    LoopbackServer server;
    // Four pictures of the first list, the second flagged, and one of the
    // second list for the banner; the game server offers three entries.
    server.Answer("pictures/list",
                  "4`11`spring.png`0`Spring over the bay`https://pictures.example.org/spring`"
                  "12`summer.png`1`New: summer timetable`https://pictures.example.org/summer`"
                  "13`autumn.png`0`Autumn fares`https://pictures.example.org/autumn`"
                  "14`winter.png`0`Winter routes`https://pictures.example.org/winter`"
                  "1`21`banner.png`The year ahead`https://pictures.example.org/year`LIST");
    const char* names[] = {"spring.png", "summer.png", "autumn.png", "winter.png", "banner.png"};
    for (int i = 0; i < 5; ++i) server.Picture(names[i], Picture(1.3f * static_cast<float>(i)));
    server.Answer("game/entries", LoopbackServer::EntryListReply(3));
    server.Answer("game/join", "JOINED");

    // Seed 3 rolls the banner onto the title once its picture is there.
    for (const char* window : {"1280x720", "1920x1080"}) {
        SCOPED_TRACE(window);
        const fs::path dir = fs::path(folder) / window;
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string prefs = (dir / "prefs.json").string();
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(
            prefs, nlohmann::json{{std::string(PrefKey::PrefsInitialized), 1},
                                  {std::string(PrefKey::FirstLaunchNotice), 1},
                                  {std::string(PrefKey::ServerUrl), server.GameBase()},
                                  {std::string(PrefKey::ImageServerUrl), server.ImageBase()}}
                       .dump()));
        const std::string command = "cd " + ShellQuote(dir.string()) + " && " + ShellQuote(binary) + " --prefs " +
                                    ShellQuote(prefs) + " --data-dir " + ShellQuote((dir / "data").string()) +
                                    " --script " + ShellQuote(script) + " --script-seed 3 --script-window " + window +
                                    " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        const std::string out = engine::File::ReadAllText((dir / "out.txt").string()).value_or("");
        const std::string err = engine::File::ReadAllText((dir / "err.txt").string()).value_or("");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out << err;
        EXPECT_NE(out.find("every line ran and held"), std::string::npos) << out << err;
    }
    // Each window fetched the list and every picture once.
    EXPECT_EQ(server.Count("pictures/list"), 2u);
    EXPECT_EQ(server.Count("pictures/spring.png"), 2u);
    EXPECT_EQ(server.Count("game/join"), 2u);
}

}  // namespace
