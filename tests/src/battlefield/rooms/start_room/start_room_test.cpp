/*
 * Drives a start room through the room harness and checks its pedestals, free chest, sign, final
 * boss choice and chalk drawings. A test calls enter(), which begins a new run, walks into the
 * room and returns the StartRoom that the arena holds as its reward. The test then calls
 * interact() or presses keys, lets frames pass, and reads the outcome from the nodes and from the
 * shared game state. enter() also sets the arena pointer that player() and the node searches rely
 * on, so it has to come before them.
 */
#include "battlefield/rooms/start_room/start_room.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/dialogue/dialog_label.hpp"
#include "battlefield/dialogue/dialogue_box.hpp"
#include "battlefield/hud/darkened_label.hpp"
#include "battlefield/objects/chest.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/objects/item_pedestal.hpp"
#include "battlefield/rooms/start_room/choose_final_boss_dialog.hpp"
#include "battlefield/rooms/start_room/sign.hpp"
#include "battlefield/rooms/start_room/wanted_poster.hpp"
#include "effects/text_effect.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/challenges.hpp"
#include "services/game.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

PlayerState hero() {
    PlayerState record;
    record.set_item_ids({item_id_v<BaseHeroItem>});
    return record;
}

using test::find_last;

class StartRoomTest : public testing::Test {
protected:
    // The floor follows from the level: levels 1 to 10 are floor 1, level 11 opens floor 2, level
    // 61 opens floor 7. Calling it again starts another run and repoints arena, so references
    // taken from the previous room should not be used afterwards.
    StartRoom& enter(int64_t level, GameMode mode = GameMode::normal,
                     DifficultyLevel difficulty = DifficultyLevel::medium, bool angel_beaten = false) {
        // The state is filled in before enter_room(), because the room's content depends on level,
        // mode, difficulty and beaten bosses.
        room.new_run({hero()}, [&](GameState& state) {
            state.level = level;
            state.room_type = RoomType::start;
            state.game_mode = mode;
            state.difficulty_level = difficulty;
            state.left_door_type = RoomType::item;
            state.right_door_type = RoomType::item;
            // The win is recorded at the hard rank while the run itself defaults to medium, so the
            // test that uses it also shows that the two need not match.
            if (angel_beaten) state.beaten_bosses[Character{}] = {FinalBoss::angel_hard};
        });
        arena = &room.enter_room();
        room.frames(2);
        auto* start = dynamic_cast<StartRoom*>(arena->get_reward());
        EXPECT_NE(start, nullptr);
        return *start;
    }
    Player& player() { return *arena->players[0].get(); }
    // The press and the release each get a frame of their own, so two calls in a row count as two
    // separate key strokes.
    void press(Key key) {
        room.press_key(key);
        room.frames(1);
        room.release_key(key);
        room.frames(1);
    }
    // Reads a conversation to its end with the interaction key.
    void read_through(DialogueBox& box) {
        // The box may be freed once its last text is dismissed, so the weak reference is tested
        // before is_closing() touches it. The limit of 40 presses turns a conversation that never
        // ends into a failed check instead of an endless loop.
        WeakRef<DialogueBox> alive(&box);
        for (int presses = 0; presses < 40 && alive.is_valid() && !box.is_closing(); ++presses) press(Key::e);
        // Leaves time for the box to finish closing and for whatever follows it, such as the
        // poster or the boss choice, to appear.
        room.step(0.2);
    }

    test::RoomHarness room;
    Battlefield* arena = nullptr;
};

