// The picture cache against the loopback picture server: what is fetched and
// what not, the names that never touch the disk, small pictures, hung
// downloads and the offline fallback to the cached lists.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Http.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/UiHarness.h"
#include "persistence/RemoteImageCache.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerTestFixture.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"

using engine::UiHarness;

namespace {

// Runs the picture cache frame by frame against a loopback server that counts requests. A pass
// fetches the list, drops entries it does not take, downloads the pictures missing on disk one
// after another and writes the lists back for a later run to fall back on. Each test works in a
// data folder of its own with the cache's static state reset, so files and request counts are its
// own. Time-outs are reached by stepping whole seconds, network answers by pumping until no
// request and no coroutine is left.
class RemoteImageCacheTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        previousData_ = engine::Application::persistentDataPath();
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        engine::Application::SetPersistentDataPath(previousData_ + "/pictures-" + test->name());
        // A picture left in this folder by an earlier run would count as cached and not be
        // fetched, which would upset the request counts.
        std::filesystem::remove_all(engine::Application::persistentDataPath());
        RemoteImageCache::ResetForTests();
        engine::PlayerPrefs::SetString(PrefKey::ImageServerUrl, server.ImageBase());
    }
    void TearDown() override {
        // The base teardown still runs with the test's own folder. The old path must come back
        // afterwards, or the next setup would nest its folder inside this one.
        ServerTest::TearDown();
        engine::Application::SetPersistentDataPath(previousData_);
    }

    // Starts a cache as the boot scene does and lets it finish its work.
    RemoteImageCache* RunCache() {
        RemoteImageCache* cache = RemoteImageCache::CreateSceneObject();
        UiHarness::Step(2, 1.0);  // the start waits a second before it asks
        // Both conditions are needed: between two downloads no request may be running while the
        // coroutine still has pictures to fetch and the lists to write.
        EXPECT_TRUE(PumpUntil([&] { return engine::Http::runningCount() == 0 && cache->runningCoroutineCount() == 0; }));
        return cache;
    }
    static void WriteCachedList(int list, const std::vector<RemoteImageEntry>& entries) {
        // The cache's own formatter writes the file because the two lists differ in layout: an
        // entry of list 0 has a flag after its name, one of list 1 does not.
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(RemoteImageCache::CachedPath(RemoteImageCache::ListFileNames[list]),
                                                    ServerReplies::FormatCachedImageList(entries, list)));
    }
    static std::string CachedListText(int list) {
        return engine::File::ReadAllText(RemoteImageCache::CachedPath(RemoteImageCache::ListFileNames[list]))
            .value_or("(none)");
    }
    static std::vector<int> Ids(const std::vector<RemoteImageEntry>* list) {
        std::vector<int> ids;
        // The pointer is not checked. GetList gives null for a list number such as 2, so callers
        // ask for list 0 or 1.
        for (const auto& e : *list) ids.push_back(e.id);
        return ids;
    }

    std::string previousData_;
};

