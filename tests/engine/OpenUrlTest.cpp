// Which addresses the browser is asked to open, and how they reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "support/OpenedUrls.h"

using engine::Application;

namespace {

TEST(OpenUrlTest, OnlyWebAddressesAndShippedPagesReachTheBrowser) {
    const std::string assets = testing::TempDir() + "velmora-url-assets";
    std::filesystem::create_directories(assets + "/web");
    std::ofstream(assets + "/web/page.html") << "<html></html>";
    // This file really exists, so the address that climbs out of web with ".." is refused for
    // where it leads, not because nothing is there.
    std::ofstream(assets + "/private.txt") << "not a page";
    const std::string before = Application::assetsPath();
    Application::SetAssetsPath(assets);
    std::vector<std::string> launched;
    RecordOpenedUrls(launched);

    struct Case {
        std::string url;
        bool opens;
    };
    // The accepted cases include an upper-case scheme. Among the file addresses only an existing
    // file under web opens; a missing page and the folder itself do not.
    const Case cases[] = {
        {"https://example.org/help?lang=en", true},
        {"HTTP://example.org", true},
        {"file://" + assets + "/web/page.html", true},
        {"", false},
        {"https://", false},
        {"ftp://example.org/file", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"file:///etc/passwd", false},
        {"file://" + assets + "/web/../private.txt", false},
        {"file://" + assets + "/web/missing.html", false},
        {"file://" + assets + "/web", false},
    };
    for (const Case& c : cases) {
        launched.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        // An accepted address must arrive exactly once and unchanged, and a refused one must
        // launch nothing.
        EXPECT_EQ(launched, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    }

    // The recorder fills a local vector, so it is removed before that vector goes away. The assets
    // path is static state and is put back for later tests.
    Application::SetUrlLauncher(nullptr);
    Application::SetAssetsPath(before);
}

}  // namespace
