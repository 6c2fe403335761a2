#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

// The one way to bring work from another thread onto the main thread: any
// thread hands in an action, and the dispatcher runs it during the next frame,
// in the order the actions were handed in. An action handed in by a running
// action waits for the frame after. The platform stand-ins deliver their
// answers through it too, so an answer always arrives in a later frame, never
// inside the call that asked for it.
class MainThreadDispatcher : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view ObjectName = "MainThreadDispatcher";

    // The dispatcher, found in the scene or created on first use; it lives
    // across scene loads. Main thread only.
    static MainThreadDispatcher& Instance();
    // Any thread.
    void Enqueue(Action action);

    void Update() override;

    // The number of actions handed in and not yet run (for tests and logs).
    size_t PendingCount();

private:
    // Moves every pending action, first to last, behind the ready ones.
    void MovePending();

    std::mutex lock_;
    std::vector<Action> pending_;  // guarded by lock_
    std::vector<Action> ready_;    // main thread only
    size_t readyHead_ = 0;
};
