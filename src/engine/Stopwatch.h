#pragma once

#include <chrono>
#include <string>

namespace engine {

// Measures elapsed wall time, for the month turn's timing lines.
class Stopwatch {
public:
    using clock = std::chrono::steady_clock;

    static Stopwatch StartNew() {
        Stopwatch w;
        w.Start();
        return w;
    }
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool isRunning() const { return running_; }
    clock::duration Elapsed() const;
    long long ElapsedMilliseconds() const;

private:
    clock::duration accumulated_{};
    clock::time_point startedAt_{};
    bool running_ = false;
};

// A time span as "hh:mm:ss.fffffff" (seven digits of fraction, 100 ns ticks).
std::string FormatTimeSpan(std::chrono::nanoseconds span);

}  // namespace engine
