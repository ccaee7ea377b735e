#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text_engine.hpp"
#include "engine/render/texture_atlas.hpp"

namespace qv {

class Texture;

// Shaped runs of text rendered once into an atlas of their own, and their widths. Runs are
// shaped whole (a Devanagari conjunct, a kerned pair), so the cache keeps runs, not letters.
class TextCache {
public:
    static TextCache& shared();

    // The white picture of the run; nullptr for empty or unrenderable text.
    const Texture* get(const FontKey& font, std::string_view text);
    float measure(const FontKey& font, std::string_view text);
    const FontMetrics& metrics(const FontKey& font);

    // At the end of a frame: a cache grown too large starts again (never mid-frame, when
    // pending drawing may still use its pictures).
    void trim();
    size_t size() const { return pictures_.size(); }

private:
    static std::string key_of(const FontKey& font, std::string_view text);

    TextureAtlas atlas_{1024};
    std::unordered_map<std::string, std::shared_ptr<Texture>> pictures_;
    std::unordered_map<std::string, float> widths_;
    std::unordered_map<std::string, FontMetrics> metrics_;
};

}  // namespace qv
