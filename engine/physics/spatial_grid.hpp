#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

// A uniform grid of square cells over an unbounded plane, holding ids with their bounds and
// layers, so that a walk reports each id once and needs no marks:
// - a small id (narrower than half a cell) is listed under the cell of its centre only, and
//   walks widen their range by the largest small half extent to find it;
// - a larger one is listed in every cell it touches and reported only in the first cell where
//   its cells meet the walk's;
// - one spanning very many cells, or reaching past the cells near the origin, sits in one list
//   every walk reads.
// Cells near the origin (where arenas are) sit in one flat array; small ids farther out are hashed.
class SpatialGrid {
public:
    // Chosen by measurement (the side-by-side physics benchmark).
    static constexpr float CELL_SIZE = 32.0f;

    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        bool operator==(const CellRange&) const = default;
    };

    // The cells a box touches; empty for a box that is not finite.
    static CellRange range_of(const Rect2& box) {
        float x0 = box.position.x * INVERSE_CELL;
        float y0 = box.position.y * INVERSE_CELL;
        float x1 = x0 + box.size.x * INVERSE_CELL;
        float y1 = y0 + box.size.y * INVERSE_CELL;
        // Written so that NaN fails too.
        if (!(x0 > -CELL_LIMIT && y0 > -CELL_LIMIT && x1 < CELL_LIMIT && y1 < CELL_LIMIT)) {
            return clamped_range(x0, y0, x1, y1);
        }
        return {floor_to_int(x0), floor_to_int(y0), floor_to_int(x1), floor_to_int(y1)};
    }

    // Files `id` with its bounds, or moves it there; bounds that are not finite file nothing.
    void place(uint32_t id, const Rect2& bounds, uint32_t layers);
    void remove(uint32_t id) {
        if (contains(id)) unfile(id);
    }
    bool contains(uint32_t id) const { return id < entries_.size() && entries_[id].layers != 0; }

    // Every id on one of `layers` filed around `box`, each once, as visitor(id, bounds).
    template <typename F>
    void visit(const Rect2& box, uint32_t layers, F&& visitor);

    // The ids on one of `layers` filed in the cells a segment crosses; an id may come more than once.
    template <typename F>
    void visit_segment(Vec2 from, Vec2 to, uint32_t layers, F&& visitor);

private:
    static constexpr uint32_t NONE = UINT32_MAX;
    static constexpr float INVERSE_CELL = 1.0f / CELL_SIZE;
    // Cell coordinates stay well inside int.
    static constexpr float CELL_LIMIT = static_cast<float>(1 << 28);
    // Past this many cells an id (or a walk) is cheaper as one list than cell by cell.
    static constexpr int64_t MAX_CELLS_PER_RANGE = 256;
    // Past this many rows and columns a segment reads every id.
    static constexpr int64_t MAX_CELLS_PER_SEGMENT = 4096;
    // The flat cells cover 4096 x 4096 pixels from (-1024, -1024).
    static constexpr int DENSE_ORIGIN = static_cast<int>(-1024.0f / CELL_SIZE);
    static constexpr int DENSE_SIDE = static_cast<int>(4096.0f / CELL_SIZE);

    enum class Filing : uint8_t { none, small, large, big };

    // What a walk reads of an id, packed.
    struct Entry {
        Rect2 bounds;
        uint32_t layers = 0;  // 0: not filed
        uint32_t next = NONE;  // small: the next id in its cell
    };
    struct Link {
        CellRange cells;
        uint32_t prev = NONE;  // small: the previous id in its cell, NONE at the head
        Filing filing = Filing::none;
    };
    // A flat cell: its small list, and where its large ids start in large_ids_ (they end where
    // the next cell's start).
    struct Cell {
        uint32_t head = NONE;
        uint32_t large_begin = 0;
    };

    // floor() for values already known to be in int range.
    static int floor_to_int(float value) {
        int whole = static_cast<int>(value);
        return value < static_cast<float>(whole) ? whole - 1 : whole;
    }
    static CellRange clamped_range(float x0, float y0, float x1, float y1);
    static bool is_big(const CellRange& range) {
        return (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.y1) - range.y0 + 1) >
               MAX_CELLS_PER_RANGE;
    }
    static bool in_dense(int x, int y) {
        return static_cast<unsigned>(x - DENSE_ORIGIN) < static_cast<unsigned>(DENSE_SIDE) &&
               static_cast<unsigned>(y - DENSE_ORIGIN) < static_cast<unsigned>(DENSE_SIDE);
    }
    static bool in_dense(const CellRange& range) {
        return in_dense(range.x0, range.y0) && in_dense(range.x1, range.y1);
    }
    static size_t dense_index(int x, int y) {
        return static_cast<size_t>((y - DENSE_ORIGIN) * DENSE_SIDE + (x - DENSE_ORIGIN));
    }
    // The cells of row `y` (within `range`) that a segment grown by `grow` passes.
    static bool segment_in_row(Vec2 from, Vec2 to, int y, float grow, const CellRange& range, int& x0, int& x1);
    static uint64_t key_of(int x, int y);

    // The head of a far cell's small list (NONE when empty), and the slot to change it.
    uint32_t far_head(int x, int y) const;
    uint32_t& head_slot(int x, int y);
    void grow_far_table();

    void link_small(uint32_t id, int x, int y);
    void unlink_small(uint32_t id);
    void unfile(uint32_t id);
    void rebuild_large();

    template <typename F>
    void visit_list(uint32_t head, uint32_t layers, F& visitor) const {
        for (uint32_t id = head; id != NONE; id = entries_[id].next) {
            const Entry& entry = entries_[id];
            if (entry.layers & layers) visitor(id, entry.bounds);
        }
    }
    // The large ids of flat cell (x, y), each only where it first meets `range`.
    template <typename F>
    void visit_large(const Cell* cell, int x, int y, const CellRange& range, uint32_t layers, F& visitor) const {
        for (uint32_t k = cell[0].large_begin; k < cell[1].large_begin; ++k) {
            uint32_t id = large_ids_[k];
            const Entry& entry = entries_[id];
            if (!(entry.layers & layers)) continue;
            const CellRange& cells = links_[id].cells;
            if (x != std::max(cells.x0, range.x0) || y != std::max(cells.y0, range.y0)) continue;
            visitor(id, entry.bounds);
        }
    }
    template <typename F>
    void visit_big(uint32_t layers, F& visitor) const {
        for (uint32_t id : big_) {
            if (entries_[id].layers & layers) visitor(id, entries_[id].bounds);
        }
    }
    template <typename F>
    void visit_all(uint32_t layers, F& visitor) const {
        for (uint32_t id = 0; id < entries_.size(); ++id) {
            if (entries_[id].layers & layers) visitor(id, entries_[id].bounds);
        }
    }

    std::vector<Entry> entries_;
    std::vector<Link> links_;
    size_t count_ = 0;

    // DENSE_SIDE x DENSE_SIDE flat cells and one more that closes the last large list; made
    // when the first id is filed.
    std::vector<Cell> cells_;
    // Heads of the small lists of far cells, hashed.
    std::vector<uint64_t> far_keys_;
    std::vector<uint32_t> far_heads_;
    std::vector<uint8_t> far_used_;
    size_t far_count_ = 0;
    // The largest half extent of any small id filed so far (walks widen by it).
    float small_reach_ = 0.0f;

    // Larger ids, listed by cell in large_ids_, relisted before the first walk after one of
    // them changed cells.
    std::vector<uint32_t> large_;
    std::vector<uint32_t> large_ids_;
    std::vector<uint32_t> large_fill_;
    bool large_stale_ = false;

    std::vector<uint32_t> big_;
};

