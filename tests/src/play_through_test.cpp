#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/interactable.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/objects/item_pedestal.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/display.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "game_main.hpp"
#include "main_menu.hpp"
#include "menus/player_selection.hpp"
#include "menus/run_params.hpp"
#include "services/game.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

// Plays as player 1 with the keyboard and mouse: walks with W A S D, aims the mouse at the
// nearest enemy with the button held, and backs away from enemies that come close.
class Bot {
public:
    explicit Bot(test::RoomHarness& room) : room_(room), input_(room.tree().system<Input>()) {}
    ~Bot() { let_go(); }

    Battlefield* arena() const { return dynamic_cast<Battlefield*>(room_.tree().current_scene()); }
    Player* player() const {
        Battlefield* room = arena();
        return room && !room->players.empty() ? room->players[0].get() : nullptr;
    }

    // One frame of walking toward a point; true once there.
    bool walk_toward(Vec2 target, float within) {
        Player* me = player();
        if (!me) return false;
        const Vec2 offset = target - me->get_global_position();
        if (offset.length() <= within) {
            steer({});
            return true;
        }
        steer(offset);
        return false;
    }

    // One frame of the fight; false when no enemy is left standing.
    bool fight() {
        Player* me = player();
        Enemy* target = nearest_enemy();
        if (!me || !target) {
            steer({});
            set_shooting(false, {});
            return false;
        }
        const Vec2 away = me->get_global_position() - target->get_global_position();
        steer(away.length() < 170.0f ? away : Vec2{});
        set_shooting(true, target->get_global_position());
        return true;
    }

    // The player does not use objects by itself yet: standing at one, the bot uses it as the
    // interaction action will.
    void use(Interactable& object) {
        if (Player* me = player()) object.interact(*me);
    }

    void let_go() {
        steer({});
        set_shooting(false, {});
    }

private:
    Enemy* nearest_enemy() const {
        Battlefield* room = arena();
        Player* me = player();
        if (!room || !me) return nullptr;
        Enemy* best = nullptr;
        float best_distance = std::numeric_limits<float>::max();
        for (const WeakRef<Enemy>& entry : room->enemies) {
            Enemy* enemy = entry.get();
            if (!enemy || !enemy->is_inside_tree() || enemy->hit_points <= 0) continue;
            const float distance = (enemy->get_global_position() - me->get_global_position()).length();
            if (distance < best_distance) {
                best = enemy;
                best_distance = distance;
            }
        }
        return best;
    }

    void steer(Vec2 direction) {
        hold(Key::a, direction.x < -4.0f, held_[0]);
        hold(Key::d, direction.x > 4.0f, held_[1]);
        hold(Key::w, direction.y < -4.0f, held_[2]);
        hold(Key::s, direction.y > 4.0f, held_[3]);
    }

    void hold(Key key, bool down, bool& held) {
        if (down == held) return;
        input_.handle_key(key, down);
        held = down;
    }

    void set_shooting(bool shooting, Vec2 world_target) {
        const Vec2 screen = world_canvas_transform(room_.tree(), Display::LOGICAL_SIZE).xform(world_target);
        if (shooting) input_.handle_mouse_motion(screen, {});
        if (shooting != shooting_) input_.handle_mouse_button(MouseButton::left, shooting, screen);
        shooting_ = shooting;
    }

    test::RoomHarness& room_;
    Input& input_;
    bool held_[4] = {false, false, false, false};
    bool shooting_ = false;
};

template <typename T>
void collect(Node& node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    for (const auto& child : node.get_children()) collect(*child, found);
}

// Walks to a door and uses it; true once the next room is there.
bool take_a_door(test::RoomHarness& room, Bot& bot, int64_t next_level) {
    Battlefield* arena = bot.arena();
    if (!arena) return false;
    Door* door = arena->doors[0].node.get();
    if (!door) return false;
    const Vec2 at = door->get_global_position() + Vec2{0.0f, 40.0f};
    for (int frame = 0; frame < 60 * 20 && room.state().level < next_level; ++frame) {
        if (bot.walk_toward(at, 12.0f) && frame % 10 == 0) bot.use(*door);
        room.frames(1);

    }
    bot.let_go();
    room.step(2.0);
    return room.state().level == next_level && bot.arena() && bot.arena() != arena;
}

