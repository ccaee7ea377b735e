/*
 * Turns bracket markup into styled runs and links, then measures, scrolls, draws and hit-tests the
 * resulting layout. Setters mark it dirty, and `refresh()` rebuilds layout and links together,
 * because a run's `link` is an index into `links_`. Scrolling works in whole lines: `draw()` and
 * `link_at()` use the same first line and visible count, so both cover the same range. A press
 * goes from `input()` through `click_at()` to `meta_clicked`.
 */
#include "engine/render/rich_label.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/i18n/translation_server.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {
namespace {

enum class Tag { center, color, font_size, url };

// An open tag and the style in force before it, which closing it brings back.
struct Open {
    Tag tag;
    TextStyle previous;
};

// Reads the markup into styled text; the links' addresses go to `links`.
void parse_markup(std::string_view text, const TextStyle& base, TextLayout& layout, std::vector<std::string>& links) {
    TextStyle style = base;
    std::vector<Open> open;
    size_t i = 0;
    std::string plain;
    auto emit = [&]() {
        layout.add_text(plain, style);
        plain.clear();
    };
    while (i < text.size()) {
        if (text[i] != '[') {
            plain += text[i++];
            continue;
        }
        size_t close = text.find(']', i);
        if (close == std::string_view::npos) {
            plain += text.substr(i);
            break;
        }
        std::string_view inside = text.substr(i + 1, close - i - 1);
        bool closing = !inside.empty() && inside.front() == '/';
        std::string_view body = closing ? inside.substr(1) : inside;
        size_t eq = body.find('=');
        std::string_view name = body.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
        std::optional<Tag> tag;
        if (name == "center") tag = Tag::center;
        else if (name == "color") tag = Tag::color;
        else if (name == "font_size") tag = Tag::font_size;
        else if (name == "url") tag = Tag::url;

        TextStyle next = style;
        bool understood = tag.has_value();
        if (understood && closing) {
            // Closes the innermost open tag of its kind, and whatever was opened inside it.
            auto found = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.tag == *tag; });
            understood = found != open.rend();
            if (understood) {
                // Closing a colour with a link opened inside it goes back to the style before the
                // colour, so the link ends too.
                next = found->previous;
                // `std::next(found).base()` is the forward iterator to the found tag itself;
                // `found.base()` would point after it and leave the tag open.
                open.erase(std::next(found).base(), open.end());
            }
        } else if (understood) {
            switch (*tag) {
                case Tag::center:
                    next.centered = true;
                    break;
                case Tag::color: {
                    auto color = Color::parse(value);
                    understood = color.has_value();
                    // A base alpha of 0.5 and a tag alpha of 0.5 give 0.25, so fading the default
                    // colour fades coloured parts too.
                    if (understood) next.color = color->with_alpha(color->a * base.color.a);
                    break;
                }
                case Tag::font_size: {
                    int size = 0;
                    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
                    // The whole value must be a positive number: `12px` and `0` are refused and
                    // the tag is shown as text.
                    understood = error == std::errc() && end == value.data() + value.size() && size > 0;
                    if (understood) next.font_size = size;
                    break;
                }
                case Tag::url:
                    // Copied into `links`, as `value` only looks into the text being parsed.
                    links.emplace_back(value);
                    next.link = static_cast<int>(links.size() - 1);
                    break;
            }
            if (understood) open.push_back(Open{*tag, style});
        }
        if (!understood) {
            // Unknown tags, bad values and closings without an opening are kept as written,
            // brackets included.
            plain += text.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        // The text gathered so far belongs to the old style, so it must go out before the switch.
        emit();
        style = next;
        i = close + 1;
    }
    emit();
}

}  // namespace

void RichLabel::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void RichLabel::set_auto_translate(bool translate) {
    auto_translate_ = translate;
    dirty_ = true;
}

void RichLabel::set_font_size(int size) {
    font_size_ = size > 0 ? size : 1;
    dirty_ = true;
}

void RichLabel::set_default_color(const Color& color) {
    default_color_ = color;
    dirty_ = true;
}

void RichLabel::set_size(Vec2 size) {
    size_ = size;
    dirty_ = true;
}