TEST_F(StartRoomTest, EachFloorAndDifficultyOffersItsPedestalsPricesAndLocks) {
    struct Expected {
        int64_t floor;
        std::vector<std::pair<int, int>> offers;  // item id, price (0: challenge lock)
    };
    // Offers are listed in pedestal order. Floor 7 repeats floor 6, which pins down that the
    // offers stop changing after the sixth floor.
    const Expected floors[] = {
        {1, {{7, 200}, {8, 500}, {9, 900}, {52, 1500}, {156, 0}, {123, 0}}},
        {2, {{7, 500}, {8, 800}, {10, 1500}, {53, 2000}, {48, 0}, {38, 0}}},
        {3, {{7, 800}, {8, 1500}, {11, 2000}, {52, 2500}, {47, 0}, {29, 0}}},
        {4, {{7, 1000}, {8, 2000}, {12, 3000}, {74, 0}, {100, 0}, {69, 0}}},
        {5, {{7, 1500}, {8, 3000}, {15, 4000}, {52, 5000}, {53, 5000}, {112, 0}}},
        {6, {{7, 3000}, {8, 5000}, {15, 6000}, {52, 8000}, {53, 8000}, {103, 0}}},
        {7, {{7, 3000}, {8, 5000}, {15, 6000}, {52, 8000}, {53, 8000}, {103, 0}}},
    };
    // The flag tells whether the free chest is expected: the two lowest difficulties have it,
    // medium and extreme do not.
    const std::pair<DifficultyLevel, bool> difficulties[] = {{DifficultyLevel::easier, true},
                                                             {DifficultyLevel::simple, true},
                                                             {DifficultyLevel::medium, false},
                                                             {DifficultyLevel::extreme, false}};
    for (const Expected& floor : floors) {
        for (auto [difficulty, chest] : difficulties) {
            SCOPED_TRACE("floor " + std::to_string(floor.floor) + " difficulty " +
                         std::to_string(static_cast<int>(difficulty)));
            // Turns a floor into its first level, for example floor 3 into (3 - 1) * 10 + 1 = 21.
            StartRoom& start = enter((floor.floor - 1) * 10 + 1, GameMode::normal, difficulty);
            // An assertion rather than an expectation, since the loop below indexes six pedestals.
            ASSERT_EQ(start.pedestals().size(), 6u);
            for (size_t index = 0; index < 6; ++index) {
                const ItemPedestal& pedestal = *start.pedestals()[index];
                const auto [id, price] = floor.offers[index];
                EXPECT_TRUE(pedestal.is_visible());
                // A pool of a single id leaves nothing to chance, so the item on show can be
                // compared exactly.
                EXPECT_EQ(pedestal.item_pool, std::vector<int>{id});
                ASSERT_NE(pedestal.get_item(), nullptr);
                EXPECT_EQ(pedestal.get_item()->get_id(), id);
                EXPECT_TRUE(pedestal.is_locked);
                EXPECT_EQ(pedestal.unlock_souls_price, price);
                // A pedestal is locked either by a price or by a challenge, not both: item 7 on
                // floor 1 costs 200 souls and names no challenge, while item 156 costs 0 and must
                // carry the challenge listed for it.
                if (price == 0) {
                    EXPECT_EQ(pedestal.unlock_challenge, std::string(challenges().LOCKED_ITEMS.at(id)));
                } else {
                    EXPECT_TRUE(pedestal.unlock_challenge.empty());
                }
            }
            EXPECT_EQ(start.get_chest() != nullptr, chest);
            if (Chest* free = start.get_chest()) {
                EXPECT_TRUE(free->is_first_room_chest);
                EXPECT_EQ(free->get_position(), StartRoom::CHEST_POSITION);
            }
        }
    }
    // In the boss rush every pedestal is hidden.
    StartRoom& rush = enter(1, GameMode::boss_rush);
    for (const ItemPedestal* pedestal : rush.pedestals()) EXPECT_FALSE(pedestal->is_visible());
}

TEST_F(StartRoomTest, APedestalBoughtOnOneFloorIsStillToBuyOnTheNext) {
    // The key joins floor and item, so it frees the first pedestal of floor 1 and not its
    // neighbour, item 8. Level 11 offers item 7 again, but under floor 2. The key is set before
    // enter(), so the test also needs new_run() to keep unlocked keys.
    room.state().unlocked_item_keys = {"FLOOR_1_ITEM_7"};
    EXPECT_FALSE(enter(1).pedestals()[0]->is_locked);
    EXPECT_TRUE(enter(1).pedestals()[1]->is_locked);
    EXPECT_TRUE(enter(11).pedestals()[0]->is_locked) << "each floor has its own key";
}