TEST(PlayThrough, FromTheMainMenuANewPlayerFightsTakesTheRewardAndGoesOn) {
    OS::set_preferred_languages_override({"en"});
    test::RoomHarness room;
    // The sign that lets doors open is read in the start room of a first run.
    room.state().read_messages.emplace_back("SIGN_FLOOR_1_MSG");
    register_screens(room.services().scene_transition());
    open_main_menu(room.tree());
    room.frames(2);
    auto* menu = dynamic_cast<MainMenu*>(room.tree().current_scene());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->get_selected(), MainMenu::SelectedMenu::new_game);
    ASSERT_EQ(room.saves.size(), 1u) << "the language chosen at first start";

    room.press_key(Key::enter);
    room.release_key(Key::enter);
    room.step(1.0);
    ASSERT_NE(dynamic_cast<RunParams*>(room.tree().current_scene()), nullptr) << "the run's parameters first";
    room.press_key(Key::enter);
    room.release_key(Key::enter);
    room.step(1.0);
    auto* selection = dynamic_cast<PlayerSelection*>(room.tree().current_scene());
    ASSERT_NE(selection, nullptr);

    room.saves.clear();
    room.press_key(Key::enter);
    room.release_key(Key::enter);
    room.step(2.0);
    Bot bot(room);
    ASSERT_NE(bot.arena(), nullptr);
    ASSERT_NE(bot.player(), nullptr);
    EXPECT_EQ(room.state().level, 1);
    EXPECT_EQ(room.state().room_type, RoomType::start);
    EXPECT_TRUE(bot.arena()->is_battle_finished) << "the start room has no enemies";

    // The start room's door leads to the first fought room.
    ASSERT_TRUE(take_a_door(room, bot, 2));
    Battlefield* fought = bot.arena();
    ASSERT_FALSE(fought->enemies.empty());
    ASSERT_FALSE(fought->is_battle_finished);

    for (int frame = 0; frame < 60 * 120 && !fought->is_battle_finished; ++frame) {
        bot.fight();
        room.frames(1);
    }
    bot.let_go();
    ASSERT_TRUE(fought->is_battle_finished) << "the bot cleared the room";
    ASSERT_NE(bot.player(), nullptr);
    room.step(1.5);

    // The reward: the nearest pedestal's item.
    std::vector<ItemPedestal*> pedestals;
    collect(*fought, pedestals);
    ASSERT_FALSE(pedestals.empty());
    const size_t items_before = room.state().players[0].item_ids().size();
    ItemPedestal* pedestal = pedestals.front();
    for (int frame = 0; frame < 60 * 20 && room.state().players[0].item_ids().size() == items_before; ++frame) {
        if (bot.walk_toward(pedestal->get_global_position() + Vec2{0.0f, 30.0f}, 10.0f) && frame % 10 == 0) {
            bot.use(*pedestal);
        }
        room.frames(1);
    }
    bot.let_go();
    const std::vector<int64_t> taken = room.state().players[0].item_ids();
    ASSERT_EQ(taken.size(), items_before + 1) << "the reward was taken";

    ASSERT_TRUE(take_a_door(room, bot, 3));

    // The save log: each level's start with its generator, each battle's end without.
    struct Expected {
        bool save_seed;
        int64_t level;
        bool battle_finished;
        bool reward_placed;
        size_t items;
    };
    const Expected expected[] = {
        {true, 1, false, false, 1},  // the run starts
        {false, 1, true, false, 1},  // the start room's battle ends at once
        {true, 2, true, false, 1},   // its door taken
        {false, 2, true, false, 1},  // the fought room cleared, before its reward
        {true, 3, true, true, 2},    // its door taken, the reward held
    };
    ASSERT_EQ(room.saves.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const test::SaveEntry& save = room.saves[i];
        EXPECT_EQ(save.save_seed, expected[i].save_seed) << "save " << i;
        EXPECT_EQ(save.state.level, expected[i].level) << "save " << i;
        ASSERT_EQ(save.state.players.size(), 1u) << "save " << i;
        EXPECT_EQ(save.state.players[0].item_ids().size(), expected[i].items) << "save " << i;
        EXPECT_EQ(save.state.players[0].item_ids().front(), item_id_v<BaseHeroItem>) << "save " << i;
    }
    EXPECT_EQ(room.saves.back().state.players[0].item_ids(), taken);
    OS::reset_overrides();
}

}  // namespace
}  // namespace qv
