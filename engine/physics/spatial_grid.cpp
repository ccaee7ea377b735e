#include "engine/physics/spatial_grid.hpp"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Cell coordinates stay well inside int.
constexpr int CELL_LIMIT = 1 << 28;

constexpr float INVERSE_CELL = 1.0f / SpatialGrid::CELL_SIZE;

// floor() for values already known to be in int range.
int floor_to_int(float value) {
    int whole = static_cast<int>(value);
    return value < static_cast<float>(whole) ? whole - 1 : whole;
}

uint64_t mix(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

}  // namespace

SpatialGrid::CellRange SpatialGrid::range_of(const Rect2& box) {
    constexpr float LIMIT = static_cast<float>(CELL_LIMIT);
    float x0 = box.position.x * INVERSE_CELL;
    float y0 = box.position.y * INVERSE_CELL;
    float x1 = x0 + box.size.x * INVERSE_CELL;
    float y1 = y0 + box.size.y * INVERSE_CELL;
    // Written so that NaN fails too.
    if (!(x0 > -LIMIT && y0 > -LIMIT && x1 < LIMIT && y1 < LIMIT)) {
        if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return {};
        x0 = std::clamp(x0, -LIMIT, LIMIT);
        y0 = std::clamp(y0, -LIMIT, LIMIT);
        x1 = std::clamp(x1, -LIMIT, LIMIT);
        y1 = std::clamp(y1, -LIMIT, LIMIT);
    }
    return {floor_to_int(x0), floor_to_int(y0), floor_to_int(x1), floor_to_int(y1)};
}

bool SpatialGrid::segment_touches_cell(Vec2 from, Vec2 to, int x, int y) {
    // Slab test against the cell, a little larger so a segment along an edge finds both sides.
    constexpr double SLACK = 0.5;
    double lo[2] = {x * static_cast<double>(CELL_SIZE) - SLACK, y * static_cast<double>(CELL_SIZE) - SLACK};
    double hi[2] = {lo[0] + CELL_SIZE + 2 * SLACK, lo[1] + CELL_SIZE + 2 * SLACK};
    double start[2] = {from.x, from.y};
    double delta[2] = {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
    double t0 = 0.0, t1 = 1.0;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(delta[axis]) < 1e-12) {
            if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
            continue;
        }
        double a = (lo[axis] - start[axis]) / delta[axis];
        double b = (hi[axis] - start[axis]) / delta[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

uint64_t SpatialGrid::key_of(int x, int y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

const std::vector<uint32_t>* SpatialGrid::find_hashed(int x, int y) const {
    if (keys_.empty()) return nullptr;
    uint64_t key = key_of(x, y);
    size_t mask = keys_.size() - 1;
    for (size_t i = mix(key) & mask;; i = (i + 1) & mask) {
        if (slots_[i] == 0) return nullptr;
        if (keys_[i] == key) return &cells_[slots_[i] - 1];
    }
}

std::vector<uint32_t>& SpatialGrid::find_or_add(int x, int y) {
    if (in_dense(x, y)) {
        if (dense_.empty()) dense_.resize(static_cast<size_t>(DENSE_SIDE) * DENSE_SIDE);
        return dense_[static_cast<size_t>((y - DENSE_ORIGIN) * DENSE_SIDE + (x - DENSE_ORIGIN))];
    }
    if ((cells_.size() + 1) * 2 > keys_.size()) grow_table();
    uint64_t key = key_of(x, y);
    size_t mask = keys_.size() - 1;
    for (size_t i = mix(key) & mask;; i = (i + 1) & mask) {
        if (slots_[i] == 0) {
            keys_[i] = key;
            cells_.emplace_back();
            slots_[i] = static_cast<uint32_t>(cells_.size());
            return cells_.back();
        }
        if (keys_[i] == key) return cells_[slots_[i] - 1];
    }
}

void SpatialGrid::grow_table() {
    size_t size = keys_.empty() ? 64 : keys_.size() * 2;
    std::vector<uint64_t> old_keys = std::move(keys_);
    std::vector<uint32_t> old_slots = std::move(slots_);
    keys_.assign(size, 0);
    slots_.assign(size, 0);
    size_t mask = size - 1;
    for (size_t j = 0; j < old_keys.size(); ++j) {
        if (old_slots[j] == 0) continue;
        size_t i = mix(old_keys[j]) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        keys_[i] = old_keys[j];
        slots_[i] = old_slots[j];
    }
}

void SpatialGrid::insert(uint32_t id, const CellRange& range) {
    if (range.empty()) return;
    ++count_;
    if (is_big(range)) {
        big_.push_back(id);
        return;
    }
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) find_or_add(x, y).push_back(id);
    }
}

void SpatialGrid::remove(uint32_t id, const CellRange& range) {
    if (range.empty()) return;
    --count_;
    auto drop = [id](std::vector<uint32_t>& list) {
        auto it = std::find(list.begin(), list.end(), id);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (is_big(range)) {
        drop(big_);
        return;
    }
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            if (std::vector<uint32_t>* cell = find(x, y)) drop(*cell);
        }
    }
}

}  // namespace qv
