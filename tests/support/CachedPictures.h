#pragma once

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/File.h"
#include "engine/UiHarness.h"
#include "persistence/RemoteImageCache.h"
#include "persistence/ServerReplies.h"
#include "support/LoopbackServer.h"
#include "support/TempDataFolder.h"

// The picture cache as a run finds it offline: lists and pictures left in a
// data folder of the test's own by an earlier run, and the cache started over them.
class CachedPictures {
public:
    CachedPictures() : folder_("pictures") {}

    // An entry of a list; its picture is written when it has a size.
    void Add(int list, const RemoteImageEntry& entry, int width = 80, int height = 60) {
        lists_[static_cast<size_t>(list)].push_back(entry);
        if (width > 0) {
            ASSERT_TRUE(engine::File::WriteAllTextAtomic(RemoteImageCache::CachedPath(entry.fileName),
                                                         LoopbackServer::PngOf(width, height)));
        }
    }
    // `count` pictures "p0.png" ... of list 0, with their links and captions.
    void AddPictures(int count, const std::string& link = "https://pictures.example.org/p") {
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            Add(0, {10 + i, false, "p" + n + ".png", link + n, "Picture " + n});
        }
    }
    // Writes the lists and starts the cache as the boot scene does; no server
    // is configured, so the cached lists are what it holds.
    RemoteImageCache* Start() {
        for (int list = 0; list < 2; ++list)
            EXPECT_TRUE(engine::File::WriteAllTextAtomic(
                RemoteImageCache::CachedPath(RemoteImageCache::ListFileNames[static_cast<size_t>(list)]),
                ServerReplies::FormatCachedImageList(lists_[static_cast<size_t>(list)], list)));
        RemoteImageCache::ResetForTests();
        RemoteImageCache* cache = RemoteImageCache::CreateSceneObject();
        engine::UiHarness::Step(2);
        return cache;
    }

private:
    TempDataFolder folder_;
    std::array<std::vector<RemoteImageEntry>, 2> lists_;
};
