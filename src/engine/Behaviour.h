#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

// The argument of a message sent by name: none, an int, a float, a text or
// an object's transform (read as none once the object is gone).
struct MessageArg {
    std::variant<std::monostate, int, float, std::string, Handle<Transform>> value;
    MessageArg() = default;
    MessageArg(int v) : value(v) {}
    MessageArg(float v) : value(v) {}
    MessageArg(std::string v) : value(std::move(v)) {}
    MessageArg(const char* v) : value(std::string(v)) {}
    MessageArg(Transform& t) : value(t.handle<Transform>()) {}
};

class Behaviour;

// The methods a Behaviour class answers by name (SendMessage, StartCoroutine by
// name). Each class declares its own table; there is no reflection.
class MessageTable {
public:
    using Entry = std::function<void(Behaviour&, const MessageArg&)>;

    template <class T>
    class Builder;
    template <class T>
    static Builder<T> For();

    const Entry* Lookup(std::string_view name) const {
        for (const auto& [n, e] : entries_)
            if (n == name) return &e;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, Entry>> entries_;
};

// A component with a life: Awake on creation, Start before its first Update,
// Update and LateUpdate each frame, OnEnable/OnDisable, OnDestroy, OnApplicationPause
// and OnApplicationQuit.
class Behaviour : public Component {
public:
    Behaviour() : Component(this) {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    // After every Update of the frame (and after the UI events and tweens).
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application is about to quit (the window closed, or Application::Quit);
    // a behaviour that must not let it go yet calls Runtime::CancelQuit.
    virtual void OnApplicationQuit() {}
    // A camera is about to draw a renderer of this object (Camera::current
    // says which): heard once per camera and frame by behaviours that listen
    // (ListenToRendering), while the frame is built and before that camera's
    // view, so that they can draw helper views for it first.
    virtual void OnWillRenderObject() {}
    bool listensToRendering() const { return listensToRendering_; }
    virtual const MessageTable& Messages() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the coroutine up to its first wait now; the owner resumes it later.
    CoroutineId StartCoroutine(Coroutine coroutine, std::string name = {});
    // Starts the coroutine method declared under that name in the message table.
    CoroutineId StartCoroutine(std::string_view name);
    void StopCoroutine(CoroutineId id);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(std::string_view name) const;
    int runningCoroutineCount() const;

    // Engine internals: called by the runtime and the object store.
    void ResumeCoroutines(bool endOfFrame);
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    void RunStart() {
        started_ = true;
        Start();
    }

protected:
    explicit Behaviour(Kind kind) : Component(this, kind) {}
    // Asks for OnWillRenderObject (in the constructor).
    void ListenToRendering() { listensToRendering_ = true; }

private:
    friend class ObjectStore;
    struct Running {
        CoroutineId id;
        std::string name;
        Coroutine coroutine;
        bool stopped = false;
        bool resuming = false;
    };
    void Step(Running& r);
    void Prune();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool listensToRendering_ = false;
    int iterating_ = 0;
    std::vector<std::unique_ptr<Running>> coroutines_;
};

template <class T>
class MessageTable::Builder {
public:
    Builder& On(std::string name, void (T::*method)()) {
        table_.entries_.emplace_back(std::move(name), [method](Behaviour& b, const MessageArg&) {
            (static_cast<T&>(b).*method)();
        });
        return *this;
    }
    Builder& On(std::string name, void (T::*method)(int)) {
        table_.entries_.emplace_back(std::move(name), [method](Behaviour& b, const MessageArg& a) {
            (static_cast<T&>(b).*method)(std::holds_alternative<int>(a.value) ? std::get<int>(a.value) : 0);
        });
        return *this;
    }
    Builder& On(std::string name, void (T::*method)(float)) {
        table_.entries_.emplace_back(std::move(name), [method](Behaviour& b, const MessageArg& a) {
            (static_cast<T&>(b).*method)(std::holds_alternative<float>(a.value) ? std::get<float>(a.value) : 0.0f);
        });
        return *this;
    }
    Builder& On(std::string name, void (T::*method)(const std::string&)) {
        table_.entries_.emplace_back(std::move(name), [method](Behaviour& b, const MessageArg& a) {
            static const std::string empty;
            (static_cast<T&>(b).*method)(std::holds_alternative<std::string>(a.value) ? std::get<std::string>(a.value)
                                                                                      : empty);
        });
        return *this;
    }
    Builder& On(std::string name, void (T::*method)(Transform*)) {
        table_.entries_.emplace_back(std::move(name), [method](Behaviour& b, const MessageArg& a) {
            const auto* t = std::get_if<Handle<Transform>>(&a.value);
            (static_cast<T&>(b).*method)(t ? t->get() : nullptr);
        });
        return *this;
    }
    // A coroutine method: sending its name starts it on the receiver.
    Builder& On(std::string name, Coroutine (T::*method)()) {
        std::string copy = name;
        table_.entries_.emplace_back(std::move(name), [method, copy](Behaviour& b, const MessageArg&) {
            b.StartCoroutine((static_cast<T&>(b).*method)(), copy);
        });
        return *this;
    }
    // Inherits the entries of a base class's table.
    Builder& Include(const MessageTable& base) {
        for (const auto& e : base.entries_) table_.entries_.push_back(e);
        return *this;
    }
    operator MessageTable() const { return table_; }

private:
    MessageTable table_;
};

template <class T>
MessageTable::Builder<T> MessageTable::For() {
    return Builder<T>();
}

}  // namespace engine
