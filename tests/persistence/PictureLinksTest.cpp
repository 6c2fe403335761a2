// The pages a remote picture may open: plain http and https addresses of the
// hosts the player allows, handed to the browser launcher as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "persistence/PictureLinks.h"
#include "state/PrefKey.h"
#include "state/StateTest.h"
#include "support/OpenedUrls.h"

namespace {

// Checks which remote addresses may be opened, from the host comparison through the settings that
// supply the hosts to the launch itself. Opening takes its hosts from the preferences, hands an
// allowed address on unchanged and answers false for a refused one without launching it. The
// launcher is shared by the whole process, so the teardown removes the recorder that a test
// installed.
class PictureLinksTest : public StateTest {
protected:
    void TearDown() override {
        engine::Application::SetUrlLauncher(nullptr);
        StateTest::TearDown();
    }
};

TEST_F(PictureLinksTest, OnlyPlainWebAddressesOfAnAllowedHostPass) {
    const std::vector<std::string> hosts{"pictures.example.org"};
    for (const char* allowed : {"https://pictures.example.org/spring?a=1#top", "http://pictures.example.org",
                                "HTTPS://Pictures.Example.ORG:8443/x", "https://pictures.example.org?page=2"})
        EXPECT_TRUE(PictureLinks::IsAllowed(allowed, hosts)) << allowed;
    // The host has to match as a whole. The allowed name inside a query, at the front of a longer
    // host or before an @ does not count. A user part, a broken or empty port, a space, a line
    // break or a backslash refuses the address even where the allowed name stands in the host's
    // place.
    for (const char* refused :
         {"", "pictures.example.org/x", "//pictures.example.org/x", "ftp://pictures.example.org/x",
          "file:///etc/passwd", "javascript:alert(1)", "https:pictures.example.org",
          "https://evil.example.com/?to=pictures.example.org", "https://pictures.example.org.evil.example.com/",
          "https://pictures.example.org@evil.example.com/", "https://user@pictures.example.org/",
          "https://pictures.example.org:80a/", "https://pictures.example.org:/", "https://pictures.example.org/a b",
          "https://pictures.example.org/\n", "https://pictures.example.org\\@evil.example.com/",
          "https://pictures.example.org/;$(rm -rf ~)", "https://[::1]/"})
        EXPECT_FALSE(PictureLinks::IsAllowed(refused, hosts)) << refused;
    // The host is allowed and the characters are plain, so the length of 3029 characters is what
    // refuses this one.
    EXPECT_FALSE(PictureLinks::IsAllowed("https://pictures.example.org/" + std::string(3000, 'a'), hosts));
    EXPECT_FALSE(PictureLinks::IsAllowed("https://pictures.example.org/", {}));
}

TEST_F(PictureLinksTest, TheSettingNamesTheHostsAndWithoutItThePictureServerIsTheOne) {
    EXPECT_TRUE(PictureLinks::AllowedHosts().empty()) << "no setting and no picture server: no host";
    // With no host setting, the single host is cut out of the picture server's address: scheme,
    // port and path fall away and the name is lowered.
    engine::PlayerPrefs::SetString(PrefKey::ImageServerUrl, "https://Pictures.Example.org:8443/velmora/");
    EXPECT_EQ(PictureLinks::AllowedHosts(), (std::vector<std::string>{"pictures.example.org"}));
    // The list is split at commas, trimmed and lowered, and the blank entry is dropped. It
    // replaces the picture server's host, which is still configured but missing from the result.
    engine::PlayerPrefs::SetString(PrefKey::PictureLinkHosts,
                                   "news.example.org, Shop.example.org  ,, blog.example.org");
    EXPECT_EQ(PictureLinks::AllowedHosts(),
              (std::vector<std::string>{"news.example.org", "shop.example.org", "blog.example.org"}));
    // An empty setting is not the same as an absent one: it does not fall back to the picture
    // server.
    engine::PlayerPrefs::SetString(PrefKey::PictureLinkHosts, "");
    EXPECT_TRUE(PictureLinks::AllowedHosts().empty()) << "an empty setting allows none";
}

TEST_F(PictureLinksTest, AnAllowedLinkGoesToTheLauncherAsItIsAndNoOtherDoes) {
    engine::PlayerPrefs::SetString(PrefKey::PictureLinkHosts, "pictures.example.org");
    std::vector<std::string> opened;
    RecordOpenedUrls(opened);
    EXPECT_TRUE(PictureLinks::Open("https://pictures.example.org/a?b=c&d='e'"));
    EXPECT_FALSE(PictureLinks::Open("https://elsewhere.example.com/"));
    EXPECT_FALSE(PictureLinks::Open("file:///home"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pictures.example.org/a?b=c&d='e'"}));
}

}  // namespace
