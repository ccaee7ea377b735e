#pragma once

#include <memory>

#include "engine/scene/lifetime.hpp"

namespace qv {

// A reference that knows when its object is gone; test it (or get()) before every use.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : ptr_(object) {
        if (object) token_ = object->life_token();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : WeakRef(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    bool is_valid() const { return get() != nullptr; }
    explicit operator bool() const { return is_valid(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }
    // Same object, alive or not.
    bool refers_to(const T* object) const { return token_ && ptr_ == object; }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

template <typename T>
WeakRef<T> weak(T* object) {
    return WeakRef<T>(object);
}

}  // namespace qv