void RichLabel::enter_tree() {
    Node2D::enter_tree();
    TranslationServer::instance().locale_changed.connect(this, &RichLabel::on_locale_changed);
    dirty_ = true;
}

void RichLabel::refresh() const {
    if (!dirty_) return;
    dirty_ = false;
    layout_.clear();
    links_.clear();
    parse_markup(auto_translate_ ? tr(text_) : text_, TextStyle{font_size_, default_color_, -1, false}, layout_, links_);
    layout_.layout(TranslationServer::instance().get_locale(), size_.x, HorizontalAlignment::left, size_.x);
}

const TextLayout& RichLabel::get_layout() const {
    refresh();
    return layout_;
}

size_t RichLabel::get_line_count() const { return get_layout().lines().size(); }

Vec2 RichLabel::get_content_size() const { return get_layout().size(); }

Rect2 RichLabel::get_global_rect() const {
    Vec2 content = get_content_size();
    Vec2 box{size_.x > 0.0f ? size_.x : content.x, size_.y > 0.0f ? size_.y : content.y};
    const Transform2D& t = get_global_transform();
    Vec2 scale = t.get_scale();
    return Rect2::from_corners(t.origin, t.origin + Vec2{box.x * scale.x, box.y * scale.y});
}

size_t RichLabel::get_total_character_count() const { return get_layout().char_count(); }

void RichLabel::scroll_to_line(size_t line) {
    size_t count = get_line_count();
    // Clamped against the present text only; a later, shorter text can leave `scroll_line_` past
    // the end, which `get_visible_line_count()` and `link_at()` check for.
    scroll_line_ = count == 0 ? 0 : std::min(line, count - 1);
}

size_t RichLabel::get_visible_line_count() const {
    const auto& lines = get_layout().lines();
    if (scroll_line_ >= lines.size()) return 0;
    if (size_.y <= 0.0f) return lines.size() - scroll_line_;
    float top = lines[scroll_line_].top;
    size_t count = 0;
    for (size_t i = scroll_line_; i < lines.size() && lines[i].top + lines[i].height - top <= size_.y + 0.5f; ++i) ++count;
    // A first line taller than the box still counts, so the range is not empty.
    return std::max<size_t>(count, 1);
}

std::optional<std::string> RichLabel::link_at(Vec2 point) const {
    const TextLayout& layout = get_layout();
    const auto& lines = layout.lines();
    if (scroll_line_ >= lines.size()) return std::nullopt;
    size_t end = scroll_line_ + get_visible_line_count();
    float offset = lines[scroll_line_].top;
    for (const TextRun& run : layout.runs()) {
        if (run.link < 0 || run.line < scroll_line_ || run.line >= end) continue;
        const TextLine& line = lines[run.line];
        // `point` is in the label's own coordinates; taking off the first visible line's top puts
        // the lines where scrolling shows them. The box spans the full line height, even for
        // smaller text in a tall line.
        Rect2 box(run.position.x, line.top - offset, run.width, line.height);
        if (box.has_point(point)) return links_[run.link];
    }
    return std::nullopt;
}

bool RichLabel::click_at(Vec2 point) {
    auto link = link_at(point);
    if (!link) return false;
    // `link` holds a copy, so a handler may change the text, and with it `links_`, without
    // spoiling the string it was given.
    meta_clicked.emit(*link);
    return true;
}

void RichLabel::input(const InputEvent& event) {
    bool press = (event.type == InputEvent::Type::mouse_button || event.type == InputEvent::Type::screen_touch) &&
                 event.pressed;
    if (!press || !is_visible_in_tree()) return;
    // Brings `links_` up to date, as the text may have changed since the last draw.
    refresh();
    if (links_.empty()) return;
    if (click_at(to_local(event.position)) && get_tree()) get_tree()->set_input_as_handled();
}

void RichLabel::draw(Canvas& canvas) {
    refresh();
    TextLayout::DrawOptions options;
    options.outline_size = outline_size_;
    options.outline_color = outline_color_;
    options.visible_characters = visible_characters_;
    options.first_line = scroll_line_;
    options.line_count = get_visible_line_count();
    layout_.draw(canvas, {}, options);
}

}  // namespace qv
