/*
 * Runs a screen change as a coroutine: cover the old screen, swap it for the new one, then
 * uncover. change_scene checks the request and makes the new screen, and run_change carries it
 * through while busy_ turns further requests away. The layer and cover belong to the tree and are
 * held weakly here. attach must come first, and each target needs a maker.
 */
#include "services/scene_transition.hpp"

#include <utility>

#include "effects/transition_cover.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"

namespace qv {
namespace {

// Holds the cover weakly: the tween may outlive this service by a frame.
std::function<void(double)> coverage_setter(WeakRef<TransitionCover> cover_ref) {
    return [cover_ref](double value) {
        if (TransitionCover* cover = cover_ref.get()) cover->set_coverage(value);
    };
}

}  // namespace

SceneTransition::~SceneTransition() {
    if (CanvasLayer* layer = layer_.get()) layer->queue_free();
}

// A second call does nothing while the layer is alive.
void SceneTransition::attach(SceneTree& tree) {
    if (layer_) return;
    tree_ = &tree;
    auto layer = make_node<CanvasLayer>();
    layer->set_name("SceneTransition");
    layer->set_layer(LAYER);
    // The world is paused during covering, so the layer must keep processing for its animation and
    // waits to go on.
    layer->set_process_mode(ProcessMode::always);
    cover_ = layer->add_child(make_node<TransitionCover>());
    layer_ = tree.root().add_child(std::move(layer));
}

void SceneTransition::set_screen_maker(SceneType type, ScreenMaker maker) {
    makers_[static_cast<size_t>(type)] = std::move(maker);
}

void SceneTransition::change_scene(SceneType target, TransitionType transition) {
    // A request during a change is dropped, not queued.
    if (busy_ || !layer_) return;
    const ScreenMaker& maker = makers_[static_cast<size_t>(target)];
    if (!maker) return;
    // Emitted before the new screen is made, while the old one is still up.
    if (target == SceneType::main_menu && current_type_ == SceneType::battlefield) run_left.emit();
    busy_ = true;
    target_ = target;
    // Made now so that nothing the old screen does meanwhile can change what comes.
    tasks_.start(run_change(target, transition, maker()));
}

double SceneTransition::get_coverage() const {
    const TransitionCover* cover = cover_.get();
    return cover ? cover->get_coverage() : 0.0;
}

std::string_view SceneTransition::covering_animation(TransitionType transition) {
    return ANIMATIONS[static_cast<size_t>(transition)].name;
}

// The slowest transition shares the uncovering of very_slow_dissolve: it covers in 2.0 seconds and
// uncovers in 1.2.
std::string_view SceneTransition::uncovering_animation(TransitionType transition) {
    switch (transition) {
        case TransitionType::very_slow_dissolve:
        case TransitionType::very_very_slow_dissolve:
            return "very_slow_dissolve";
        case TransitionType::slow_dissolve:
            return "slow_dissolve";
        case TransitionType::dissolve:
            break;
    }
    return "dissolve";
}

double SceneTransition::animation_seconds(std::string_view name) {
    for (const Animation& animation : ANIMATIONS) {
        if (animation.name == name) return animation.seconds;
    }
    // An unknown name gets the time of the first row, 0.4 seconds.
    return ANIMATIONS[0].seconds;
}

// Owns the new screen until the tree takes it, so leaving early destroys it.
Task SceneTransition::run_change(SceneType target, TransitionType transition, std::unique_ptr<Node> screen) {
    CanvasLayer* layer = layer_.get();
    if (!layer || !tree_) {
        busy_ = false;
        co_return;
    }
    pause_ = tree_->hold_pause();
    {
        auto cover_tween = tree_->create_tween(layer);
        // Without this the tween would stop under the pause held above, and finished would never
        // come.
        cover_tween->set_pause_mode(Tween::PauseMode::process);
        cover_tween->tween_method(
            cover_.get(), coverage_setter(cover_),
            0.0, 1.0, animation_seconds(covering_animation(transition)));
        co_await cover_tween->finished;
    }
    // With this wait a very_slow_dissolve takes 1.2 + 2.0 + 1.2 = 4.4 seconds in all.
    if (transition == TransitionType::very_slow_dissolve) co_await layer->wait(VERY_SLOW_EXTRA_SECONDS, true);

    // The old screen goes at the end of this frame; the new one starts in a running world.
    tree_->change_scene(std::move(screen));
    current_type_ = target;
    // Muted before the pause is released, so the new screen cannot be heard in between.
    set_sounds_muted(true);
    pause_.release();
    // A task of its own, because sounds return after 0.1 seconds while the shortest uncovering
    // takes 0.4.
    tasks_.start(unmute_sounds_later());

    {
        auto uncover_tween = tree_->create_tween(layer);
        uncover_tween->set_pause_mode(Tween::PauseMode::process);
        uncover_tween->tween_method(
            cover_.get(), coverage_setter(cover_),
            1.0, 0.0, animation_seconds(uncovering_animation(transition)));
        co_await uncover_tween->finished;
    }
    // Cleared only after uncovering, so requests made while the new screen is still appearing are
    // ignored as well.
    busy_ = false;
}

Task SceneTransition::unmute_sounds_later() {
    // With the layer gone there is nothing to wait on, and the sounds are unmuted at once so the
    // bus does not stay silent.
    if (CanvasLayer* layer = layer_.get()) co_await layer->wait(SOUNDS_MUTE_SECONDS, true);
    set_sounds_muted(false);
}

void SceneTransition::set_sounds_muted(bool muted) {
    AudioServer* audio = AudioServer::current();
    // Without an audio server, or without a bus of that name, muting does nothing.
    if (!audio) return;
    int bus = audio->get_bus_index("Sounds");
    if (bus >= 0) audio->set_bus_mute(bus, muted);
}

}  // namespace qv
