#include "support/room_harness.hpp"

#include "content/catalog.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/input/input.hpp"
#include "support/test_assets.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"

namespace qv::test {

RoomHarness::RoomHarness() : services_(data_.path()), clock_(10'000) {
    harness_.follow_with(clock_);
    register_catalog(assets());
    TranslationServer::instance().load_directory(asset_directory() / "translations");
    services_.attach(harness_.tree());
    services_.game().state_persisted.connect(&taps_, [this](bool save_seed) {
        SaveEntry entry{save_seed, services_.game().state};
        if (Battlefield* room = battlefield_.get()) {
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
    set_room_music_hook({});
    if (Battlefield* room = battlefield_.get()) {
        auto freed = harness_.root().remove_child(room);
    }
}

GameState& RoomHarness::state() { return services_.game().state; }

void RoomHarness::new_run(std::vector<PlayerState> players, const std::function<void(GameState&)>& shape) {
    services_.game().start_new_run(std::move(players));
    if (shape) shape(state());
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

std::vector<Enemy*> RoomHarness::enemies_in_arena() {
    std::vector<Enemy*> found;
    if (Battlefield* room = battlefield_.get()) {
        for (const WeakRef<Enemy>& entry : room->enemies) {
            Enemy* enemy = entry.get();
            if (enemy && enemy->is_inside_tree() && enemy->hit_points > 0) found.push_back(enemy);
        }
    }
    return found;
}

void RoomHarness::kill(Enemy& enemy) { enemy.hurt({.damage = 100'000'000}); }

void RoomHarness::kill_all_in_arena() {
    for (Enemy* enemy : enemies_in_arena()) kill(*enemy);
    step(0.5);
}

void RoomHarness::press_key(Key key) { tree().system<Input>().handle_key(key, true); }

void RoomHarness::release_key(Key key) { tree().system<Input>().handle_key(key, false); }

}  // namespace qv::test
