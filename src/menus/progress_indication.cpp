/*
 * Shows a run's difficulty, its time and, when set, an ending name on three stacked lines. The
 * constructor builds the labels; update_display() fills them from the game state when the node
 * becomes ready, when the ending name changes or when it is called from outside. Nothing here
 * refreshes it by the frame, so the time stands still between calls.
 */
#include "menus/progress_indication.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "engine/render/unicode_case.hpp"
#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

std::unique_ptr<Label> line(const char* name, float y, int font_size, Color color) {
    auto label = make_node<Label>();
    label->set_name(name);
    // Texts arrive translated or formatted already.
    label->set_auto_translate(false);
    label->set_position({0.0f, y});
    label->set_size({ProgressIndication::WIDTH, ProgressIndication::LINE_HEIGHT});
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_font_size(font_size);
    label->set_font_color(color);
    label->set_outline_size(4);
    return label;
}

}  // namespace

ProgressIndication::ProgressIndication() {
    set_name("ProgressIndication");
    set_size({WIDTH, LINE_HEIGHT * 3.0f});
    // Built at once: the ending name may be set before placement.
    difficulty_label_ = add_child(line("DifficultyLabel", 0.0f, 26, Color(0.78f, 0.8f, 0.9f)));
    time_label_ = add_child(line("TimeLabel", LINE_HEIGHT, 30, Color::WHITE));
    ending_name_label_ = add_child(line("EndingNameLabel", LINE_HEIGHT * 2.0f, 26, Color(1.0f, 0.85f, 0.55f)));
}

void ProgressIndication::ready() {
    Control::ready();
    update_display();
}

void ProgressIndication::set_ending_name(std::string ending_name) {
    ending_name_ = std::move(ending_name);
    update_display();
}

std::string ProgressIndication::format_run_time(int64_t seconds) {
    // A negative time counts as zero; 3725 seconds give 01:02:05.
    seconds = std::max<int64_t>(seconds, 0);
    return format("%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void ProgressIndication::update_display() {
    // set_ending_name() may come before any services exist; the name is kept and shown by a later
    // update.
    if (!Services::current()) return;
    const GameState& state = game().state;
    const int64_t now = static_cast<int64_t>(Clock::ticks_msec());
    // Stored time plus what has passed since the last ticks: 60000 + (8500 - 5000) = 63500 gives
    // 63 seconds. A tick count behind the stored one adds nothing.
    int64_t run_seconds = (state.time_msec + std::max<int64_t>(now - state.last_ticks_msec, 0)) / 1000;
    ending_name_label_->set_text(ending_name_);
    ending_name_label_->set_visible(!ending_name_.empty());
    // With an ending name the time is frozen at the stored value.
    if (!ending_name_.empty()) run_seconds = state.time_msec / 1000;

    std::string category = to_lower(tr("DIFFICULTY_CAT"));
    std::replace(category.begin(), category.end(), '_', ' ');
    difficulty_label_->set_text(format("%s %s", to_title(category), tr(state.get_difficulty_label())));
    time_label_->set_text(format_run_time(run_seconds));
}

}  // namespace qv
