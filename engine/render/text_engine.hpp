#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/image.hpp"

namespace qv {

// A font file at a size, with an outline width (0: the glyphs themselves).
struct FontKey {
    int face = 0;
    int size = 16;
    int outline = 0;
    bool operator==(const FontKey&) const = default;
};

struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    // From one baseline to the next.
    float line_height = 0.0f;
};

// Shaping and rasterising of text (SDL_ttf with HarfBuzz behind it).
class TextEngine {
public:
    virtual ~TextEngine() = default;

    // The face of a font file, opened on first use; -1 when it cannot be read. A script tag
    // ("Deva") makes the shaper use that script's rules.
    virtual int open_face(const std::string& path, std::string_view script = {}) = 0;
    virtual FontMetrics metrics(const FontKey& font) = 0;
    // The advance of shaped text.
    virtual float measure(const FontKey& font, std::string_view text) = 0;
    virtual bool has_glyph(const FontKey& font, char32_t codepoint) = 0;
    // White glyphs on transparent, the box as high as the font's line, the baseline at the ascent;
    // an outlined key gives the outline's shape, `outline` pixels larger on every side.
    virtual Image render(const FontKey& font, std::string_view text) = 0;
};

// The program's text engine.
TextEngine& text_engine();

}  // namespace qv
