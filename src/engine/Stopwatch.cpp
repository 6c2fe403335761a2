/*
 * Adds up running time over several start and stop pairs on a steady clock, and formats time spans
 * as text.
 */
#include "engine/Stopwatch.h"

#include <fmt/format.h>

namespace engine {

void Stopwatch::Start() {
    // A second start is ignored: moving the start point would lose the time already running.
    if (running_) return;
    startedAt_ = clock::now();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    accumulated_ += clock::now() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    accumulated_ = {};
    running_ = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

Stopwatch::clock::duration Stopwatch::Elapsed() const {
    return running_ ? accumulated_ + (clock::now() - startedAt_) : accumulated_;
}

long long Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

std::string FormatTimeSpan(std::chrono::nanoseconds span) {
    const bool negative = span.count() < 0;
    // The sign is taken off first so that no remainder is negative. 3,661,500,000,000 ns is
    // 36,615,000,000 ticks, printed as 01:01:01.5000000; hours run past 24 without a day field.
    const long long ticks = (negative ? -span.count() : span.count()) / 100;
    const long long totalSeconds = ticks / 10'000'000;
    const long long fraction = ticks % 10'000'000;
    const long long hours = totalSeconds / 3600;
    const long long minutes = totalSeconds / 60 % 60;
    const long long seconds = totalSeconds % 60;
    return fmt::format("{}{:02}:{:02}:{:02}.{:07}", negative ? "-" : "", hours, minutes, seconds, fraction);
}

}  // namespace engine
