#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Debug.h"

// Work that may take long for what a server sent (decoding a picture,
// reading a large reply) runs on a thread of its own; the main thread polls
// done() once a frame and then takes the result. The job is shared: when
// the owner goes first, the thread finishes and the result is dropped.
// How many jobs are running now, of every kind: a frame that runs faster than
// real time (the script player) waits for them as it waits for the network.
struct WorkerJobs {
    static inline std::atomic<int> running{0};
    // Made after the log: when the process ends it goes first and waits (a
    // few seconds at most) for the jobs still running, which may be logging.
    struct ExitWait {
        ~ExitWait() {
            for (int i = 0; i < 300 && running.load() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    static void EnsureExitWait() {
        engine::Debug::logger();
        static ExitWait wait;
    }

    // Tests: while held, a started job waits before it does its work, so a
    // test can step frames without its result and see what they do.
    static void Hold(bool hold) {
        {
            std::lock_guard lock(gateLock);
            held = hold;
        }
        gate.notify_all();
    }
    static void WaitWhileHeld() {
        std::unique_lock lock(gateLock);
        gate.wait(lock, [] { return !held; });
    }

private:
    static inline std::mutex gateLock;
    static inline std::condition_variable gate;
    static inline bool held = false;  // guarded by gateLock
};

template <class Result>
class WorkerJob {
public:
    // Starts `work` on a new thread.
    static std::shared_ptr<WorkerJob> Start(std::function<Result()> work) {
        WorkerJobs::EnsureExitWait();
        auto job = std::make_shared<WorkerJob>();
        ++WorkerJobs::running;
        std::thread([job, work = std::move(work)]() mutable {
            WorkerJobs::WaitWhileHeld();
            job->result_ = work();
            work = nullptr;  // what it holds goes now, on this thread
            job->done_.store(true, std::memory_order_release);
            --WorkerJobs::running;
        }).detach();
        return job;
    }

    bool done() const { return done_.load(std::memory_order_acquire); }
    // Only once done() is true.
    Result Take() { return std::move(result_); }

private:
    std::atomic<bool> done_{false};
    Result result_{};
};
