#pragma once

#include <array>
#include "engine/scene/coroutine_compat.hpp"
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/lifetime.hpp"

namespace qv {

// A typed event. Listeners are called at once, in connection order; a listener whose life has
// ended is never called, even when it ended earlier in the same emission. Listeners connected
// during an emission hear the next one.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using ConnectionId = uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // A connection that lasts while the listener lives (nullptr: for as long as the signal).
    template <typename F>
    ConnectionId connect(const Lifetime* listener, F&& handler) {
        return add(Slot{listener ? listener->life_token() : nullptr, {}, false, Handler(std::forward<F>(handler)), ++next_id_});
    }

    // A member handler, keyed by (listener, method): connecting it twice does nothing.
    template <typename L, typename M>
    ConnectionId connect(L* listener, M L::*method) {
        Key key = make_key(listener, method);
        if (find(key) != nullptr) return 0;
        return add(Slot{listener->life_token(), key, true,
                        [listener, method](Args... args) { (listener->*method)(std::forward<Args>(args)...); }, ++next_id_});
    }

    template <typename L, typename M>
    bool is_connected(L* listener, M L::*method) const {
        return find(make_key(listener, method)) != nullptr;
    }

    template <typename L, typename M>
    void disconnect(L* listener, M L::*method) {
        if (Slot* slot = find(make_key(listener, method))) remove(*slot);
    }

    void disconnect(ConnectionId id) {
        for (auto* list : {&slots_, &pending_}) {
            for (Slot& slot : *list) {
                if (slot.id == id) remove(slot);
            }
        }
    }

    // Every connection of one listener.
    void disconnect_all(const Lifetime* listener) {
        for (auto* list : {&slots_, &pending_}) {
            for (Slot& slot : *list) {
                if (slot.listener == listener->life_token()) remove(slot);
            }
        }
    }

    template <typename... A>
    void emit(A&&... args) {
        ++depth_;
        size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = slots_[i];
            if (slot.removed) continue;
            if (slot.listener && !slot.listener->alive) {
                remove(slot);
                continue;
            }
            slot.handler(args...);
        }
        if (--depth_ == 0) settle();
    }

    size_t connection_count() const {
        size_t n = 0;
        for (auto* list : {&slots_, &pending_}) {
            for (const Slot& slot : *list) n += live(slot) ? 1 : 0;
        }
        return n;
    }

    // `co_await signal;` resumes the waiting task at the next emission.
    class Awaiter : public Lifetime {
    public:
        explicit Awaiter(Signal& signal) : signal_(signal) {}
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            signal_.connect(this, [this, handle](Args...) {
                end_life();
                handle.resume();
            });
        }
        void await_resume() const {}

    private:
        Signal& signal_;
    };
    Awaiter operator co_await() { return Awaiter(*this); }

private:
    using Key = std::array<unsigned char, sizeof(void*) + 2 * sizeof(void*)>;

    struct Slot {
        std::shared_ptr<LifeToken> listener;
        Key key{};
        bool keyed = false;
        Handler handler;
        ConnectionId id = 0;
        bool removed = false;
    };

    template <typename L, typename M>
    static Key make_key(L* listener, M L::*method) {
        static_assert(sizeof(method) <= 2 * sizeof(void*), "unexpected member pointer size");
        Key key{};
        const void* object = listener;
        std::memcpy(key.data(), &object, sizeof object);
        std::memcpy(key.data() + sizeof(void*), &method, sizeof method);
        return key;
    }

    static bool live(const Slot& slot) { return !slot.removed && (!slot.listener || slot.listener->alive); }

    Slot* find(const Key& key) {
        for (auto* list : {&slots_, &pending_}) {
            for (Slot& slot : *list) {
                if (slot.keyed && live(slot) && slot.key == key) return &slot;
            }
        }
        return nullptr;
    }
    const Slot* find(const Key& key) const { return const_cast<Signal*>(this)->find(key); }

    ConnectionId add(Slot slot) {
        ConnectionId id = slot.id;
        if (depth_ > 0) {
            pending_.push_back(std::move(slot));
        } else {
            compact();
            slots_.push_back(std::move(slot));
        }
        return id;
    }

    void remove(Slot& slot) {
        slot.removed = true;
        dirty_ = true;
    }

    void compact() {
        bool any_dead = dirty_;
        if (!any_dead) {
            for (const Slot& slot : slots_) {
                if (slot.listener && !slot.listener->alive) {
                    any_dead = true;
                    break;
                }
            }
        }
        if (!any_dead) return;
        std::erase_if(slots_, [](const Slot& slot) { return !live(slot); });
        dirty_ = false;
    }

    void settle() {
        compact();
        if (!pending_.empty()) {
            for (Slot& slot : pending_) {
                if (live(slot)) slots_.push_back(std::move(slot));
            }
            pending_.clear();
        }
    }

    std::vector<Slot> slots_;
    std::vector<Slot> pending_;
    ConnectionId next_id_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace qv
