#include "battlefield/hud/heart.hpp"

#include "content/pictures/pictures.hpp"

namespace qv {
namespace {

// The heart's picture is drawn at four times the size its overlay height is counted in.
constexpr float UNIT = 4.0f;
constexpr float HEIGHT_UNITS = 12.0f;

}  // namespace

Heart::Heart() {
    set_name("Heart");
    set_texture(pictures().get(PICTURE));
    set_hframes(FRAME_COUNT);
    set_frame(FULL);
    auto overlay = make_node<Sprite>(pictures().get(BLOOD_DRAIN_PICTURE));
    overlay->set_name("BloodDrain");
    overlay->set_region_enabled(true);
    overlay->set_visible(false);
    blood_drain_ = add_child(std::move(overlay));
}

void Heart::set_blood_drain_progression(double progression) {
    if (progression <= 0.0) {
        blood_drain_height_ = 0.0f;
        blood_drain_->set_visible(false);
        return;
    }
    blood_drain_height_ = 4.0f + 8.0f * static_cast<float>(progression > 1.0 ? 1.0 : progression);
    const float shown = blood_drain_height_ * UNIT;
    const float full = HEIGHT_UNITS * UNIT;
    blood_drain_->set_region_rect(Rect2(0.0f, full - shown, SIZE, shown));
    // The drained part rises from the bottom of the heart.
    blood_drain_->set_offset(picture_offset_ + Vec2{0.0f, (full - shown) / 2.0f});
    blood_drain_->set_visible(true);
}

void Heart::set_picture_offset(Vec2 offset) {
    picture_offset_ = offset;
    set_offset(offset);
    blood_drain_->set_offset(offset);
}

bool Heart::is_blood_drain_shown() const { return blood_drain_->is_visible(); }

}  // namespace qv
