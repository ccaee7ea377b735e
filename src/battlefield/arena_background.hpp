#pragma once

#include <array>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

// The colours of one floor's rooms.
struct ArenaPalette {
    Color floor;
    Color floor_alt;
    Color grout;
    Color wall;
    Color wall_top;
    Color glow;
};

// The floor and walls of the arena, drawn from the floor's palette; the room variant (1 to 4)
// changes the floor's pattern.
class ArenaBackground : public Node2D {
public:
    static constexpr float WALL_THICKNESS = 60.0f;
    static constexpr float TILE = 40.0f;

    ArenaBackground() { set_name("Background"); }

    // From the background key's numbers: floor 1 to 6, variant 1 to 4.
    void setup(const Rect2& arena_borders, int floor_variant, int room_variant);
    static const ArenaPalette& palette(int floor_variant);
    int get_floor_variant() const { return floor_variant_; }
    int get_room_variant() const { return room_variant_; }
    // Doors open: their arches glow.
    void set_doors_open(bool open) { doors_open_ = open; }

    void draw(Canvas& canvas) override;

private:
    void draw_floor(Canvas& canvas, const ArenaPalette& colours) const;
    void draw_walls(Canvas& canvas, const ArenaPalette& colours) const;

    Rect2 borders_;
    int floor_variant_ = 1;
    int room_variant_ = 1;
    bool doors_open_ = false;
};

}  // namespace qv
