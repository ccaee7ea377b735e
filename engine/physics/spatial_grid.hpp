#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

// A uniform grid of square cells over an unbounded plane. Each cell lists the ids whose boxes
// touch it; ids spanning very many cells sit in one list every query reads. Cells near the
// origin (where arenas are) sit in a flat array; farther ones are hashed.
class SpatialGrid {
public:
    static constexpr float CELL_SIZE = 64.0f;

    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        bool operator==(const CellRange&) const = default;
    };

    // The cells a box touches; empty for a box that is not finite.
    static CellRange range_of(const Rect2& box);

    void insert(uint32_t id, const CellRange& range);
    void remove(uint32_t id, const CellRange& range);

    // Every id listed in the cells of `range` (an id may come more than once).
    template <typename F>
    void visit(const CellRange& range, F&& visitor) const {
        if (range.empty()) {
            visit_big(visitor);
        } else if (is_big(range)) {
            visit_big(visitor);
            visit_all(visitor);
        } else {
            visit_cells(range, visitor);
        }
    }

    // `visit` for a range known to be small and not empty.
    template <typename F>
    void visit_cells(const CellRange& range, F&& visitor) const {
        visit_big(visitor);
        for (int y = range.y0; y <= range.y1; ++y) {
            for (int x = range.x0; x <= range.x1; ++x) {
                if (const std::vector<uint32_t>* cell = find(x, y)) {
                    for (uint32_t id : *cell) visitor(id);
                }
            }
        }
    }

    static bool is_big(const CellRange& range) {
        return (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.y1) - range.y0 + 1) >
               MAX_CELLS_PER_RANGE;
    }

    // The ids in the cells a segment crosses.
    template <typename F>
    void visit_segment(Vec2 from, Vec2 to, F&& visitor) const {
        visit_big(visitor);
        CellRange range = range_of(Rect2::from_corners(from, to));
        if (range.empty()) return;
        if (is_big(range)) {
            visit_all(visitor);
            return;
        }
        for (int y = range.y0; y <= range.y1; ++y) {
            for (int x = range.x0; x <= range.x1; ++x) {
                if (!segment_touches_cell(from, to, x, y)) continue;
                if (const std::vector<uint32_t>* cell = find(x, y)) {
                    for (uint32_t id : *cell) visitor(id);
                }
            }
        }
    }

    bool is_empty() const { return count_ == 0; }

private:
    // Past this many cells an id (or a query) is cheaper as one list than cell by cell.
    static constexpr int64_t MAX_CELLS_PER_RANGE = 256;

    template <typename F>
    void visit_big(F& visitor) const {
        for (uint32_t id : big_) visitor(id);
    }
    static bool segment_touches_cell(Vec2 from, Vec2 to, int x, int y);
    static uint64_t key_of(int x, int y);

    template <typename F>
    void visit_all(F& visitor) const {
        for (const auto& cell : dense_) {
            for (uint32_t id : cell) visitor(id);
        }
        for (const auto& cell : cells_) {
            for (uint32_t id : cell) visitor(id);
        }
    }

    static constexpr int DENSE_ORIGIN = -16;
    static constexpr int DENSE_SIDE = 64;

    static bool in_dense(int x, int y) {
        return static_cast<unsigned>(x - DENSE_ORIGIN) < static_cast<unsigned>(DENSE_SIDE) &&
               static_cast<unsigned>(y - DENSE_ORIGIN) < static_cast<unsigned>(DENSE_SIDE);
    }
    const std::vector<uint32_t>* find(int x, int y) const {
        if (in_dense(x, y)) {
            if (dense_.empty()) return nullptr;
            return &dense_[static_cast<size_t>((y - DENSE_ORIGIN) * DENSE_SIDE + (x - DENSE_ORIGIN))];
        }
        return find_hashed(x, y);
    }
    const std::vector<uint32_t>* find_hashed(int x, int y) const;
    std::vector<uint32_t>* find(int x, int y) {
        return const_cast<std::vector<uint32_t>*>(static_cast<const SpatialGrid&>(*this).find(x, y));
    }
    std::vector<uint32_t>& find_or_add(int x, int y);
    void grow_table();

    // Open addressing: keys_[i] names a cell, slots_[i] is 1 + its index in cells_ (0: free).
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> slots_;
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<std::vector<uint32_t>> dense_;
    std::vector<uint32_t> big_;
    size_t count_ = 0;
};

}  // namespace qv
