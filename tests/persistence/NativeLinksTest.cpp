// Links out of the game reach the browser as one argument and only for web
// addresses; reachability asks the configured server for a connection.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/File.h"
#include "persistence/NativeLinks.h"
#include "state/GameManager.h"
#include "support/OpenedUrls.h"

using engine::Application;

namespace {

// Checks links and reachability against replaceable ends: a recording launcher, a script named
// xdg-open and a listening loopback socket. The launcher, PATH, the server address and the probe
// are shared by the whole process, so each test puts back what it replaced for the tests that
// follow.
TEST(NativeLinksTest, OnlyWebAddressesOpenAndTheStorePrefersItsSecondAddress) {
    std::vector<std::string> launched;
    RecordOpenedUrls(launched);
    struct Case {
        std::string url;
        bool opens;
    } const cases[] = {
        {"https://velmora.invalid/help", true},
        {"http://velmora.invalid/", true},
        {"file://" + Application::streamingAssetsPath() + "/index.html", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@velmora.invalid", false},
        {"velmora.invalid", false},
    };
    for (const Case& c : cases) {
        // The record only grows, so it is emptied for each case. Return value and record are
        // checked separately: a refused link that was launched all the same would show up here.
        launched.clear();
        EXPECT_EQ(NativeLinks::OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(launched.size(), c.opens ? 1u : 0u) << c.url;
    }
    launched.clear();
    // An empty second address falls back to the first. With both given only the second is
    // launched, so the two calls leave two entries, not three.
    EXPECT_TRUE(NativeLinks::OpenStoreUrl("https://a.invalid/", ""));
    EXPECT_TRUE(NativeLinks::OpenStoreUrl("https://a.invalid/", "https://b.invalid/"));
    EXPECT_EQ(launched, (std::vector<std::string>{"https://a.invalid/", "https://b.invalid/"}));
    Application::SetUrlLauncher({});
}

TEST(NativeLinksTest, AnAddressWithShellCharactersReachesTheOpenerAsOneArgument) {
    // A stand-in opener on the PATH writes down the arguments it was given, one a line.
    const std::string bin = testing::TempDir() + "velmora-opener";
    const std::string record = bin + "/arguments";
    std::filesystem::create_directories(bin);
    // A record left by an earlier run would end the wait below at once and pass for this run's
    // result.
    std::filesystem::remove(record);
    {
        std::ofstream opener(bin + "/xdg-open");
        // The script writes to a .part file and renames it when done. The wait below tests only
        // whether the record exists, so the final name must never belong to a half-written file.
        opener << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record << ".part\"\nmv \""
               << record << ".part\" \"" << record << "\"\n";
    }
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + path).c_str(), 1);

    const std::string url = "https://velmora.invalid/?q=$(touch%20x);echo|cat&`id`'\"";
    EXPECT_TRUE(NativeLinks::OpenUrl(url));
    // The opener may still be running when OpenUrl returns, so the test polls for its record, at
    // most 100 times 50 ms, or 5 s.
    for (int wait = 0; wait < 100 && !std::filesystem::exists(record); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(engine::File::ReadAllText(record).value_or("(the opener did not run)"), url + "\n");
}

TEST(NativeLinksTest, ReachableWhenTheServerTakesAConnectionAndTheProbeStandsIn) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // reads it back for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing here calls accept: the kernel completes connections up to the backlog by itself,
    // which is enough for a connection attempt to succeed.
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string open = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/game/";

    const std::string before = GameManager::serverBaseUrl;
    GameManager::serverBaseUrl = open;
    EXPECT_EQ(NativeLinks::GetReachability(), NativeLinks::ReachableWifi);
    close(listener);
    EXPECT_EQ(NativeLinks::GetReachability(), NativeLinks::NotReachable) << "nobody listens there any more";
    GameManager::serverBaseUrl = "";
    EXPECT_EQ(NativeLinks::GetReachability(), NativeLinks::NotReachable) << "no server configured";

    // The server address is still empty, which alone gave NotReachable above, so this answer can
    // come only from the probe.
    NativeLinks::SetReachabilityProbe([] { return NativeLinks::ReachableWifi; });
    EXPECT_EQ(NativeLinks::GetReachability(), NativeLinks::ReachableWifi);
    NativeLinks::SetReachabilityProbe({});
    GameManager::serverBaseUrl = before;
}

}  // namespace
