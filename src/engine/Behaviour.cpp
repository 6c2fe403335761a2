/*
 * Runs a behaviour's enable callbacks and its coroutines. StartCoroutine stores a coroutine and
 * steps it to its first wait; ResumeCoroutines later steps those that are due, its flag choosing
 * between end-of-frame waits and the rest. Stopping only marks an entry; Prune frees it, but not
 * while it is resuming or a ResumeCoroutines pass is under way.
 */
#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// Shared by all behaviours and raised before use, so the first id is 1.
unsigned long long nextCoroutineId = 0;
}

const MessageTable& Behaviour::Messages() const {
    static const MessageTable empty;
    return empty;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !gameObject().activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback, so an OnEnable that disables its own behaviour still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

CoroutineId Behaviour::StartCoroutine(Coroutine coroutine, std::string name) {
    if (!coroutine.valid()) return {};
    if (!gameObject().activeInHierarchy() || gameObject().isDestroyed()) {
        Debug::LogError(fmt::format("coroutine {} not started: {} is inactive", name, gameObject().name()));
        return {};
    }
    auto running = std::make_unique<Running>();
    running->id = CoroutineId{++nextCoroutineId};
    running->name = std::move(name);
    running->coroutine = std::move(coroutine);
    // The list holds pointers, so r stays valid when the coroutine starts others and the vector
    // grows.
    Running& r = *running;
    coroutines_.push_back(std::move(running));
    // Copied now, because Prune frees the entry if the coroutine ended in its first step.
    const CoroutineId id = r.id;
    Step(r);
    Prune();
    return id;
}

CoroutineId Behaviour::StartCoroutine(std::string_view name) {
    const auto* entry = Messages().Lookup(name);
    if (!entry) {
        Debug::LogError(fmt::format("coroutine {} not found on {}", name, gameObject().name()));
        return {};
    }
    // Table entries return nothing. An unchanged counter means that no coroutine was started, as
    // with a plain method, and gives an empty id.
    const unsigned long long before = nextCoroutineId;
    (*entry)(*this, MessageArg{});
    return nextCoroutineId != before ? CoroutineId{nextCoroutineId} : CoroutineId{};
}

void Behaviour::StopCoroutine(CoroutineId id) {
    for (auto& r : coroutines_)
        if (r->id.value == id.value) r->stopped = true;
    Prune();
}

void Behaviour::StopCoroutine(std::string_view name) {
    for (auto& r : coroutines_)
        if (r->name == name) r->stopped = true;
    Prune();
}

void Behaviour::StopAllCoroutines() {
    for (auto& r : coroutines_) r->stopped = true;
    Prune();
}

bool Behaviour::IsCoroutineRunning(std::string_view name) const {
    return std::any_of(coroutines_.begin(), coroutines_.end(),
                       [&](const auto& r) { return !r->stopped && r->name == name && !r->coroutine.done(); });
}

int Behaviour::runningCoroutineCount() const {
    return static_cast<int>(std::count_if(coroutines_.begin(), coroutines_.end(),
                                          [](const auto& r) { return !r->stopped && !r->coroutine.done(); }));
}

void Behaviour::Step(Running& r) {
    // Keeps Prune from freeing the coroutine's frame while that frame is still executing.
    r.resuming = true;
    r.coroutine.Resume();
    r.resuming = false;
}

void Behaviour::Prune() {
    if (iterating_ > 0) return;  // ResumeCoroutines holds pointers into the list
    // A coroutine that stops itself is only marked; its frame is freed once it has suspended.
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(),
                                     [](const auto& r) { return !r->resuming && (r->stopped || r->coroutine.done()); }),
                      coroutines_.end());
}

void Behaviour::ResumeCoroutines(bool endOfFrame) {
    // Gathered before any is stepped, so a coroutine started during this pass is not resumed again
    // in it.
    std::vector<Running*> due;
    for (auto& r : coroutines_) {
        if (r->stopped || r->coroutine.done() || r->resuming) continue;
        const bool waitsEnd = r->coroutine.waitKind() == Coroutine::Wait::EndOfFrame;
        if (endOfFrame ? waitsEnd : (!waitsEnd && r->coroutine.ReadyToResume())) due.push_back(r.get());
    }
    // A count rather than a flag: the end of a nested pass must not let Prune free entries that
    // the outer pass still points to.
    ++iterating_;
    for (Running* r : due) {
        if (r->stopped) continue;  // stopped by one resumed before it
        Step(*r);
    }
    --iterating_;
    Prune();
}

}  // namespace engine
