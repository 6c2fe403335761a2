/*
 * Each co_await records in the promise what is waited for and then suspends. ReadyToResume only
 * tests that record, so the caller can poll it each frame, and Resume clears it before running the
 * body on to its next wait.
 */
#include "engine/Coroutine.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Seconds;
    resumeAt = Time::timeAsDouble() + w.seconds;
    waitFrame = Time::frameCount();
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Realtime;
    resumeAt = Time::unscaledTimeAsDouble() + w.seconds;
    waitFrame = Time::frameCount();
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    waitFrame = Time::frameCount();
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(EndOfFrame) {
    wait = Wait::EndOfFrame;
    waitFrame = Time::frameCount();
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    wait = Wait::Until;
    waitFrame = Time::frameCount();
    // The closure shares ownership, so the operation lives as long as the wait; a null operation
    // counts as finished.
    until = [op = std::move(op)] { return !op || op->isDone(); };
    return {};
}

bool Coroutine::ReadyToResume() const {
    if (done()) return false;
    const promise_type& p = handle_.promise();
    switch (p.wait) {
        case Wait::None: return true;
        case Wait::Frame: return Time::frameCount() > p.waitFrame;
        // Does not check the moment: the caller tells these waits apart by waitKind.
        case Wait::EndOfFrame: return true;
        // A wait of 0 seconds asked for in frame 10 is ready in frame 11.
        case Wait::Seconds: return Time::frameCount() > p.waitFrame && Time::timeAsDouble() >= p.resumeAt;
        case Wait::Realtime: return Time::frameCount() > p.waitFrame && Time::unscaledTimeAsDouble() >= p.resumeAt;
        case Wait::Until: return !p.until || p.until();
    }
    return false;
}

void Coroutine::Resume() {
    if (done()) return;
    promise_type& p = handle_.promise();
    // Cleared before resuming, because the body writes its next wait into the same fields.
    p.wait = Wait::None;
    p.until = nullptr;
    handle_.resume();
    // An exception that left the body surfaces here, in the caller; the exchange makes sure it is
    // thrown once.
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
}

}  // namespace engine