TEST_F(RemoteImageCacheTest, TheListAndEachMissingPictureComeOnceAndUnsafeNamesNeverTouchTheDisk) {
    // The reply holds the count of list 0 with five fields an entry (id, name, flag, two texts),
    // then the count of list 1 with four fields an entry, then the closing LIST. Of the four
    // entries in list 0 only id 2 survives; of the three in list 1, ids 7 and 8 do.
    server.Answer("pictures/list",
                  "4`1`one.png`1`b`a`2`two.png`1`tb`ta`3`../x.png`0`b`a`4`/abs.png`0`b`a`"
                  "3`7`seven.png`b7`a7`8`small.png`b8`a8`9`a%2F..`b`a`LIST");
    for (const char* name : {"one.png", "two.png"}) server.Picture(name, LoopbackServer::PngOf(64, 64));
    server.Picture("seven.png", LoopbackServer::PngOf(40, 32));
    // At 31 pixels wide this falls just short of the smallest side that loads, while seven.png
    // with a side of 32 still passes.
    server.Picture("small.png", LoopbackServer::PngOf(31, 64));
    // A picture outside the data folder that a name from the server must never reach.
    const std::string outside = std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "x.png";
    // The outside picture is also 31 pixels wide, so a load that followed "../x.png" to it would
    // delete it. That it still exists at the end shows it was not reached.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(outside, LoopbackServer::PngOf(31, 64)));

    engine::LogCapture log;
    RemoteImageCache* cache = RunCache();
    EXPECT_EQ(GlobalRegistry::Get<RemoteImageCache>(GlobalRegistry::imageCache), cache);

    // Id 1 is never taken; the unsafe names are left out, logged, and never asked for.
    EXPECT_EQ(*cache->GetList(0), (std::vector<RemoteImageEntry>{{2, true, "two.png", "ta", "tb"}}));
    EXPECT_EQ(Ids(cache->GetList(1)), (std::vector<int>{7, 8}));
    EXPECT_EQ(cache->GetList(2), nullptr);
    EXPECT_TRUE(log.Contains("../x.png"));
    EXPECT_TRUE(log.Contains("a%2F.."));
    for (const char* asked : {"pictures/list", "pictures/two.png", "pictures/seven.png", "pictures/small.png"})
        EXPECT_EQ(server.Count(asked), 1u) << asked;
    // One list and three pictures. The server does have one.png, so its absence from the count is
    // the cache's own choice.
    EXPECT_EQ(server.Total(), 4u);
    EXPECT_EQ(server.Requests("pictures/list")[0].client, ServerProtocol::ImageClient);

    // The 31 x 64 picture is deleted when it is first loaded; the others load.
    const auto two = RemoteImageCache::LoadCachedSprite("two.png");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->texture->width(), 64);
    EXPECT_TRUE(RemoteImageCache::LoadCachedSprite("seven.png"));
    // A picture that is too small is still downloaded, stored and listed; its size is judged at
    // loading, which then removes the file.
    ASSERT_TRUE(engine::File::Exists(RemoteImageCache::CachedPath("small.png")));
    EXPECT_FALSE(RemoteImageCache::LoadCachedSprite("small.png"));
    EXPECT_FALSE(engine::File::Exists(RemoteImageCache::CachedPath("small.png")));
    for (const char* hostile : {"../x.png", "/abs.png", "a%2F.."}) EXPECT_FALSE(RemoteImageCache::LoadCachedSprite(hostile));
    EXPECT_TRUE(engine::File::Exists(outside));
    std::filesystem::remove(outside);

    // The lists are kept for the next run.
    EXPECT_EQ(CachedListText(0), "1`2`two.png`1`tb`ta");
    EXPECT_EQ(CachedListText(1), "2`7`seven.png`b7`a7`8`small.png`b8`a8");
}

TEST_F(RemoteImageCacheTest, ACachedPictureIsNotFetchedAgainAndARenamedOneIs) {
    // Both pictures are listed and on disk before the pass. The server then keeps id 2 but names
    // another file for it, so an unchanged id must not be enough to skip the download.
    WriteCachedList(0, {{2, false, "two.png", "", ""}});
    WriteCachedList(1, {{7, false, "seven.png", "", ""}});
    for (const char* name : {"two.png", "seven.png"})
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(RemoteImageCache::CachedPath(name), LoopbackServer::PngOf(32, 32)));
    server.Answer("pictures/list", "1`2`two-b.png`0`b`a`1`7`seven.png`b7`a7`LIST");
    server.Picture("two-b.png", LoopbackServer::PngOf(48, 48));

    RemoteImageCache* cache = RunCache();
    EXPECT_EQ(server.Count("pictures/two-b.png"), 1u);
    EXPECT_EQ(server.Count("pictures/seven.png"), 0u);
    // The list and the renamed picture make two requests; seven.png is taken from the disk.
    EXPECT_EQ(server.Total(), 2u);
    ASSERT_EQ(cache->cachedLists[0].size(), 1u);
    EXPECT_EQ(cache->cachedLists[0][0].fileName, "two-b.png");
    EXPECT_EQ(CachedListText(0), "1`2`two-b.png`0`b`a");
    // The picture loads under its new name, so the list does not point at a file that is missing.
    EXPECT_TRUE(RemoteImageCache::LoadCachedSprite("two-b.png"));
}

