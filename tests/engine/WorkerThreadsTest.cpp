// What workers may do while the main thread runs: log, and make textures (a
// picture decoded off the main thread). Each line reaches every capture once,
// a capture reads while lines are written, and every texture has an id of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Render.h"

using namespace engine;

namespace {

TEST(WorkerThreadsTest, WorkersLogIntoTheCapturesAndMakeTexturesOfTheirOwnIds) {
    constexpr int Workers = 4, Each = 400;
    LogCapture capture;
    std::vector<std::vector<std::uint64_t>> ids(Workers);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < Workers; ++w)
        threads.emplace_back([w, &ids, &finished] {
            for (int i = 0; i < Each; ++i) {
                Debug::Log("worker line " + std::to_string(w));
                ids[static_cast<size_t>(w)].push_back(Texture2D(1, 1).id());
            }
            ++finished;
        });
    // The main thread reads, and captures come and go, while the workers write.
    size_t seen = 0;
    while (finished.load() < Workers) {
        LogCapture passing;
        seen = std::max(seen, capture.lines().size());
        EXPECT_LE(seen, static_cast<size_t>(Workers * Each));
    }
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(capture.lines().size(), static_cast<size_t>(Workers * Each));
    std::set<std::uint64_t> distinct;
    for (const auto& list : ids) distinct.insert(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(Workers * Each));
}

}  // namespace