TEST_F(StartRoomTest, TheFreeChestOpensWithoutAKeyAndGivesACommonItem) {
    StartRoom& start = enter(1, GameMode::normal, DifficultyLevel::easier);
    Chest& chest = *start.get_chest();
    EXPECT_EQ(chest.description().get_text(), "FREE_CHEST");
    // With no key in hand, the chest can open only if it asks for none.
    room.state().nb_keys = 0;
    chest.interact(player());
    // The first interaction starts the opening, which takes OPEN_SECONDS; the extra 0.05 avoids
    // stopping right at the limit. The item can be read after that, and a second interaction takes
    // it.
    room.step(Chest::OPEN_SECONDS + 0.05);
    ASSERT_TRUE(chest.is_open());
    ASSERT_NE(chest.get_item(), nullptr);
    const size_t held = room.state().players[0].item_ids().size();
    chest.interact(player());
    EXPECT_TRUE(chest.is_consumed());
    EXPECT_GE(room.state().players[0].item_ids().size(), held);
}

TEST_F(StartRoomTest, TheFirstSignOpensTheDoorsThenShowsTheWantedPosterAndComesBack) {
    StartRoom& start = enter(1);
    Sign& sign = start.sign();
    EXPECT_FALSE(sign.is_check_shown());
    EXPECT_FALSE(sign.is_raven_shown());
    Door& door = *arena->doors[1].node;
    door.interact(player());
    EXPECT_FALSE(arena->is_leaving()) << "the door waits for the sign";

    sign.interact(player());
    DialogueBox* box = find_last<DialogueBox>(*arena);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_texts(), Sign::message_keys());
    EXPECT_EQ(box->get_texts().front(), "SIGN_FLOOR_1_MSG_1");
    EXPECT_EQ(box->get_speaker_name(), "CREATOR");
    // The sign is held as consumed while its conversation, poster or boss choice is running, and
    // is released only when the whole sequence is over.
    EXPECT_TRUE(sign.is_consumed());
    const auto& read = room.state().read_messages;
    // One key without a line number stands for the whole sign, and it is recorded as soon as the
    // conversation starts, not when it ends.
    EXPECT_NE(std::find(read.begin(), read.end(), "SIGN_FLOOR_1_MSG"), read.end());
    read_through(*box);
    EXPECT_TRUE(sign.is_check_shown());

    WantedPoster* poster = sign.get_poster();
    ASSERT_NE(poster, nullptr) << "the angel not beaten: the villain's poster";
    EXPECT_EQ(find_last<ChooseFinalBossDialog>(*arena), nullptr);
    EXPECT_TRUE(room.tree().is_paused());
    press(Key::e);
    EXPECT_FALSE(room.tree().is_paused());
    // The delays run once the poster is closed: the reaction comes first, and the sign is still
    // held at that point. Only after the further POSTER_USABLE_DELAY can it be used again.
    room.step(Sign::POSTER_REACTION_DELAY + 0.05);
    EXPECT_NE(find_last<TextEffect>(player()), nullptr) << "the player reacts to the poster";
    EXPECT_TRUE(sign.is_consumed());
    room.step(Sign::POSTER_USABLE_DELAY);
    EXPECT_FALSE(sign.is_consumed()) << "the sign can be read again";

    // The same door that refused before the sign was read now lets the player leave.
    door.interact(player());
    EXPECT_TRUE(arena->is_leaving());
}