TEST_F(RemoteImageCacheTest, WithoutAUsableListTheCachedListsAreShownAndKept) {
    const std::vector<RemoteImageEntry> cached0 = {{2, true, "two.png", "ta", "tb"}};
    const std::vector<RemoteImageEntry> cached1 = {{7, false, "seven.png", "a7", "b7"}};
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases fail at different stages: no connection, no address, a well-formed reply without
    // entries, a reply whose count does not fit its content, and no reply at all. The empty reply
    // matters most, since taking it at its word would wipe both cached lists.
    const Case cases[] = {
        {"offline",
         [] { engine::PlayerPrefs::SetString(PrefKey::ImageServerUrl, LoopbackServer::RefusedBase("pictures")); }},
        {"no server configured", [] { engine::PlayerPrefs::DeleteKey(PrefKey::ImageServerUrl); }},
        {"both lists empty", [&] { server.Answer("pictures/list", "0`0`LIST"); }},
        {"a refused list", [&] { server.Answer("pictures/list", "2`x`LIST"); }},
        {"a hung list", [&] { server.Silence("pictures/list"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteImageCache::ResetForTests();
        // The first two cases change the address preference, and the cases share one data folder,
        // so address and cached lists are set up again every time before the case makes its own
        // change.
        engine::PlayerPrefs::SetString(PrefKey::ImageServerUrl, server.ImageBase());
        WriteCachedList(0, cached0);
        WriteCachedList(1, cached1);
        const std::string before0 = CachedListText(0), before1 = CachedListText(1);
        c.arrange();
        RemoteImageCache* cache = RemoteImageCache::CreateSceneObject();
        UiHarness::Step(2, 1.0);
        // Without these steps the hung list's request would still be running and the wait below
        // could not finish.
        UiHarness::Step(20, 1.0);  // past the download's time-out
        EXPECT_TRUE(PumpUntil([&] { return engine::Http::runningCount() == 0 && cache->runningCoroutineCount() == 0; }));
        EXPECT_EQ(*cache->GetList(0), cached0);
        EXPECT_EQ(*cache->GetList(1), cached1);
        // The files are compared as text, so a pass that failed must not rewrite them even in
        // part.
        EXPECT_EQ(CachedListText(0), before0);
        EXPECT_EQ(CachedListText(1), before1);
        // Each case creates its own cache, so the old object is removed and given a frame to go
        // before the next one starts.
        engine::GameObject::Destroy(&cache->gameObject());
        UiHarness::Step();
    }
}

TEST_F(RemoteImageCacheTest, AHungPictureIsGivenUpAfterItsTimeAndTheNextOneStillComes) {
    // The silent picture comes first on purpose: next.png can be asked for only once the pass has
    // given up on hang.png.
    server.Answer("pictures/list", "2`2`hang.png`0`b`a`3`next.png`0`b`a`0`LIST");
    server.Silence("pictures/hang.png");
    server.Picture("next.png", LoopbackServer::PngOf(32, 32));
    RemoteImageCache* cache = RemoteImageCache::CreateSceneObject();
    UiHarness::Step(2, 1.0);
    // The request has to reach the server before time is moved on, so that the seconds stepped
    // below count against this download and not against the list's.
    ASSERT_TRUE(PumpUntil([&] { return server.Count("pictures/hang.png") == 1; }));
    UiHarness::Step(15, 1.0);  // exactly its 15 s: still waiting
    EXPECT_EQ(server.Count("pictures/next.png"), 0u);
    // The sixteenth second takes the download past its limit, and the pass moves on to next.png.
    UiHarness::Step(1, 1.0);
    ASSERT_TRUE(PumpUntil([&] { return engine::Http::runningCount() == 0 && cache->runningCoroutineCount() == 0; }));
    EXPECT_EQ(server.Count("pictures/next.png"), 1u);
    // Still one request: a picture that timed out is not tried again in the same pass.
    EXPECT_EQ(server.Count("pictures/hang.png"), 1u);
    // The list kept for the next run holds what has a picture.
    EXPECT_EQ(Ids(cache->GetList(0)), (std::vector<int>{3}));
    EXPECT_EQ(CachedListText(0), "1`3`next.png`0`b`a");
}

// A picture of another format, whatever its name says: 32 x 32 pixels of PPM,
// which the image decoder would read as readily as a PNG.
std::string PpmOf(int width, int height) {
    // A short text header is followed by three bytes a pixel, so 40 x 40 gives 4800 bytes of
    // pixels.
    return "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" +
           std::string(static_cast<size_t>(width * height * 3), '\x7f');
}

TEST_F(RemoteImageCacheTest, OnlyAPngOfAtMost2048PixelsASideIsKept) {
    // Each refused picture breaks a single rule: the 40 x 40 one has acceptable sides but the
    // wrong format, and the other two are PNGs one pixel too long on one side. The kept one has
    // its long side exactly at the limit.
    struct Case {
        const char* name;
        std::string bytes;
        bool kept;
    } cases[] = {
        {"another format", PpmOf(40, 40), false},
        {"2049 wide", LoopbackServer::PngOf(2049, 40), false},
        {"2049 high", LoopbackServer::PngOf(40, 2049), false},
        {"2048 wide", LoopbackServer::PngOf(2048, 32), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the name x.png, so a file kept by one case would spare the next its
        // download.
        std::filesystem::remove_all(engine::Application::persistentDataPath());
        RemoteImageCache::ResetForTests();
        server.Answer("pictures/list", "1`2`x.png`0`b`a`0`LIST");
        server.Picture("x.png", c.bytes);
        engine::LogCapture log;
        RunCache();
        // These pictures are refused before they are stored, so the file is missing even before
        // the first load. A picture that is too small, by contrast, is stored and goes only when
        // loaded.
        EXPECT_EQ(engine::File::Exists(RemoteImageCache::CachedPath("x.png")), c.kept);
        EXPECT_EQ(RemoteImageCache::LoadCachedSprite("x.png") != nullptr, c.kept);
        EXPECT_EQ(log.Contains("dropped"), !c.kept);
    }
    // A cached file that is not a PNG is deleted when it is next loaded.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(RemoteImageCache::CachedPath("old.png"), PpmOf(40, 40)));
    EXPECT_FALSE(RemoteImageCache::LoadCachedSprite("old.png"));
    EXPECT_FALSE(engine::File::Exists(RemoteImageCache::CachedPath("old.png")));
}

// A picture that fails in any way is skipped: the pass goes on with the next
// and still writes its list. A picture's bytes are cut as they pass their limit.
TEST_F(RemoteImageCacheTest, AFailedPictureIsSkippedAndThePassGoesOnAndWritesItsList) {
    // List 0 has five pictures that fail, each in its own way, followed by a good one, and list 1
    // has another good one. Both good ones arrive only if no failure ends the pass.
    server.Answer("pictures/list",
                  "6`8`err.png`0`b`a`2`gone.png`0`b`a`3`reset.png`0`b`a`4`text.png`0`b`a`"
                  "6`heavy.png`0`b`a`7`fine.png`0`b`a`1`9`last.png`b`a`LIST");
    server.Fail("pictures/err.png", 500);  // gone.png is not on the server: 404
    server.Reset("pictures/reset.png");
    server.Picture("text.png", "not a picture at all");
    // One byte over the limit is enough to have the picture cut off.
    server.Picture("heavy.png", std::string(ServerProtocol::MaxPictureBytes + 1, '\x89'));
    server.Picture("fine.png", LoopbackServer::PngOf(32, 32));
    server.Picture("last.png", LoopbackServer::PngOf(32, 32));

    RemoteImageCache* cache = RunCache();
    // Exactly one request for each name: a failure is neither retried nor a reason to leave out
    // the rest.
    for (const char* name : {"err.png", "gone.png", "reset.png", "text.png", "heavy.png", "fine.png", "last.png"})
        EXPECT_EQ(server.Count(std::string("pictures/") + name), 1u) << name;
    for (const char* name : {"err.png", "gone.png", "reset.png", "text.png", "heavy.png"})
        EXPECT_FALSE(engine::File::Exists(RemoteImageCache::CachedPath(name))) << name;
    // A picture that could not be fetched drops out of the list in memory as well as the file, so
    // neither names a picture that is not there.
    EXPECT_EQ(Ids(cache->GetList(0)), (std::vector<int>{7}));
    EXPECT_EQ(CachedListText(0), "1`7`fine.png`0`b`a");
    EXPECT_EQ(CachedListText(1), "1`9`last.png`b`a");
}

// The pictures of both lists stay within the disk budget: the least recently
// used go first, and looking at a picture counts as using it.
TEST_F(RemoteImageCacheTest, TheCachedPicturesStayWithinTheDiskBudgetAndTheLeastRecentlyUsedGoFirst) {
    const std::string png = LoopbackServer::PngOf(64, 64);
    WriteCachedList(0, {{2, false, "old.png", "", ""}, {3, false, "used.png", "", ""}});
    // Both files get the same old time, so their age alone cannot decide which goes first.
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"old.png", "used.png"}) {
        const std::string path = RemoteImageCache::CachedPath(name);
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, png));
        std::filesystem::last_write_time(path, anHourAgo);
    }
    // Loading marks used.png as recently used. This has to come after the times are set back, or
    // the mark would be overwritten.
    ASSERT_TRUE(RemoteImageCache::LoadCachedSprite("used.png"));
    server.Answer("pictures/list", "3`2`old.png`0`b`a`3`used.png`0`b`a`4`new.png`0`b`a`0`LIST");
    server.Picture("new.png", png);

    RemoteImageCache* cache = RemoteImageCache::CreateSceneObject();
    // The budget is two and a half pictures: old, used and new together need three and exceed it,
    // two fit. It is set before the first step because the pass only begins after its starting
    // delay.
    cache->diskBudgetBytes = png.size() * 5 / 2;  // room for two
    UiHarness::Step(2, 1.0);
    ASSERT_TRUE(PumpUntil([&] { return engine::Http::runningCount() == 0 && cache->runningCoroutineCount() == 0; }));
    EXPECT_FALSE(engine::File::Exists(RemoteImageCache::CachedPath("old.png")));
    EXPECT_TRUE(engine::File::Exists(RemoteImageCache::CachedPath("used.png")));
    EXPECT_TRUE(engine::File::Exists(RemoteImageCache::CachedPath("new.png")));
    // The removed picture leaves the list too, although the server still names it.
    EXPECT_EQ(CachedListText(0), "2`3`used.png`0`b`a`4`new.png`0`b`a");
}

