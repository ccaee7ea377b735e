#pragma once

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"

namespace qv {

class Canvas;
class Texture;

// One picture drawn into a box: `source` is in the picture's pixels.
struct TexturedQuad {
    const Texture* texture = nullptr;
    Rect2 dest;
    Rect2 source;
    Color color = Color::WHITE;
    bool flip_h = false;
    bool flip_v = false;
};

// A look of a drawing item, made of drawing modes: colours in the vertices, variants of the
// picture, extra passes. The base draws everything as it is.
class Material {
public:
    virtual ~Material() = default;

    // Draws one picture in this look.
    virtual void draw_quad(Canvas& canvas, const TexturedQuad& quad) const;
    // The colour of plain shapes (rectangles, lines, polygons) in this look.
    virtual Color shape_color(const Color& color) const { return color; }

    // Unshaded items are drawn after the layer's lights, so glows never brighten them.
    bool is_unshaded() const { return unshaded_; }
    void set_unshaded(bool unshaded) { unshaded_ = unshaded; }

private:
    bool unshaded_ = false;
};

}  // namespace qv
