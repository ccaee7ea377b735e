/*
 * Looks up text pictures, widths and font metrics by a string key and asks the text engine only on
 * a miss. Pictures live in the cache's own atlas and are handed out as raw pointers, not to be
 * kept across `trim`.
 */
#include "engine/render/text_cache.hpp"

#include "engine/render/texture.hpp"

namespace qv {
namespace {
constexpr size_t MAX_PAGES = 8;
constexpr size_t MAX_WIDTHS = 20000;
}  // namespace

TextCache& TextCache::shared() {
    static TextCache cache;
    return cache;
}

std::string TextCache::key_of(const FontKey& font, std::string_view text) {
    std::string key;
    key.reserve(text.size() + 12);
    key += std::to_string(font.face);
    key += ':';
    key += std::to_string(font.size);
    key += ':';
    key += std::to_string(font.outline);
    key += ':';
    // The text comes last, after three numbers, so a colon inside it cannot make two keys alike.
    key += text;
    return key;
}

const Texture* TextCache::get(const FontKey& font, std::string_view text) {
    if (text.empty()) return nullptr;
    std::string key = key_of(font, text);
    auto found = pictures_.find(key);
    if (found != pictures_.end()) return found->second.get();
    Image image = text_engine().render(font, text);
    std::shared_ptr<Texture> picture = image.empty() ? nullptr : atlas_.add(image);
    // Text that gives an empty image is stored as null, so the next call does not render it again.
    return pictures_.emplace(std::move(key), std::move(picture)).first->second.get();
}

float TextCache::measure(const FontKey& font, std::string_view text) {
    if (text.empty()) return 0.0f;
    std::string key = key_of(FontKey{font.face, font.size, 0}, text);
    auto found = widths_.find(key);
    if (found != widths_.end()) return found->second;
    float width = text_engine().measure(font, text);
    widths_.emplace(std::move(key), width);
    return width;
}

// Metrics are never evicted, and `unordered_map` keeps references to its elements valid as it
// grows, so callers may hold the result.
const FontMetrics& TextCache::metrics(const FontKey& font) {
    std::string key = key_of(font, {});
    auto found = metrics_.find(key);
    if (found != metrics_.end()) return found->second;
    return metrics_.emplace(std::move(key), text_engine().metrics(font)).first->second;
}

void TextCache::trim() {
    if (atlas_.page_count() > MAX_PAGES) {
        // Pictures and atlas are emptied together, because the cached textures come from its
        // pages.
        pictures_.clear();
        atlas_.clear();
    }
    if (widths_.size() > MAX_WIDTHS) widths_.clear();
}

}  // namespace qv