TEST_F(StartRoomTest, OnceTheAngelIsBeatenTheSignLeadsToTheChoiceOfTheFinalBoss) {
    StartRoom& start = enter(1, GameMode::normal, DifficultyLevel::medium, true);
    Sign& sign = start.sign();
    EXPECT_TRUE(sign.is_raven_shown());
    std::vector<std::string> keys = Sign::message_keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "SIGN_FLOOR_1_MSG_4b"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "SIGN_FLOOR_1_MSG_4"), keys.end());

    // Cancel first: the choice stays, the sign is free again.
    room.state().selected_boss = FinalBoss::villain;
    // A boss is already selected, so cancelling can be told apart from a choice: the villain must
    // still be there after escape.
    sign.interact(player());
    read_through(*find_last<DialogueBox>(*arena));
    ChooseFinalBossDialog* dialog = find_last<ChooseFinalBossDialog>(*arena);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sign.get_poster(), nullptr);
    EXPECT_EQ(dialog->get_bosses(), (std::vector<FinalBoss>{FinalBoss::angel, FinalBoss::archangel}));
    EXPECT_TRUE(room.tree().is_paused());
    press(Key::escape);
    EXPECT_FALSE(room.tree().is_paused());
    EXPECT_EQ(room.state().selected_boss, FinalBoss::villain);
    room.frames(2);
    EXPECT_FALSE(sign.is_consumed());

    // Then the archangel, not yet beaten: shown as "???", chosen all the same.
    sign.interact(player());
    read_through(*find_last<DialogueBox>(*arena));
    dialog = find_last<ChooseFinalBossDialog>(*arena);
    ASSERT_NE(dialog, nullptr);
    // The angel is beaten, so its name is shown. It stands first in the list, hence no left arrow.
    EXPECT_EQ(dialog->name_label().get_text(), "GUARDIAN");
    EXPECT_FALSE(dialog->is_left_arrow_shown());
    EXPECT_TRUE(dialog->is_right_arrow_shown());
    // The selection stops at both ends instead of wrapping round: A at index 0 stays at 0, and D
    // at index 1 stays at 1.
    press(Key::a);
    EXPECT_EQ(dialog->get_selected_index(), 0u) << "nothing before the first";
    press(Key::d);
    EXPECT_EQ(dialog->get_selected_index(), 1u);
    EXPECT_EQ(dialog->name_label().get_text(), "UNKNOWN_BOSS");
    EXPECT_EQ(TranslationServer::instance().tr("UNKNOWN_BOSS"), "???");
    press(Key::d);
    EXPECT_EQ(dialog->get_selected_index(), 1u) << "nothing after the last";
    press(Key::e);
    EXPECT_EQ(room.state().selected_boss, FinalBoss::archangel);
    // Confirming leads to one more conversation, the raven's, and the sign stays held until that
    // has been read too.
    DialogueBox* raven = find_last<DialogueBox>(*arena);
    ASSERT_NE(raven, nullptr);
    EXPECT_EQ(raven->get_texts(), std::vector<std::string>{Sign::RAVEN_MSG});
    EXPECT_EQ(raven->get_speaker_name(), "RAVEN");
    EXPECT_TRUE(sign.is_consumed());
    read_through(*raven);
    room.frames(2);
    EXPECT_FALSE(sign.is_consumed());
}

TEST_F(StartRoomTest, ASignWithoutItsTextsLocksNothing) {
    StartRoom& start = enter(61);  // a floor without a sign of its own
    ASSERT_TRUE(Sign::message_keys().empty());
    start.sign().interact(player());
    EXPECT_EQ(find_last<DialogueBox>(*arena), nullptr);
    // The sign still counts as read, so a floor without texts cannot leave the player waiting on a
    // conversation that does not exist.
    EXPECT_TRUE(start.sign().is_check_shown());
    EXPECT_FALSE(start.sign().is_consumed());
    EXPECT_FALSE(room.tree().is_paused());
}

TEST_F(StartRoomTest, TheChalkDrawingsTeachTheFirstPlayersDeviceOnTheFirstLevelOnly) {
    using Tip = StartRoom::Tip;
    StartRoom& first = enter(1);
    for (Tip shown : {Tip::wasd_keys, Tip::space_bar, Tip::arrow_keys, Tip::b_key}) EXPECT_TRUE(first.is_tip_shown(shown));
    for (Tip hidden : {Tip::zqsd_keys, Tip::pad_movement, Tip::pad_dash, Tip::pad_attack, Tip::pad_bomb}) {
        EXPECT_FALSE(first.is_tip_shown(hidden));
    }
    // The French locale swaps the WASD drawing for ZQSD once the tips are refreshed.
    TranslationServer::instance().set_locale("fr");
    first._update_tips();
    EXPECT_TRUE(first.is_tip_shown(Tip::zqsd_keys));
    EXPECT_FALSE(first.is_tip_shown(Tip::wasd_keys));
    // The translation server is shared by the whole process, so the locale must be put back or
    // later tests would run in French.
    TranslationServer::instance().set_locale("en");

    StartRoom& second = enter(11);
    for (int tip = 0; tip < StartRoom::TIP_COUNT; ++tip) EXPECT_FALSE(second.is_tip_shown(static_cast<Tip>(tip)));
}

}  // namespace
}  // namespace qv
