#include "persistence/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace {

engine::Handle<MainThreadDispatcher> instance;

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (MainThreadDispatcher* kept = instance.get()) return *kept;
    engine::GameObject* object = engine::GameObject::Find(ObjectName);
    MainThreadDispatcher* found = object ? object->GetComponent<MainThreadDispatcher>() : nullptr;
    if (!found) {
        object = engine::GameObject::Create(std::string(ObjectName));
        engine::GameObject::DontDestroyOnLoad(object);
        found = object->AddComponent<MainThreadDispatcher>();
    }
    instance = found->handle<MainThreadDispatcher>();
    return *found;
}

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    std::lock_guard guard(lock_);
    pending_.push_back(std::move(action));
}

size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard guard(lock_);
    return pending_.size() + (ready_.size() - readyHead_);
}

void MainThreadDispatcher::MovePending() {
    std::vector<Action> taken;
    {
        std::lock_guard guard(lock_);
        taken.swap(pending_);
    }
    if (readyHead_ == ready_.size()) {
        ready_.clear();
        readyHead_ = 0;
    }
    for (Action& action : taken) ready_.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    MovePending();
    // Only what was ready when the frame began runs now: an action handed in
    // by a running action goes to pending_ and waits for the next frame.
    while (readyHead_ < ready_.size()) {
        Action action = std::move(ready_[readyHead_]);
        ++readyHead_;
        try {
            action();
        } catch (const std::exception& e) {
            // A failing action ends this frame's run; the ones behind it run
            // in the next frame.
            engine::Debug::LogError(fmt::format("dispatcher: an action failed: {}", e.what()));
            return;
        } catch (...) {
            engine::Debug::LogError("dispatcher: an action failed");
            return;
        }
    }
}
