#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

// The holders of the world's pause: the world runs while none is left.
struct PauseHolders {
    std::vector<uint64_t> ids;
    uint64_t next_id = 0;
    // Whether any is left, kept by the holds: the physics pass reads it for every node.
    bool paused = false;
};

// One owned pause of the world; released when dropped.
class PauseHold {
public:
    PauseHold() = default;
    explicit PauseHold(const std::shared_ptr<PauseHolders>& holders) : holders_(holders) {
        id_ = ++holders->next_id;
        holders->ids.push_back(id_);
        holders->paused = true;
    }
    PauseHold(PauseHold&& other) noexcept : holders_(std::move(other.holders_)), id_(other.id_) { other.id_ = 0; }
    PauseHold& operator=(PauseHold&& other) noexcept {
        if (this != &other) {
            release();
            holders_ = std::move(other.holders_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;
    ~PauseHold() { release(); }

    bool is_holding() const {
        auto holders = holders_.lock();
        if (!holders || id_ == 0) return false;
        for (uint64_t id : holders->ids) {
            if (id == id_) return true;
        }
        return false;
    }
    void release() {
        if (auto holders = holders_.lock(); holders && id_ != 0) {
            std::erase(holders->ids, id_);
            holders->paused = !holders->ids.empty();
        }
        id_ = 0;
        holders_.reset();
    }

private:
    std::weak_ptr<PauseHolders> holders_;
    uint64_t id_ = 0;
};

}  // namespace qv
