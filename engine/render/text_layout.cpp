/*
 * Turns styled text into positioned runs and draws them. `add_text` collects spans; `layout` cuts
 * them into chunks of one font, places these on lines, joins neighbours into runs and aligns them;
 * `draw` reads the finished runs and lines. Text added later shows only after another `layout`.
 * Characters are counted in code points, in text order, which lets `draw` stop partway through.
 * Widths, metrics and pictures come from the shared text cache.
 */
#include "engine/render/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/utf8.hpp"

namespace qv {
namespace {

// Scripts written without spaces: a line may break between any two of their characters.
bool breaks_anywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x303F) || (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Combining marks and joiners stay with the letter before them.
bool joins_previous(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F) ||
           (cp >= 0x0951 && cp <= 0x0957) || (cp >= 0x0962 && cp <= 0x0963) || cp == 0x200C || cp == 0x200D;
}

}  // namespace

void TextLayout::clear() {
    spans_.clear();
    lines_.clear();
    runs_.clear();
    size_ = {};
    char_count_ = 0;
}

void TextLayout::add_text(std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Joining equal styles keeps a word that arrives in two pieces in one span; in two spans it
    // would be shaped apart and could wrap in the middle.
    if (!spans_.empty() && spans_.back().style.font_size == style.font_size && spans_.back().style.color == style.color &&
        spans_.back().style.link == style.link && spans_.back().style.centered == style.centered) {
        spans_.back().text += text;
        return;
    }
    spans_.push_back(Span{std::string(text), style});
}

void TextLayout::split(std::string_view language, std::vector<Chunk>& chunks) const {
    const std::vector<int>& faces = Fonts::fallback_faces(language);
    int primary = faces.empty() ? -1 : faces.front();
    TextEngine& engine = text_engine();
    for (size_t s = 0; s < spans_.size(); ++s) {
        const Span& span = spans_[s];
        int size = std::max(span.style.font_size, 1);
        std::string_view text = span.text;
        int face = primary;
        char32_t last_cp = 0;
        for (size_t i = 0; i < text.size();) {
            size_t start = i;
            char32_t cp = next_codepoint(text, i);
            std::string_view character = text.substr(start, i - start);
            Chunk::Kind kind = cp == '\n' ? Chunk::newline : (cp == ' ' || cp == '\t' ? Chunk::space : Chunk::word);
            // A combining mark keeps the face of the letter before it, so the two are shaped
            // together. Other word characters take the first face that has the glyph, or the
            // primary one when none has.
            if (kind == Chunk::word && !joins_previous(cp)) {
                face = primary;
                for (int candidate : faces) {
                    if (engine.has_glyph(FontKey{candidate, size, 0}, cp)) {
                        face = candidate;
                        break;
                    }
                }
            }
            // Latin letters of one face gather into one chunk, while two Han characters become
            // two, with a possible line break between them. Each space or newline is a chunk of
            // its own.
            bool extends = !chunks.empty() && chunks.back().span == s && chunks.back().kind == Chunk::word &&
                           kind == Chunk::word && chunks.back().face == face &&
                           (joins_previous(cp) || (!breaks_anywhere(cp) && !breaks_anywhere(last_cp)));
            last_cp = cp;
            if (extends) {
                chunks.back().text += character;
                ++chunks.back().chars;
            } else {
                // A space keeps the font of the word before it, so the two draw as one run.
                int chunk_face = kind == Chunk::word || chunks.empty() || chunks.back().span != s ? face : chunks.back().face;
                chunks.push_back(Chunk{std::string(character), s, chunk_face, 0.0f, 1, kind});
            }
        }
    }
    TextCache& cache = TextCache::shared();
    // Whole chunks are measured, since shaping can make a word narrower or wider than the sum of
    // its letters.
    for (Chunk& chunk : chunks) {
        if (chunk.kind == Chunk::newline) continue;
        chunk.width = cache.measure(FontKey{chunk.face, std::max(spans_[chunk.span].style.font_size, 1), 0}, chunk.text);
    }
}

