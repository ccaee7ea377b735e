/*
 * Opens fonts, measures text and draws it into images. open_face records a font file and returns
 * its index, which callers put into a FontKey. The other calls pass their key to get(), which
 * opens the font on first use and caches it for the engine's lifetime. Failures come back as -1,
 * zero or empty values. The lists are plain vectors without locks, so calls must not overlap
 * between threads.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/text_engine.hpp"

namespace qv {
namespace {

// SDL_ttf fonts by file, size and outline; shaping by HarfBuzz inside SDL_ttf.
class SdlTextEngine final : public TextEngine {
public:
    // If SDL_ttf cannot start, open_face accepts no file, so there is no valid face index and
    // get() returns null.
    SdlTextEngine() { ready_ = TTF_WasInit() > 0 || TTF_Init() == 0; }

    ~SdlTextEngine() override {
        for (Sized& sized : fonts_) TTF_CloseFont(sized.font);
        // Others may still use SDL_ttf; closing it is left to the end of the program.
    }

    // A path already known returns its first index and keeps the script it was first opened with.
    int open_face(const std::string& path, std::string_view script) override {
        for (size_t i = 0; i < faces_.size(); ++i) {
            if (faces_[i].path == path) return static_cast<int>(i);
        }
        if (!ready_) return -1;
        // Checked once by opening it, so a missing file is known before any drawing.
        TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
        if (!probe) {
            std::fprintf(stderr, "Font %s: %s\n", path.c_str(), TTF_GetError());
            return -1;
        }
        TTF_CloseFont(probe);
        faces_.push_back(Face{path, std::string(script)});
        return static_cast<int>(faces_.size() - 1);
    }

    FontMetrics metrics(const FontKey& key) override {
        TTF_Font* font = get(key);
        if (!font) return {};
        // SDL_ttf gives the descent as a negative number below the baseline; -4 is returned as 4.
        return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                static_cast<float>(TTF_FontLineSkip(font))};
    }

    float measure(const FontKey& key, std::string_view text) override {
        // The outline is forced to 0, so outlined and plain text measure the same and their
        // layouts agree.
        TTF_Font* font = get(FontKey{key.face, key.size, 0});
        if (!font || text.empty()) return 0.0f;
        int w = 0, h = 0;
        // A string_view need not end in a zero byte, which SDL_ttf's C strings require.
        std::string copy(text);
        TTF_SizeUTF8(font, copy.c_str(), &w, &h);
        return static_cast<float>(w);
    }

    bool has_glyph(const FontKey& key, char32_t codepoint) override {
        TTF_Font* font = get(FontKey{key.face, key.size, 0});
        return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
    }

    Image render(const FontKey& key, std::string_view text) override {
        TTF_Font* font = get(key);
        if (!font || text.empty()) return {};
        std::string copy(text);
        // White keeps the shape in the alpha channel, so multiplying by a tint gives exactly that
        // tint.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return {};
        Image image(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        // Rows are copied one at a time because the surface and the image may pad their rows
        // differently.
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            std::copy(row, row + rgba->w * 4, image.data() + static_cast<size_t>(y) * image.pitch());
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }

private:
    struct Face {
        std::string path;
        std::string script;
    };
    struct Sized {
        FontKey key;
        TTF_Font* font;
    };

    TTF_Font* get(const FontKey& key) {
        for (const Sized& sized : fonts_) {
            if (sized.key == key) return sized.font;
        }
        // Stops the -1 of a failed open_face, and sizes that no font can have, before `faces_` is
        // indexed.
        if (key.face < 0 || static_cast<size_t>(key.face) >= faces_.size() || key.size <= 0) return nullptr;
        const Face& face = faces_[key.face];
        TTF_Font* font = TTF_OpenFont(face.path.c_str(), key.size);
        // A failure is not cached, so the next call with this key tries the file again.
        if (!font) return nullptr;
        // Script, hinting and outline are settings of the open font. They are made once, before it
        // is cached, and hold for each later use of the key.
        if (!face.script.empty()) TTF_SetFontScriptName(font, face.script.c_str());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (key.outline > 0) TTF_SetFontOutline(font, key.outline);
        fonts_.push_back(Sized{key, font});
        return font;
    }

    // Faces are only appended, so an index once returned stays valid.
    std::vector<Face> faces_;
    std::vector<Sized> fonts_;
    bool ready_ = false;
};

}  // namespace

TextEngine& text_engine() {
    static SdlTextEngine engine;
    return engine;
}

}  // namespace qv
