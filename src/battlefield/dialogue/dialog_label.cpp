/*
 * Types a text out by moving a visible count over a list of code points. type_out resets the
 * state, the next process call settles the texts that need no typing, and later calls hand the
 * frame time to typing_step. Between frames waiting_seconds holds the time left before the next
 * character.
 */
#include "battlefield/dialogue/dialog_label.hpp"

#include "engine/i18n/translation_server.hpp"

namespace qv {
namespace {

// The lead byte gives the length: "é" starts with 0xC3, so two bytes are taken. A sequence cut off
// at the end is clipped to the bytes that are left.
std::vector<std::string> split_code_points(const std::string& text) {
    std::vector<std::string> points;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (i + length > text.size()) length = text.size() - i;
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

}  // namespace

DialogLabel::DialogLabel() {
    set_name("DialogLabel");
    set_process(true);
}

void DialogLabel::set_is_typing(bool typing) {
    const bool was_typing = is_typing_;
    is_typing_ = typing;
    // Only the change from typing to not typing is signalled, so a repeated false sends nothing.
    if (was_typing && !typing) finished_typing.emit();
}

double DialogLabel::get_visible_ratio() const {
    if (characters_.empty()) return 1.0;
    return static_cast<double>(visible_count_) / static_cast<double>(characters_.size());
}

void DialogLabel::show(long count) {
    visible_count_ = count;
    set_visible_characters(count);
}

void DialogLabel::type_out() {
    // The translated text is split, not the key, so the count matches what is on screen.
    const std::string shown = is_auto_translating() ? TranslationServer::instance().tr(get_text()) : get_text();
    characters_ = split_code_points(shown);
    last_wait_index = -1;
    show(0);
    set_is_typing(true);
    waiting_seconds = 0.0;
    starting_ = true;
}

void DialogLabel::skip_typing() {
    // With nothing left to show, the next process call ends the typing instead.
    if (!is_typing_ || visible_count_ >= get_character_count()) return;
    show(get_character_count());
    set_is_typing(false);
}

void DialogLabel::process(double delta) {
    RichLabel::process(delta);
    if (starting_) {
        // The text is measured one frame after it is set.
        starting_ = false;
        if (characters_.empty()) {
            set_is_typing(false);
            return;
        }
        if (seconds_per_step <= 0.0) {
            show(get_character_count());
            set_is_typing(false);
            return;
        }
    }
    if (!is_typing_) return;
    if (visible_count_ >= get_character_count()) {
        set_is_typing(false);
        return;
    }
    if (waiting_seconds > 0.0) waiting_seconds -= delta;
    if (waiting_seconds <= 0.0) typing_step(delta, waiting_seconds);
}

bool DialogLabel::is_pause_character(const std::string& character) const {
    // find reports an empty string at index 0, so it is ruled out first.
    return !character.empty() && pause_at_characters.find(character) != std::string::npos;
}

void DialogLabel::typing_step(double delta, double spent) {
    // Several characters may come in one long frame; the overshoot carries into the wait.
    while (visible_count_ < get_character_count()) {
        // With "Hi. Yes" and three characters out, the first visit stores 3 and adds 10 * 0.03 =
        // 0.3 seconds. The next visit finds 3 stored and goes on, where without the index it would
        // pause again for good. A full stop at the very end adds no pause, as the loop has ended.
        if (visible_count_ > 0 && is_pause_character(characters_[static_cast<size_t>(visible_count_ - 1)]) &&
            last_wait_index != visible_count_) {
            last_wait_index = visible_count_;
            waiting_seconds += PAUSE_STEPS * seconds_per_step;
            return;
        }
        show(visible_count_ + 1);
        spent += seconds_per_step;
        if (spent > delta) {
            waiting_seconds += spent;
            return;
        }
    }
}

}  // namespace qv
