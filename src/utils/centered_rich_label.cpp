/*
 * Shows one translated text as centred markup, its first line styled apart from the second. The
 * text is kept untranslated, and each refresh translates it, splits it and builds the markup anew.
 * Setting the text, entering a tree and a change of locale all lead to that refresh.
 */
#include "utils/centered_rich_label.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/rich_label.hpp"

namespace qv {

namespace {

// Returns at least one line: an empty text gives one empty line, and "a\n" gives "a" and an empty
// line.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::string markup(const std::string& translated, bool small_second_line) {
    std::vector<std::string> lines = split_lines(translated);
    std::string body;
    // A single line has no description to stand out from, so it gets no gold colour. The other
    // branches can read lines[1] because there are at least two lines.
    if (lines.size() == 1) {
        body = small_second_line ? format("[font_size=24]%s[/font_size]", lines[0]) : lines[0];
    } else if (small_second_line) {
        body = format("[font_size=24]%s[/font_size]\n[font_size=18]%s[/font_size]", lines[0], lines[1]);
    } else {
        body = format("[color=efd36b]%s[/color]\n%s", lines[0], lines[1]);
    }
    return format("[center]%s[/center]", body);
}

}  // namespace

CenteredRichLabel::CenteredRichLabel() {
    auto label = make_node<RichLabel>();
    // The markup is built from the translation here; it is no key of its own.
    label->set_auto_translate(false);
    // The child list owns the label, so only a weak reference is kept.
    label_ = add_child(std::move(label));
    TranslationServer::instance().locale_changed.connect(this, &CenteredRichLabel::refresh_);
}

void CenteredRichLabel::set_text(std::string text) {
    text_ = std::move(text);
    refresh_();
}

void CenteredRichLabel::enter_tree() {
    Control::enter_tree();
    // Picks up a size or a small_second_line that was set after the text but before placement.
    refresh_();
}

void CenteredRichLabel::refresh_() {
    RichLabel* label = label_.get();
    if (!label) return;
    label->set_size(get_size());
    label->set_text(markup(tr(text_), small_second_line));
}

}  // namespace qv
