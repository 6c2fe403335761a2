#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// Resume after this many seconds of scaled game time (never while the time scale is 0).
struct WaitForSeconds {
    float seconds;
};
// Resume after this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
};
// Resume in the next frame, after the updates.
struct NextFrame {};
// Resume at the end of this frame, after every update and before destruction.
struct EndOfFrame {};

// A coroutine owned by a Behaviour: write a member function returning
// Coroutine and co_await one of the waits above. The owner resumes it each
// frame; it dies with the owner.
class Coroutine {
public:
    enum class Wait { None, Frame, EndOfFrame, Seconds, Realtime, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0;
        int waitFrame = 0;  // a wait asked for in frame N is never over before frame N + 1
        std::function<bool()> until;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // True when the wait it last asked for is over (EndOfFrame waits are resumed separately).
    bool ReadyToResume() const;
    Wait waitKind() const { return handle_ ? handle_.promise().wait : Wait::None; }
    void Resume();

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies one started coroutine, for stopping it.
struct CoroutineId {
    unsigned long long value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace engine
