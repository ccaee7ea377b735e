/*
 * Plays battlefields in a headless tree and logs what they cause. The constructor hooks the logs
 * to the save signal, the event bus and the music hook, so they fill while frames run.
 * enter_room() adds a battlefield straight to the tree, while enter_screen() sends it through
 * SceneTransition to become the current scene; current_battlefield() covers both. Call new_run()
 * before entering a room: it clears the saves, whereas entering clears only the hub and music
 * logs.
 */
#include "support/room_harness.hpp"

#include "content/catalog.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/input/input.hpp"
#include "support/test_assets.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/scene_transition.hpp"

namespace qv::test {

RoomHarness::RoomHarness() : services_(data_.path()), clock_(10'000) {
    harness_.follow_with(clock_);
    register_catalog(assets());
    TranslationServer::instance().load_directory(asset_directory() / "translations");
    services_.attach(harness_.tree());
    services_.scene_transition().set_screen_maker(SceneType::battlefield, [] { return make_node<Battlefield>(); });
    services_.game().state_persisted.connect(&taps_, [this](bool save_seed) {
        // The state is copied, so later play does not change an entry already logged.
        SaveEntry entry{save_seed, services_.game().state};
        // Without a room the three flags below keep their default of false.
        if (Battlefield* room = current_battlefield()) {
            entry.battle_finished = room->is_battle_finished;
            entry.doors_usable = room->doors[0].usable || room->doors[1].usable;
            entry.reward_placed = room->get_reward() != nullptr;
        }
        saves.push_back(std::move(entry));
    });
    EventBus& bus = services_.event_bus();
    bus.battle_end.connect(&taps_, [this] { hub.emplace_back("battle_end"); });
    bus.on_item_unlocked.connect(&taps_, [this] { hub.emplace_back("on_item_unlocked"); });
    bus.enemy_death.connect(&taps_, [this](Vec2, Enemy&) { hub.emplace_back("enemy_death"); });
    bus.update_battlefield_ui.connect(&taps_, [this] { hub.emplace_back("update_battlefield_ui"); });
    set_room_music_hook([this](RoomMusic theme) { music.push_back(theme); });
}

RoomHarness::~RoomHarness() {
    // The hook captures this harness and is not a member of it, so it is withdrawn before the
    // harness goes.
    set_room_music_hook({});
    if (Battlefield* room = current_battlefield()) {
        // The removed node is held by this local and destroyed at the end of the block, while the
        // services and the tree still exist.
        auto freed = harness_.root().remove_child(room);
    }
}

GameState& RoomHarness::state() { return services_.game().state; }

void RoomHarness::new_run(std::vector<PlayerState> players, const std::function<void(GameState&)>& shape) {
    services_.game().start_new_run(std::move(players));
    // Runs after the run has started, so the start cannot overwrite the caller's values.
    if (shape) shape(state());
    // Drops whatever was saved during the setup, so the log begins with the test's own actions.
    saves.clear();
}

Battlefield& RoomHarness::enter_room(const std::function<void(Battlefield&)>& layout) {
    if (Battlefield* old = battlefield_.get()) {
        auto freed = harness_.root().remove_child(old);
    }
    hub.clear();
    music.clear();
    auto room = make_node<Battlefield>();
    if (layout) layout(*room);
    battlefield_ = harness_.add(std::move(room));
    return *battlefield_.get();
}

Battlefield& RoomHarness::enter_screen(const std::function<void(Battlefield&)>& layout) {
    // A room that is the current scene is left for the screen change to replace; only one placed
    // by enter_room() is taken out by hand.
    if (Battlefield* old = battlefield_.get(); old && old != tree().current_scene()) {
        auto freed = harness_.root().remove_child(old);
    }
    // A change still under way is played to its end first, which also keeps its emissions out of
    // the logs cleared below.
    SceneTransition& transition = services_.scene_transition();
    while (transition.is_busy()) frames(1);
    hub.clear();
    music.clear();
    auto room = make_node<Battlefield>();
    if (layout) layout(*room);
    // Taken now because the next move leaves the local pointer null.
    battlefield_ = room.get();
    // This one room comes through the screen change; every later one is made fresh.
    auto prepared = std::make_shared<std::unique_ptr<Node>>(std::move(room));
    // The shared_ptr keeps the lambda copyable, which a captured unique_ptr would not. The node
    // can be handed out once; a second call would return null.
    transition.set_screen_maker(SceneType::battlefield, [prepared] { return std::move(*prepared); });
    transition.change_scene(SceneType::battlefield);
    transition.set_screen_maker(SceneType::battlefield, [] { return make_node<Battlefield>(); });
    while (transition.is_busy()) frames(1);
    return *battlefield_.get();
}

Battlefield* RoomHarness::current_battlefield() {
    // Falls back to the room entered last, which may be gone; the result is then null, and
    // battlefield() must not be called.
    if (auto* screen = dynamic_cast<Battlefield*>(tree().current_scene())) return screen;
    return battlefield_.get();
}

double RoomHarness::seconds_until_screen_changes(double limit) {
    const Node* before = tree().current_scene();
    const double frame = 1.0 / 60.0;
    double spent = 0.0;
    // With the default limit of 10 seconds this gives up after about 600 frames and returns
    // roughly the limit, so a caller can tell a timeout by the value.
    while (tree().current_scene() == before && spent < limit) {
        frames(1);
        spent += frame;
    }
    return spent;
}

void RoomHarness::hold_reset(bool held) {
    if (held) {
        press_key(Key::r);
    } else {
        release_key(Key::r);
    }
}

std::vector<Enemy*> RoomHarness::enemies_in_arena() {
    std::vector<Enemy*> found;
    if (Battlefield* room = current_battlefield()) {
        for (const WeakRef<Enemy>& entry : room->enemies) {
            Enemy* enemy = entry.get();
            // Leaves out entries whose enemy is gone, enemies outside the tree, and those at zero
            // hit points that have not been removed yet.
            if (enemy && enemy->is_inside_tree() && enemy->hit_points > 0) found.push_back(enemy);
        }
    }
    return found;
}

void RoomHarness::kill(Enemy& enemy) { enemy.hurt({.damage = 100'000'000}); }

void RoomHarness::kill_all_in_arena() {
    // The loop runs over a separate list, so deaths that change the room's own list do not disturb
    // it. Enemies that appear during the wait below are not killed.
    for (Enemy* enemy : enemies_in_arena()) kill(*enemy);
    step(0.5);
}

void RoomHarness::press_key(Key key) { tree().system<Input>().handle_key(key, true); }

void RoomHarness::release_key(Key key) { tree().system<Input>().handle_key(key, false); }

}  // namespace qv::test
