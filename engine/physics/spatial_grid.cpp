/*
 * Files ids by their bounds into one of three stores and keeps those ready for walks. place()
 * chooses the store: a linked list under the centre's cell for small ids, runs per flat cell for
 * larger ones, and one plain list for ids that span too many cells or leave the flat area. The
 * entries and links, indexed by id, serve all three, and a link remembers where its id is filed so
 * that it can be taken out again. Changes to large ids only mark the runs stale, so
 * rebuild_large() has to run before a walk reads them.
 */
#include "engine/physics/spatial_grid.hpp"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Narrower than this (half extent) is small: a box filling a cell is listed in the cells it
// touches, so walks widen by less.
constexpr float SMALL_HALF = SpatialGrid::CELL_SIZE * 0.5f;

// Cells of one row differ only in the key's high half, which the table's mask would cut off; the
// shifts fold it into the low bits.
uint64_t mix(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

// Fills the gap with the last id, so the list's order is not kept.
bool drop(std::vector<uint32_t>& list, uint32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    *it = list.back();
    list.pop_back();
    return true;
}

}  // namespace

SpatialGrid::CellRange SpatialGrid::clamped_range(float x0, float y0, float x1, float y1) {
    // The default range is empty, so a box with NaN or infinity touches no cell. Finite values are
    // clamped before the cast, as converting a float beyond int's range is undefined.
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return {};
    x0 = std::clamp(x0, -CELL_LIMIT, CELL_LIMIT);
    y0 = std::clamp(y0, -CELL_LIMIT, CELL_LIMIT);
    x1 = std::clamp(x1, -CELL_LIMIT, CELL_LIMIT);
    y1 = std::clamp(y1, -CELL_LIMIT, CELL_LIMIT);
    return {floor_to_int(x0), floor_to_int(y0), floor_to_int(x1), floor_to_int(y1)};
}

