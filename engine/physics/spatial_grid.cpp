#include "engine/physics/spatial_grid.hpp"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Past this many cells an id (or a query) is cheaper as one list than cell by cell.
constexpr int64_t MAX_CELLS_PER_RANGE = 256;
// Cell coordinates stay well inside int.
constexpr double CELL_LIMIT = 1 << 28;

constexpr float INVERSE_CELL = 1.0f / SpatialGrid::CELL_SIZE;

int cell_of(float coordinate) {
    float cell = std::clamp(coordinate * INVERSE_CELL, static_cast<float>(-CELL_LIMIT), static_cast<float>(CELL_LIMIT));
    int whole = static_cast<int>(cell);
    return cell < static_cast<float>(whole) ? whole - 1 : whole;
}

uint64_t mix(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

}  // namespace

SpatialGrid::CellRange SpatialGrid::range_of(const Rect2& box) {
    Vec2 lo = box.position;
    Vec2 hi = box.end();
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return {};
    return {cell_of(lo.x), cell_of(lo.y), cell_of(hi.x), cell_of(hi.y)};
}

bool SpatialGrid::is_big(const CellRange& range) {
    int64_t width = static_cast<int64_t>(range.x1) - range.x0 + 1;
    int64_t height = static_cast<int64_t>(range.y1) - range.y0 + 1;
    return width * height > MAX_CELLS_PER_RANGE;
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