void TextLayout::layout(std::string_view language, float wrap_width, HorizontalAlignment align, float box_width) {
    lines_.clear();
    runs_.clear();
    char_count_ = 0;
    std::vector<Chunk> chunks;
    split(language, chunks);

    // Chunks placed on lines.
    struct Placed {
        Chunk chunk;
        float x;
        size_t line;
        size_t first_char;
    };
    std::vector<Placed> placed;
    std::vector<int> newline_sizes;  // font size of each line's closing newline, or 0
    size_t line = 0;
    float x = 0.0f;
    bool line_has_word = false;
    // Spaces wait here until the next word shows whether they are drawn before it or swallowed by
    // a line break.
    float pending_space = 0.0f;
    std::vector<Chunk> pending_spaces;
    size_t char_index = 0;
    newline_sizes.push_back(0);

    auto new_line = [&]() {
        ++line;
        x = 0.0f;
        line_has_word = false;
        pending_space = 0.0f;
        pending_spaces.clear();
        newline_sizes.push_back(0);
    };
    auto place = [&](const Chunk& chunk) {
        // `char_index` is read here, so callers advance it only after placing the chunk.
        placed.push_back(Placed{chunk, x, line, char_index});
        x += chunk.width;
        line_has_word = true;
    };
    auto place_word = [&](Chunk word) {
        // With a wrap width of 100, x at 60, a space of 5 and a word of 40 make 105, so the word
        // moves down. A line without a word never wraps here, which avoids an empty line above an
        // overlong word. The spaces are counted before `new_line` clears them.
        if (wrap_width > 0.0f && line_has_word && x + pending_space + word.width > wrap_width) {
            for (const Chunk& space : pending_spaces) char_index += space.chars;  // the break eats them
            new_line();
        }
        for (const Chunk& space : pending_spaces) {
            place(space);
            char_index += space.chars;
        }
        pending_spaces.clear();
        pending_space = 0.0f;
        // With a width of 50, five letters each 20 wide become pieces of 2, 2 and 1 on three
        // lines. A single character is placed whole even when it is wider than the box.
        if (wrap_width > 0.0f && x + word.width > wrap_width && word.chars > 1) {
            // Too long for any line: break it between letters.
            TextCache& cache = TextCache::shared();
            FontKey key{word.face, std::max(spans_[word.span].style.font_size, 1), 0};
            std::string_view text = word.text;
            size_t begin = 0;
            while (begin < text.size()) {
                size_t end = begin, fits = begin;
                size_t count = 0, fits_count = 0;
                while (end < text.size()) {
                    size_t next = end;
                    next_codepoint(text, next);
                    // Marks are taken along with their letter, so this break never parts them.
                    while (next < text.size()) {
                        size_t after = next;
                        if (!joins_previous(next_codepoint(text, after))) break;
                        next = after;
                    }
                    float w = cache.measure(key, text.substr(begin, next - begin));
                    // At least one letter goes on each line, so the loop moves on even when the
                    // width is smaller than a letter.
                    if (x + w > wrap_width && count > 0) break;
                    end = next;
                    ++count;
                    fits = end;
                    // `count` steps by letters with their marks; this counts code points, the unit
                    // of `char_index`.
                    fits_count = codepoint_count(text.substr(begin, end - begin));
                }
                Chunk part = word;
                part.text = std::string(text.substr(begin, fits - begin));
                part.chars = fits_count;
                part.width = cache.measure(key, part.text);
                place(part);
                char_index += part.chars;
                begin = fits;
                if (begin < text.size()) new_line();
            }
            return;
        }
        place(word);
        char_index += word.chars;
    };

    for (const Chunk& chunk : chunks) {
        switch (chunk.kind) {
            case Chunk::newline:
                // Set before `new_line` moves `line` on, as the size belongs to the line being
                // closed.
                newline_sizes[line] = std::max(spans_[chunk.span].style.font_size, 1);
                char_index += chunk.chars;
                new_line();
                break;
            case Chunk::space:
                if (line_has_word) {
                    pending_spaces.push_back(chunk);
                    pending_space += chunk.width;
                } else {
                    char_index += chunk.chars;  // leading spaces after a wrap are not drawn
                }
                break;
            case Chunk::word:
                place_word(chunk);
                break;
        }
    }
    char_count_ = char_index;
    for (const Chunk& space : pending_spaces) char_count_ += space.chars;

    // Merge neighbours of one font and style into runs; measure the lines.
    TextCache& cache = TextCache::shared();
    lines_.resize(line + 1);
    for (const Placed& p : placed) {
        const TextStyle& style = spans_[p.chunk.span].style;
        FontKey key{p.chunk.face, std::max(style.font_size, 1), 0};
        TextRun* last = runs_.empty() ? nullptr : &runs_.back();
        // "Hello", a space and "world" in one style and face become one run of 11 characters,
        // drawn as one picture.
        if (last && last->line == p.line && last->font == key && last->color == style.color &&
            last->link == style.link && last->centered == style.centered && std::abs(last->position.x + last->width - p.x) < 0.01f) {
            last->text += p.chunk.text;
            last->width += p.chunk.width;
            last->char_count += p.chunk.chars;
        } else {
            runs_.push_back(TextRun{p.chunk.text, key, {p.x, 0.0f}, p.chunk.width, style.color, style.link, p.line,
                                    p.first_char, p.chunk.chars, style.centered});
        }
    }
    std::vector<bool> centered(lines_.size(), align == HorizontalAlignment::center);
    std::vector<bool> line_seen(lines_.size(), false);
    for (size_t i = 0; i < runs_.size(); ++i) {
        TextRun& run = runs_[i];
        TextLine& l = lines_[run.line];
        if (!line_seen[run.line]) {
            line_seen[run.line] = true;
            l.first_run = i;
            // The first run of a line decides its centring, which also wins over right alignment
            // below.
            if (run.centered) centered[run.line] = true;
        }
        ++l.run_count;
        const FontMetrics& m = cache.metrics(run.font);
        l.ascent = std::max(l.ascent, m.ascent);
        l.height = std::max(l.height, m.line_height);
        l.width = std::max(l.width, run.position.x + run.width);
    }
    // An empty line is as high as the newline that makes it.
    int default_size = spans_.empty() ? 16 : std::max(spans_.front().style.font_size, 1);
    int primary = Fonts::face_for_language(language);
    float top = 0.0f, widest = 0.0f;
    for (size_t i = 0; i < lines_.size(); ++i) {
        TextLine& l = lines_[i];
        if (l.run_count == 0) {
            // A last line without text has no closing newline and takes the size of the first
            // span, or 16 when there are no spans.
            int size = newline_sizes[i] > 0 ? newline_sizes[i] : default_size;
            const FontMetrics& m = cache.metrics(FontKey{primary, size, 0});
            l.height = m.line_height;
            l.ascent = m.ascent;
            l.first_run = runs_.size();
        }
        l.top = top;
        top += l.height;
        widest = std::max(widest, l.width);
    }
    // Without a box the widest line serves as one: at 200 wide, a line of 120 shifts by 40 when
    // centred and by 80 at the right.
    float box = box_width > 0.0f ? box_width : widest;
    for (TextRun& run : runs_) {
        const TextLine& l = lines_[run.line];
        float shift = 0.0f;
        if (centered[run.line]) shift = (box - l.width) * 0.5f;
        else if (align == HorizontalAlignment::right) shift = box - l.width;
        run.position.x += std::floor(shift);
        // Runs share a baseline: beside an ascent of 20, a run with an ascent of 12 starts 8
        // lower.
        run.position.y = l.top + l.ascent - cache.metrics(run.font).ascent;
    }
    size_ = {widest, top};
}

