/*
 * Moves and draws a menu's selection marker: glide_to() hands the node's position to a tween and
 * place_at() sets it directly, both stopping an earlier glide first, while process() advances the
 * clock from which draw() takes its pulse.
 */
#include "menus/menu_selector.hpp"

#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"

namespace qv {
namespace {

const Color BAR(0.35f, 0.55f, 1.0f, 0.22f);
const Color EDGE(0.6f, 0.8f, 1.0f, 0.8f);
const Color DIAMOND(0.85f, 0.95f, 1.0f);

}  // namespace

MenuSelector::MenuSelector(Vec2 size) : size_(size) { set_name("MenuSelector"); }

void MenuSelector::glide_to(Vec2 global_point, double seconds) {
    // Two live tweens would pull the position to different targets.
    if (glide_) glide_->kill();
    SceneTree* tree = get_tree();
    if (!tree || seconds <= 0.0) {
        place_at(global_point);
        return;
    }
    // The tween writes the position relative to the parent, so a global target is converted first;
    // without a Node2D parent the two are taken as equal.
    const Vec2 target = get_parent() && get_parent()->as_node2d() ? get_parent()->as_node2d()->to_local(global_point)
                                                                   : global_point;
    glide_ = tree->create_tween(this);
    glide_->tween_property<Vec2>(
              this, [this] { return get_position(); }, [this](Vec2 at) { set_position(at); }, target, seconds)
        .set_trans(Trans::quad)
        .set_ease(Ease::out);
}

void MenuSelector::place_at(Vec2 global_point) {
    if (glide_) glide_->kill();
    glide_.reset();
    set_global_position(global_point);
}

bool MenuSelector::is_gliding() const { return glide_ && glide_->is_valid(); }

void MenuSelector::process(double delta) {
    Node2D::process(delta);
    time_ += delta;
}

void MenuSelector::draw(Canvas& canvas) {
    const float half_w = size_.x * 0.5f;
    const float half_h = size_.y * 0.5f;
    // Swings between 0.5 and 1.0 times the colour's alpha, once in about 1.57 seconds.
    const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(time_ * 4.0));
    canvas.draw_rect(Rect2(-half_w, -half_h, size_.x, size_.y), BAR.with_alpha(BAR.a * pulse));
    canvas.draw_line({-half_w, half_h}, {half_w, half_h}, EDGE.with_alpha(EDGE.a * pulse), 2.0f);
    for (float side : {-1.0f, 1.0f}) {
        // Centred 14 beyond each end: a 360 wide bar has them at -194 and 194.
        const Vec2 c{side * (half_w + 14.0f), 0.0f};
        canvas.draw_polygon({c + Vec2{0.0f, -9.0f}, c + Vec2{7.0f, 0.0f}, c + Vec2{0.0f, 9.0f}, c + Vec2{-7.0f, 0.0f}},
                            DIAMOND);
    }
}

}  // namespace qv
