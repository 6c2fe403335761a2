// The process's memory when a server sends the worst it can: the caps hold
// it, not the server.
//   scripts/bench --benchmark_filter=HostileServer
//
// Against the loopback server of the tests, every iteration takes, as the
// game does: a game-server reply that never ends (chunked, cut at its 1 MiB
// cap), a picture whose header claims 20,000 x 20,000 pixels (refused before
// it is decoded), the largest picture the cache takes (2048 x 2048, decoded
// and encoded again on a worker), and a picture list at its cap whose every
// entry is a picture (read on a worker, the pass keeping the first 20).
//
// The counters: peak_rss_mb, the process's peak resident size (the server's
// own memory included), to stay under budget_mb.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "engine/Http.h"
#include "persistence/RemoteImageCache.h"
#include "persistence/ServerLink.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/WorkerJob.h"
#include "support/LoopbackServer.h"

namespace {

constexpr double BudgetMb = 400;

// Posts to the address and waits for the end of the exchange.
std::unique_ptr<engine::HttpTransfer> Fetch(const std::string& url, size_t cap) {
    auto transfer = engine::Http::Post(url, ServerLink::Headers(ServerProtocol::ImageClient),
                                       std::string(ServerProtocol::BodyPrefix), cap);
    while (!transfer->isDone()) {
        engine::Http::WaitForActivity(10);
        engine::Http::Poll();
    }
    return transfer;
}

// A PNG header that claims this size, with nothing behind it.
std::string ClaimedPng(int width, int height) {
    std::string png = LoopbackServer::PngOf(1, 1);
    for (int i = 0; i < 4; ++i) {
        png[static_cast<size_t>(16 + i)] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
        png[static_cast<size_t>(20 + i)] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
    }
    return png;
}

// A list reply of entries up to the reply cap, every one a picture.
std::string FullList() {
    std::string entries;
    int count = 0;
    while (entries.size() + 64 < ServerProtocol::MaxReplyBytes) {
        entries += std::to_string(count + 10) + "`p" + std::to_string(count) + ".png`1`b`a`";
        ++count;
    }
    return std::to_string(count) + "`" + entries + "0`LIST";
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_HostileServerPeakMemory(benchmark::State& state) {
    engine::Http::SetBackend(engine::Http::MakeCurlBackend());
    LoopbackServer server;
    server.Endless("game/endless");
    server.Picture("claimed.png", ClaimedPng(20'000, 20'000));
    server.Picture("largest.png", LoopbackServer::PngOf(RemoteImageCache::MaximumPictureSize,
                                                         RemoteImageCache::MaximumPictureSize));
    server.Answer("pictures/list", FullList());
    for (auto _ : state) {
        const auto endless = Fetch(server.GameBase() + "endless", ServerProtocol::MaxReplyBytes);
        benchmark::DoNotOptimize(endless->error());
        const auto claimed = Fetch(server.ImageBase() + "claimed.png", ServerProtocol::MaxPictureBytes);
        benchmark::DoNotOptimize(RemoteImageCache::ReencodePicture(claimed->body(), "claimed.png"));
        const auto largest = Fetch(server.ImageBase() + "largest.png", ServerProtocol::MaxPictureBytes);
        auto picture = WorkerJob<std::string>::Start(
            [bytes = largest->body()] { return RemoteImageCache::ReencodePicture(bytes, "largest.png"); });
        const auto list = Fetch(server.ImageBase() + "list", ServerProtocol::MaxReplyBytes);
        auto read = WorkerJob<bool>::Start([bytes = list->body()] { return ServerReplies::ParseImageList(bytes).has_value(); });
        while (!picture->done() || !read->done()) engine::Http::WaitForActivity(1);
        benchmark::DoNotOptimize(picture->Take());
        benchmark::DoNotOptimize(read->Take());
    }
    state.counters["peak_rss_mb"] = PeakMb();
    state.counters["budget_mb"] = BudgetMb;
}
BENCHMARK(BM_HostileServerPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