template <typename F>
void SpatialGrid::visit(const Rect2& box, uint32_t layers, F&& visitor) {
    if (count_ == 0) return;
    // Widened for the small ids, by half a pixel more so that rounding cannot lose a centre on
    // its edge; the larger ones are looked up in the same cells.
    Rect2 wide = box.grow(small_reach_ + 0.5f);
    // The common case, kept short: a box within the flat cells, measured from their corner so
    // that truncating floors.
    float fx0 = wide.position.x * INVERSE_CELL - DENSE_ORIGIN;
    float fy0 = wide.position.y * INVERSE_CELL - DENSE_ORIGIN;
    float fx1 = fx0 + wide.size.x * INVERSE_CELL;
    float fy1 = fy0 + wide.size.y * INVERSE_CELL;
    if (fx0 >= 0.0f && fy0 >= 0.0f && fx1 < DENSE_SIDE && fy1 < DENSE_SIDE) {
        CellRange range{static_cast<int>(fx0) + DENSE_ORIGIN, static_cast<int>(fy0) + DENSE_ORIGIN,
                        static_cast<int>(fx1) + DENSE_ORIGIN, static_cast<int>(fy1) + DENSE_ORIGIN};
        if (!is_big(range)) {
            visit_big(layers, visitor);
            if (large_stale_) rebuild_large();
            for (int y = range.y0; y <= range.y1; ++y) {
                const Cell* row = &cells_[dense_index(range.x0, y)];
                for (int x = range.x0; x <= range.x1; ++x, ++row) {
                    visit_list(row->head, layers, visitor);
                    visit_large(row, x, y, range, layers, visitor);
                }
            }
            return;
        }
    }
    CellRange range = range_of(wide);
    if (range.empty()) {
        visit_big(layers, visitor);
        return;
    }
    if (is_big(range)) {
        visit_all(layers, visitor);
        return;
    }
    visit_big(layers, visitor);
    if (large_stale_) rebuild_large();
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            if (!in_dense(x, y)) {
                visit_list(far_head(x, y), layers, visitor);
                continue;
            }
            const Cell* cell = &cells_[dense_index(x, y)];
            visit_list(cell->head, layers, visitor);
            visit_large(cell, x, y, range, layers, visitor);
        }
    }
}

template <typename F>
void SpatialGrid::visit_segment(Vec2 from, Vec2 to, uint32_t layers, F&& visitor) {
    if (count_ == 0) return;
    // Small ids lie within their cell grown by the reach; a pixel more so that a segment along a
    // cell's edge finds both sides.
    float grow = small_reach_ + 1.0f;
    CellRange range = range_of(Rect2::from_corners(from, to).grow(grow));
    if (range.empty()) {
        visit_big(layers, visitor);
        return;
    }
    if (static_cast<int64_t>(range.x1) - range.x0 + range.y1 - range.y0 > MAX_CELLS_PER_SEGMENT) {
        visit_all(layers, visitor);
        return;
    }
    visit_big(layers, visitor);
    if (large_stale_) rebuild_large();
    for (int y = range.y0; y <= range.y1; ++y) {
        int x0, x1;
        if (!segment_in_row(from, to, y, grow, range, x0, x1)) continue;
        for (int x = x0; x <= x1; ++x) {
            if (!in_dense(x, y)) {
                visit_list(far_head(x, y), layers, visitor);
                continue;
            }
            const Cell* cell = &cells_[dense_index(x, y)];
            visit_list(cell->head, layers, visitor);
            for (uint32_t k = cell[0].large_begin; k < cell[1].large_begin; ++k) {
                uint32_t id = large_ids_[k];
                if (entries_[id].layers & layers) visitor(id, entries_[id].bounds);
            }
        }
    }
}

}  // namespace qv
