/*
 * Draws a textured quad as a grid of cells and skips those whose threshold lies below the amount.
 * Thresholds depend only on cell coordinates, so the same cells stay gone from frame to frame.
 */
#include "engine/render/dissolve_material.hpp"

#include <cmath>
#include <cstdint>

#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

float DissolveMaterial::cell_threshold(int x, int y) {
    auto h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeping 24 bits and dividing by 2^24 keeps the result below 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void DissolveMaterial::draw_quad(Canvas& canvas, const TexturedQuad& quad) const {
    if (amount_ <= 0.0f) {
        canvas.emit_quad(quad, canvas.get_blend_mode());
        return;
    }
    if (amount_ >= 1.0f) return;
    // Rounding up and then dividing evenly makes the grid fit exactly: 10 pixels at cell size 4
    // give 3 columns of 3.33.
    int columns = std::max(1, static_cast<int>(std::ceil(quad.source.size.x / cell_size_)));
    int rows = std::max(1, static_cast<int>(std::ceil(quad.source.size.y / cell_size_)));
    Vec2 src_cell{quad.source.size.x / columns, quad.source.size.y / rows};
    Vec2 dst_cell{quad.dest.size.x / columns, quad.dest.size.y / rows};
    const Texture& silhouette = quad.texture->get_variant(TextureVariant::silhouette);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            float threshold = cell_threshold(column, row);
            if (threshold < amount_) continue;
            // Flipped pictures keep their cells where they show.
            int sc = quad.flip_h ? columns - 1 - column : column;
            int sr = quad.flip_v ? rows - 1 - row : row;
            // The copy keeps the flip flags, so each cell's own pixels are still mirrored.
            TexturedQuad cell = quad;
            cell.source = Rect2(quad.source.position + Vec2{src_cell.x * sc, src_cell.y * sr}, src_cell);
            cell.dest = Rect2(quad.dest.position + Vec2{dst_cell.x * column, dst_cell.y * row}, dst_cell);
            // With amount 0.5 and edge width 0.08, thresholds from 0.5 up to 0.58 draw as edge and
            // higher ones as picture.
            if (threshold < amount_ + edge_width_) {
                cell.texture = &silhouette;
                cell.color = edge_color_.with_alpha(edge_color_.a * quad.color.a);
            }
            canvas.emit_quad(cell, canvas.get_blend_mode());
        }
    }
}

}  // namespace qv