bool SpatialGrid::segment_in_row(Vec2 from, Vec2 to, int y, float grow, const CellRange& range, int& x0, int& x1) {
    // Where the segment is within the row's band, then which columns that spans.
    double lo = y * static_cast<double>(CELL_SIZE) - grow;
    // With grow 10, row 2 has the band 54 to 106: its own 64 to 96, widened on both sides.
    double hi = lo + CELL_SIZE + 2.0 * grow;
    double dy = static_cast<double>(to.y) - from.y;
    double t0 = 0.0, t1 = 1.0;
    // A level segment never crosses the band's edges, and dividing by dy would blow up; it is
    // inside for its whole length or not at all.
    if (std::abs(dy) < 1e-12) {
        if (from.y < lo || from.y > hi) return false;
    } else {
        double a = (lo - from.y) / dy;
        double b = (hi - from.y) / dy;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    double dx = static_cast<double>(to.x) - from.x;
    double xa = from.x + dx * t0;
    double xb = from.x + dx * t1;
    if (xa > xb) std::swap(xa, xb);
    // Clamped as a double so the cast cannot overflow, but to one column past the range on each
    // side, so a span wholly outside still fails: for range 0 to 3, columns 5 to 6 become x0 = 4
    // and x1 = 3.
    auto column = [&](double x) {
        return static_cast<int>(std::clamp(std::floor(x / CELL_SIZE), range.x0 - 1.0, range.x1 + 1.0));
    };
    x0 = std::max(range.x0, column(xa - grow));
    x1 = std::min(range.x1, column(xb + grow));
    return x0 <= x1;
}

// Going through uint32_t keeps a negative y from sign-extending over x's half.
uint64_t SpatialGrid::key_of(int x, int y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

// --- Small ids: one list per cell ---

uint32_t SpatialGrid::far_head(int x, int y) const {
    if (far_keys_.empty()) return NONE;
    uint64_t key = key_of(x, y);
    size_t mask = far_keys_.size() - 1;
    // The probe ends because head_slot() keeps at least half the slots free. The mask needs a
    // power-of-two size.
    for (size_t i = mix(key) & mask; far_used_[i]; i = (i + 1) & mask) {
        if (far_keys_[i] == key) return far_heads_[i];
    }
    return NONE;
}

// The reference holds only until the far table next grows, so use it at once.
uint32_t& SpatialGrid::head_slot(int x, int y) {
    if (in_dense(x, y)) return cells_[dense_index(x, y)].head;
    // Grows before the slot is worked out, since growth changes the mask: the 33rd far cell turns
    // 64 slots into 128.
    if ((far_count_ + 1) * 2 > far_keys_.size()) grow_far_table();
    uint64_t key = key_of(x, y);
    size_t mask = far_keys_.size() - 1;
    size_t i = mix(key) & mask;
    for (; far_used_[i]; i = (i + 1) & mask) {
        if (far_keys_[i] == key) return far_heads_[i];
    }
    // Cells once used stay in the table (empty), as arenas come back to the same places.
    far_used_[i] = 1;
    far_keys_[i] = key;
    far_heads_[i] = NONE;
    ++far_count_;
    return far_heads_[i];
}

void SpatialGrid::grow_far_table() {
    size_t size = far_keys_.empty() ? 64 : far_keys_.size() * 2;
    std::vector<uint64_t> old_keys = std::move(far_keys_);
    std::vector<uint32_t> old_heads = std::move(far_heads_);
    std::vector<uint8_t> old_used = std::move(far_used_);
    far_keys_.assign(size, 0);
    far_heads_.assign(size, NONE);
    far_used_.assign(size, 0);
    size_t mask = size - 1;
    for (size_t j = 0; j < old_keys.size(); ++j) {
        if (!old_used[j]) continue;
        // Slots depend on the table's size, so each key is probed anew; keys are distinct, so only
        // a free slot is sought.
        size_t i = mix(old_keys[j]) & mask;
        while (far_used_[i]) i = (i + 1) & mask;
        far_used_[i] = 1;
        far_keys_[i] = old_keys[j];
        far_heads_[i] = old_heads[j];
    }
}

// Pushes the id at the head of the cell's list. The cell is recorded in the link because
// unlink_small() needs it to find the head again.
void SpatialGrid::link_small(uint32_t id, int x, int y) {
    uint32_t& head = head_slot(x, y);
    entries_[id].next = head;
    links_[id].prev = NONE;
    links_[id].cells = {x, y, x, y};
    if (head != NONE) links_[head].prev = id;
    head = id;
}

void SpatialGrid::unlink_small(uint32_t id) {
    Link& link = links_[id];
    uint32_t next = entries_[id].next;
    if (link.prev != NONE) {
        entries_[link.prev].next = next;
    } else {
        head_slot(link.cells.x0, link.cells.y0) = next;
    }
    if (next != NONE) links_[next].prev = link.prev;
    entries_[id].next = NONE;
    link.prev = NONE;
}

// --- Larger ids: listed by flat cell ---

void SpatialGrid::rebuild_large() {
    large_stale_ = false;
    // A counting sort: first each cell's count (kept one cell ahead), then where it begins.
    for (Cell& cell : cells_) cell.large_begin = 0;
    // Ids in large_ lie wholly within the flat cells, so the index one ahead reaches at most the
    // extra closing cell.
    for (uint32_t id : large_) {
        const CellRange& cells = links_[id].cells;
        for (int y = cells.y0; y <= cells.y1; ++y) {
            for (int x = cells.x0; x <= cells.x1; ++x) ++cells_[dense_index(x, y) + 1].large_begin;
        }
    }
    // Two ids in the first cell and one in the second give starts 0, 2, 3.
    for (size_t c = 1; c < cells_.size(); ++c) cells_[c].large_begin += cells_[c - 1].large_begin;
    large_ids_.resize(cells_.back().large_begin);
    // Filling advances a copy of the starts, as walks still need large_begin unchanged.
    large_fill_.resize(cells_.size());
    for (size_t c = 0; c < cells_.size(); ++c) large_fill_[c] = cells_[c].large_begin;
    for (uint32_t id : large_) {
        const CellRange& cells = links_[id].cells;
        for (int y = cells.y0; y <= cells.y1; ++y) {
            for (int x = cells.x0; x <= cells.x1; ++x) large_ids_[large_fill_[dense_index(x, y)]++] = id;
        }
    }
}

// --- Filing ---

void SpatialGrid::place(uint32_t id, const Rect2& bounds, uint32_t layers) {
    CellRange cells = range_of(bounds);
    // Zero layers marks an entry as not filed, so filing with none amounts to removal.
    if (cells.empty() || layers == 0) {
        remove(id);
        return;
    }
    if (id >= entries_.size()) {
        entries_.resize(static_cast<size_t>(id) + 1);
        links_.resize(static_cast<size_t>(id) + 1);
    }
    if (cells_.empty()) cells_.resize(static_cast<size_t>(DENSE_SIDE) * DENSE_SIDE + 1);
    Vec2 half = bounds.size * 0.5;
    Filing filing = Filing::small;
    CellRange centre;
    // Both half extents must be under 16: a 20 x 20 box is small, a 32 x 4 one is not.
    if (half.x < SMALL_HALF && half.y < SMALL_HALF) {
        centre = range_of(Rect2{bounds.position + half, Vec2{}});
    } else {
        filing = is_big(cells) || !in_dense(cells) ? Filing::big : Filing::large;
    }
    Entry& entry = entries_[id];
    Link& link = links_[id];
    // A new id has Filing::none and comes this way too. unfile() lowers count_ only for an id that
    // was filed, so the increment balances in both cases.
    if (link.filing != filing) {
        unfile(id);
        ++count_;
        link.filing = filing;
        switch (filing) {
            case Filing::small: link_small(id, centre.x0, centre.y0); break;
            case Filing::large:
                large_.push_back(id);
                large_stale_ = true;
                break;
            case Filing::big: big_.push_back(id); break;
            case Filing::none: break;
        }
    } else if (filing == Filing::small) {
        if (centre.x0 != link.cells.x0 || centre.y0 != link.cells.y0) {
            unlink_small(id);
            link_small(id, centre.x0, centre.y0);
        }
    } else if (filing == Filing::large && cells != link.cells) {
        large_stale_ = true;
    }
    if (filing == Filing::small) {
        // Grows but never shrinks here; if it fell below a filed id's half extent, walks could
        // miss that id.
        small_reach_ = std::max(small_reach_, std::max(half.x, half.y));
    } else {
        // Small ids keep the centre's cell set by link_small(); the touched cells would send
        // unlink_small() to the wrong head.
        link.cells = cells;
    }
    entry.bounds = bounds;
    entry.layers = layers;
}

// The id must leave its list before the link is reset, as unlinking reads the old cell. Clearing
// the layers is what makes contains() and visit_all() pass over it.
void SpatialGrid::unfile(uint32_t id) {
    Link& link = links_[id];
    switch (link.filing) {
        case Filing::none: return;
        case Filing::small: unlink_small(id); break;
        case Filing::large:
            drop(large_, id);
            large_stale_ = true;
            break;
        case Filing::big: drop(big_, id); break;
    }
    link.filing = Filing::none;
    link.cells = {};
    entries_[id].layers = 0;
    --count_;
}

}  // namespace qv