// However long a list the server sends, only the pictures the panels show are fetched.
TEST_F(RemoteImageCacheTest, OnlyThePicturesThePanelsShowAreFetched) {
    // Five more than the limit, so a cache that fetched everything would show five extra requests.
    const int sent = RemoteImageCache::MostPicturesShown + 5;
    auto name = [](int i) {
        std::string n("p");
        n.append(std::to_string(i)).append(".png");
        return n;
    };
    std::string list = std::to_string(sent);
    for (int i = 0; i < sent; ++i) {
        // Ids start at 10 to keep clear of id 1, which is never taken; otherwise an entry could be
        // missing for a reason other than the limit.
        list.append("`").append(std::to_string(10 + i)).append("`").append(name(i)).append("`0`b`a");
        // The server has every picture, even those past the limit, so one that is not fetched was
        // not asked for.
        server.Picture(name(i), LoopbackServer::PngOf(32, 32));
    }
    list.append("`0`LIST");
    server.Answer("pictures/list", list);
    RemoteImageCache* cache = RunCache();
    // The list itself is the one extra request.
    EXPECT_EQ(server.Total(), 1u + RemoteImageCache::MostPicturesShown);
    EXPECT_EQ(server.Count(std::string("pictures/").append(name(sent - 1))), 0u);
    // The list in memory is cut to the same length, so it has no entries whose pictures were
    // skipped.
    EXPECT_EQ(cache->GetList(0)->size(), static_cast<size_t>(RemoteImageCache::MostPicturesShown));
}

}  // namespace
