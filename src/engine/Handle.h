#pragma once

#include <memory>

namespace engine {

// A non-owning reference to an engine object. It reads as empty once the
// object has been destroyed, so registry slots and popup fields never dangle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(std::weak_ptr<const void> life, T* ptr) : life_(std::move(life)), ptr_(ptr) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { life_.reset(); ptr_ = nullptr; }

    template <class U>
    Handle<U> As() const { return Handle<U>(life_, dynamic_cast<U*>(get())); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    std::weak_ptr<const void> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
