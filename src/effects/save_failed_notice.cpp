/*
 * Keeps one line of text hidden until a save fails, then holds it and fades it out. A single
 * countdown drives this: the failure signal refills it and the frame step drains it. After either
 * change the label's visibility and alpha are worked out afresh from the time left.
 */
#include "effects/save_failed_notice.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

constexpr float LABEL_HEIGHT = 60.0f;
constexpr float BOTTOM_MARGIN = 80.0f;
constexpr int FONT_SIZE = 28;
constexpr int OUTLINE_SIZE = 6;

}  // namespace

SaveFailedNotice::SaveFailedNotice() {
    set_layer(LAYER);
    set_process_mode(ProcessMode::always);
    set_process(true);
}

void SaveFailedNotice::ready() {
    auto label = make_node<Label>(std::string(TEXT_KEY));
    label->set_font_size(FONT_SIZE);
    label->set_font_color(Color::WHITE);
    label->set_outline_color(Color::BLACK);
    label->set_outline_size(OUTLINE_SIZE);
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_size({Display::LOGICAL_SIZE.x, LABEL_HEIGHT});
    label->set_position({0.0f, Display::LOGICAL_SIZE.y - BOTTOM_MARGIN - LABEL_HEIGHT});
    label_ = add_child(std::move(label));
    // The countdown starts at zero, so this hides the line until the first failure.
    update_label_();
    game().save_failed.connect(this, &SaveFailedNotice::on_save_failed);
}

bool SaveFailedNotice::is_showing() const { return remaining_seconds_ > 0.0; }

void SaveFailedNotice::on_save_failed(Game::SaveFailure) {
    // Each failure shows it in full again.
    remaining_seconds_ = HOLD_SECONDS + FADE_SECONDS;
    update_label_();
}

void SaveFailedNotice::process(double delta) {
    if (!is_showing()) return;
    remaining_seconds_ = std::max(remaining_seconds_ - delta, 0.0);
    update_label_();
}

void SaveFailedNotice::update_label_() {
    Label* label = label_.get();
    if (!label) return;
    label->set_visible(is_showing());
    // The clamp keeps the line opaque through the hold: 4.5 seconds left gives 9, cut to 1, while
    // 0.25 left gives 0.5.
    float alpha = static_cast<float>(std::clamp(remaining_seconds_ / FADE_SECONDS, 0.0, 1.0));
    label->set_modulate(Color::WHITE.with_alpha(alpha));
}

}  // namespace qv
