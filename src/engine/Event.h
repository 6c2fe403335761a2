#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A list of listeners invoked in the order they were added (a button's click,
// a slider's change). A listener added with an owner component is skipped
// once that component is destroyed, so a destroyed screen is never called.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back({{}, false, std::move(listener)}); }
    void AddListener(Component& owner, Listener listener) {
        listeners_.push_back({owner.weak_from_this(), true, std::move(listener)});
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        // A copy: a listener may rewire the event it is called from.
        auto copy = listeners_;
        for (auto& l : copy) {
            if (l.owned && l.owner.expired()) continue;
            if (l.fn) l.fn(args...);
        }
    }

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        bool owned;
        Listener fn;
    };
    std::vector<Entry> listeners_;
};

}  // namespace engine
