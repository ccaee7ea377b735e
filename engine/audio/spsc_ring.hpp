#pragma once

#include <atomic>
#include <cstddef>

namespace qv {

// A fixed ring between exactly one producer thread and one consumer thread, without locks.
// Capacity must be a power of two; one slot stays empty to tell full from empty.
template <typename T, size_t Capacity>
class SpscRing {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
    // Producer side; false when full.
    bool push(const T& item) {
        size_t tail = tail_.load(std::memory_order_relaxed);
        size_t next = (tail + 1) & MASK;
        if (next == head_.load(std::memory_order_acquire)) return false;
        items_[tail] = item;
        tail_.store(next, std::memory_order_release);
        return true;
    }

    // Consumer side; false when empty.
    bool pop(T& item) {
        size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        item = items_[head];
        head_.store((head + 1) & MASK, std::memory_order_release);
        return true;
    }

    // Either side, as a hint only.
    bool empty() const {
        return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
    }
    static constexpr size_t capacity() { return Capacity - 1; }

private:
    static constexpr size_t MASK = Capacity - 1;
    alignas(64) std::atomic<size_t> head_{0};
    alignas(64) std::atomic<size_t> tail_{0};
    T items_[Capacity];
};

}  // namespace qv
