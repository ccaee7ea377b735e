/*
 * Drives the player's picture with two animation players: one keeps a looping body animation
 * going, the other plays the one-shots over it. The blends are plain numbers; setting either one
 * chooses the looping animation again. The tracks address the body by its path from the player, so
 * the tree must be a direct child of the player. Ends of one-shots are passed on through the
 * tree's own signal, which the player's teleport waits for.
 */
#include "entities/player/player_anim_tree.hpp"

#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/scene/canvas_item.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {
namespace {

// Has to match the name of the player's picture node, since every track here is bound to it.
constexpr const char* BODY = "Character";
constexpr double WALK_FRAME_DURATION = 0.12;

// The body sheet: four walking frames; standing shows the first, a dash holds a stride.
std::shared_ptr<Animation> frames_animation(const std::vector<int>& frames, double frame_duration) {
    // The length is the frame time times the number of frames, so the walk lasts 4 * 0.12 = 0.48 s
    // per loop.
    auto animation = std::make_shared<Animation>(frame_duration * static_cast<double>(frames.size()), true);
    animation->add_frame_track(BODY, frames, frame_duration);
    return animation;
}

void set_alpha(Node& node, float alpha) {
    if (auto* item = node.as_canvas_item()) item->set_modulate(Color(1.0f, 1.0f, 1.0f, alpha));
}

// The teleport fades through self_modulate and the blink through modulate, so neither writes over
// the other's value.
void set_self_alpha(Node& node, float alpha) {
    if (auto* item = node.as_canvas_item()) item->set_self_modulate(Color(1.0f, 1.0f, 1.0f, alpha));
}

void set_scale(Node& node, Vec2 scale) {
    if (auto* body = node.as_node2d()) body->set_scale(scale);
}

// Hurt: the body flickers for the length of the protection that follows.
std::shared_ptr<Animation> blink_animation() {
    auto animation = std::make_shared<Animation>(PlayerAnimTree::BLINK_DURATION, false);
    std::vector<Animation::Key<float>> keys;
    // Eight steps of 0.1 s alternate between alpha 0.25 and 1.0, beginning with the faint one:
    // 0.25 at 0.0 s, 1.0 at 0.1 s, 0.25 at 0.2 s. The key added after the loop ends the blink
    // fully opaque.
    for (int i = 0; i < 8; ++i) keys.push_back({i * PlayerAnimTree::BLINK_DURATION / 8.0, i % 2 == 0 ? 0.25f : 1.0f});
    keys.push_back({PlayerAnimTree::BLINK_DURATION, 1.0f});
    animation->add_track<float>(BODY, set_alpha, keys, true);
    return animation;
}

// The body thins into a bright line and vanishes, or comes back the same way.
std::shared_ptr<Animation> teleport_animation(bool leaving) {
    const double d = PlayerAnimTree::TELEPORT_DURATION;
    auto animation = std::make_shared<Animation>(d, false);
    Vec2 shown{1.0f, 1.0f};
    Vec2 thin{0.08f, 1.7f};
    animation->add_track<Vec2>(BODY, set_scale, {{0.0, leaving ? shown : thin}, {d, leaving ? thin : shown}});
    animation->add_track<float>(BODY, set_self_alpha, {{0.0, leaving ? 1.0f : 0.0f}, {d, leaving ? 0.0f : 1.0f}});
    return animation;
}

std::unique_ptr<AnimationPlayer> make_player(const char* name) {
    auto player = make_node<AnimationPlayer>(name);
    // Tracks name the player's parts: the tree sits under the player.
    player->set_root_path("../..");
    return player;
}

}  // namespace

PlayerAnimTree::PlayerAnimTree() : Node("AnimTree") {
    auto base = make_player("Movement");
    base->add_animation("idle", frames_animation({0}, 1.0));
    base->add_animation("walk", frames_animation({0, 1, 2, 3}, WALK_FRAME_DURATION));
    base->add_animation("dash", frames_animation({1}, 1.0));
    base_ = add_child(std::move(base));

    auto one_shots = make_player("OneShots");
    one_shots->add_animation(BLINK, blink_animation());
    one_shots->add_animation(TELEPORT_IN, teleport_animation(false));
    one_shots->add_animation(TELEPORT_OUT, teleport_animation(true));
    // Only the one-shots report their end; the looping animations are not passed on.
    one_shots->animation_finished.connect(this, [this](const std::string& name) { animation_finished.emit(name); });
    one_shots_ = add_child(std::move(one_shots));
    // Needs base_ to be set. Both blends are still 0 here, so the body starts on "idle".
    update_base();
}

void PlayerAnimTree::set_movement_blend(double blend) {
    movement_blend_ = blend;
    update_base();
}

void PlayerAnimTree::set_dash_blend(double blend) {
    dash_blend_ = blend;
    update_base();
}

const std::string& PlayerAnimTree::get_base_animation() const { return base_->get_current_animation(); }

const std::string& PlayerAnimTree::get_one_shot() const { return one_shots_->get_current_animation(); }

// One animation player serves all the one-shots, so firing one cuts short whichever is running.
void PlayerAnimTree::fire_one_shot(const std::string& name) {
    // Starting it again from its beginning, like a one-shot retriggered.
    one_shots_->stop();
    one_shots_->play(name);
}

void PlayerAnimTree::update_base() {
    // The dash wins over walking: with both blends at 1 the result is "dash".
    const char* name = dash_blend_ >= 0.5 ? "dash" : (movement_blend_ >= 0.5 ? "walk" : "idle");
    base_->play(name);
}

}  // namespace qv
