#pragma once

#include <array>
#include "engine/scene/coroutine_compat.hpp"
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/task.hpp"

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
    // Tasks still awaiting it can never go on.
    ~Signal() { drop_awaiters(); }

    // A connection that lasts while the listener lives (nullptr: for as long as the signal).
    template <typename F>
    ConnectionId connect(const Lifetime* listener, F&& handler) {
        return add(make_slot(listener ? listener->life_token() : nullptr, Handler(std::forward<F>(handler))));
    }

    // Heard once: disconnected before its handler runs, so an emission from inside the handler
    // does not call it again.
    template <typename F>
    ConnectionId connect_one_shot(const Lifetime* listener, F&& handler) {
        Slot slot = make_slot(listener ? listener->life_token() : nullptr, Handler(std::forward<F>(handler)));
        slot.one_shot = true;
        return add(std::move(slot));
    }

    // A member handler, keyed by (listener, method): connecting it twice does nothing.
    template <typename L, typename M>
    ConnectionId connect(L* listener, M L::*method) {
        Key key = make_key(listener, method);
        if (find(key) != nullptr) return 0;
        Slot slot = make_slot(listener->life_token(),
                              [listener, method](Args... args) { (listener->*method)(std::forward<Args>(args)...); });
        slot.key = key;
        slot.keyed = true;
        return add(std::move(slot));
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
            // A one-shot slot goes first, so an emission from inside its handler skips it.
            if (slot.one_shot) remove(slot);
            slot.handler(args...);
        }
        if (--depth_ == 0) settle();
    }

    // Drops every task awaiting this signal: it will not come for them (a killed tween).
    void drop_awaiters() {
        std::vector<TaskOwner> owners;
        for (auto* list : {&slots_, &pending_}) {
            for (Slot& slot : *list) {
                if (slot.awaiter && live(slot)) {
                    owners.push_back(slot.owner);
                    remove(slot);
                }
            }
        }
        for (const TaskOwner& owner : owners) owner.drop();
    }

    size_t connection_count() const {
        size_t n = 0;
        for (auto* list : {&slots_, &pending_}) {
            for (const Slot& slot : *list) n += live(slot) ? 1 : 0;
        }
        return n;
    }

    // `co_await signal;` resumes the waiting task from inside the next emission.
    class Awaiter : public Lifetime {
    public:
        explicit Awaiter(Signal& signal) : signal_(signal) {}
        bool await_ready() const { return false; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) {
            TaskOwner owner = handle.promise().owner;
            Slot slot = signal_.make_slot(life_token(), [this, owner, handle](Args...) mutable {
                end_life();
                owner.resume(handle);
            });
            slot.one_shot = true;
            slot.awaiter = true;
            slot.owner = owner;
            signal_.add(std::move(slot));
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
        bool one_shot = false;
        // A task's await: dropped when the signal cannot come.
        bool awaiter = false;
        TaskOwner owner;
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

    Slot make_slot(std::shared_ptr<LifeToken> listener, Handler handler) {
        Slot slot;
        slot.listener = std::move(listener);
        slot.handler = std::move(handler);
        slot.id = ++next_id_;
        return slot;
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