void TextLayout::draw(Canvas& canvas, Vec2 origin, const DrawOptions& options) const {
    if (options.first_line >= lines_.size()) return;
    TextCache& cache = TextCache::shared();
    float line_offset = lines_[options.first_line].top;
    // The value for "all lines" is tested apart, because adding a first line to it would wrap
    // round to a small number.
    size_t end_line = options.line_count == static_cast<size_t>(-1) ? lines_.size()
                                                                    : std::min(lines_.size(), options.first_line + options.line_count);
    // All outlines are drawn before the letters, so no outline covers a neighbouring letter;
    // without an outline the first pass is skipped.
    for (int pass = options.outline_size > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const TextRun& run : runs_) {
            if (run.line < options.first_line || run.line >= end_line) continue;
            std::string_view text = run.text;
            if (options.visible_characters >= 0) {
                auto visible = static_cast<size_t>(options.visible_characters);
                if (run.first_char >= visible) continue;
                // With 8 visible, a run that starts at 5 and has 10 characters shows its first 3.
                // The cut text is looked up as a run of its own.
                if (run.first_char + run.char_count > visible) text = codepoint_prefix(text, visible - run.first_char);
            }
            FontKey key = run.font;
            if (pass == 0) key.outline = options.outline_size;
            const Texture* picture = cache.get(key, text);
            if (!picture) continue;
            Vec2 at = origin + Vec2{run.position.x, run.position.y - line_offset};
            // The outlined picture is larger by the outline size on every side, so it starts that
            // much further up and left.
            if (pass == 0) at -= Vec2{options.outline_size, options.outline_size};
            // Fading text takes its outline along: an opaque outline on text of alpha 0.5 is drawn
            // at 0.5.
            Color color = pass == 0 ? options.outline_color.with_alpha(options.outline_color.a * run.color.a) : run.color;
            canvas.draw_texture_rect(*picture, Rect2(at.round(), picture->get_size()), color);
        }
    }
}

}  // namespace qv
