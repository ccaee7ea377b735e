/*
 * Drives the dialogue box as a player would, through key presses and stepped frames, and checks
 * its typing, paging, closing and hold on the rest of the game. A fixture registers short English
 * texts and enters a quiet shop room, and the tests open boxes there. The box frees itself after
 * its last message, so tests that outlive it watch it through a weak reference. The last test
 * checks the game's own texts instead of the box.
 */
#include "battlefield/dialogue/dialogue_box.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/dialogue/dialog_label.hpp"
#include "battlefield/rooms/base_shop_pnj.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "support/room_harness.hpp"
#include "support/spy.hpp"

namespace qv {
namespace {

// Added once per frame in typing_seconds, so it has to match the time that room.frames(1)
// advances.
constexpr double FRAME = 1.0 / 60.0;

class DialogueBoxTest : public testing::Test {
protected:
    DialogueBoxTest() {
        // The first plain and stop texts are both 40 characters long and differ only in the full
        // stop at position 21. Keep their lengths equal, because the timing test subtracts one
        // duration from the other.
        TranslationServer::instance().add_csv(
            "key,en\n"
            "TEST_PLAIN_MSG_1,abcdefghijabcdefghijabcdefghijabcdefghij\n"
            "TEST_PLAIN_MSG_2,Second\n"
            "TEST_STOP_MSG_1,abcdefghijabcdefghij.bcdefghijabcdefghij\n"
            "TEST_END_STOP_MSG_1,abcdefghi.\n"
            "PNJ_BOX_1_MSG_1,Welcome\n"
            "PNJ_BOX_2_MSG_1,Again\n");
        PlayerState record;
        record.set_item_ids({item_id_v<BaseHeroItem>});
        room.new_run({record}, [](GameState& state) {
            state.level = 5;
            state.room_type = RoomType::shop;
            state.read_messages = {"SIGN_FLOOR_1_MSG"};
        });
        arena = &room.enter_room();
        room.frames(2);
    }

    // Press and release each get a frame of their own, so that the following call is seen as a new
    // press and not as a key still held.
    void press_interaction() {
        room.press_key(Key::e);
        room.frames(1);
        room.release_key(Key::e);
        room.frames(1);
    }

    // Seconds from the box's opening to the end of its typing.
    double typing_seconds(const std::string& key) {
        DialogueBox* box = DialogueBox::open(*arena, {key}, "CREATOR", 1);
        double spent = 0.0;
        // The 5 s limit ends the loop if typing never finishes; the caller's expectation then
        // fails instead of the test hanging.
        while (box->dialog_label().is_typing() && spent < 5.0) {
            room.frames(1);
            spent += FRAME;
        }
        // The box is freed later and not on the spot, so a frame passes before the next one opens.
        box->queue_free();
        room.frames(1);
        return spent;
    }

    test::RoomHarness room;
    Battlefield* arena = nullptr;
};

TEST_F(DialogueBoxTest, ATextTypesOutInAboutASecondAndEachFullStopHoldsItLonger) {
    const double plain = typing_seconds("TEST_PLAIN_MSG_1");
    EXPECT_NEAR(plain, 1.0, 0.1);
    const double stopped = typing_seconds("TEST_STOP_MSG_1");
    // With equal lengths the typing itself cancels out, leaving only the 0.3 s hold of the one
    // inner full stop.
    EXPECT_NEAR(stopped - plain, 0.3, 0.05);
    // A full stop as the last character holds nothing: every character is shown by then.
    const double ending = typing_seconds("TEST_END_STOP_MSG_1");
    // Ten characters at about 40 a second take 0.25 s. A hold on the final stop would bring that
    // to about 0.55 s.
    EXPECT_LT(ending, 0.3);
}

TEST_F(DialogueBoxTest, APressFinishesTheTypingTheNextGoesOnAndTheLastClosesOnce) {
    test::SignalSpy<> hidden(event_bus().hide_ui);
    test::SignalSpy<> shown(event_bus().display_ui);
    // The keys found are the base name with _1 and _2, so the box has two pages and needs three
    // presses: finish the first text, go on, close.
    DialogueBox* box = DialogueBox::open(*arena, RoomUtils::get_all_message_keys("TEST_PLAIN_MSG"), "CREATOR", 1);
    ASSERT_NE(box, nullptr);
    WeakRef<DialogueBox> alive(box);
    test::SignalSpy<> read(box->all_messages_read);
    EXPECT_EQ(hidden.count(), 1u);
    EXPECT_EQ(box->speaker_label().get_text(), "CREATOR");
    // Ten frames are about a sixth of the first text's one second, so the press below arrives in
    // the middle of typing.
    room.frames(10);
    ASSERT_TRUE(box->dialog_label().is_typing());
    EXPECT_LT(box->dialog_label().get_visible_count(), box->dialog_label().get_character_count());

    press_interaction();
    EXPECT_FALSE(box->dialog_label().is_typing());
    EXPECT_EQ(box->dialog_label().get_visible_count(), 40);
    EXPECT_EQ(box->get_current_text_idx(), 0u) << "the first press only finishes the text";

    press_interaction();
    EXPECT_EQ(box->get_current_text_idx(), 1u);
    // The label holds the key and not the translated text.
    EXPECT_EQ(box->dialog_label().get_text(), "TEST_PLAIN_MSG_2");
    // Half a second lets the six letters of the second text finish, so the next press closes the
    // box instead of completing the typing.
    room.step(0.5);
    press_interaction();
    EXPECT_EQ(read.count(), 1u);
    EXPECT_EQ(shown.count(), 1u);
    // A second press within the close does nothing more.
    room.press_key(Key::e);
    room.frames(1);
    room.release_key(Key::e);
    EXPECT_EQ(read.count(), 1u);
    // Together with the frame above this passes the 0.1 s closing delay, after which the weak
    // reference must be dead.
    room.step(0.15);
    EXPECT_FALSE(alive.is_valid()) << "the box goes 0.1 s after its last message";
}

TEST_F(DialogueBoxTest, PlayersNeitherDashNorPauseWhileTheBoxIsOpenAndItWorksWhileThePauseHolds) {
    Player& player = *arena->players[0].get();
    const int dashes = player.remaining_dashes;
    DialogueBox* box = DialogueBox::open(*arena, {"TEST_PLAIN_MSG_2"}, "CREATOR", 1);
    // With d held, space would spend a dash if no box were open, so an unchanged count shows that
    // the box withheld the input.
    room.press_key(Key::d);
    room.frames(2);
    room.press_key(Key::space);
    room.frames(1);
    room.release_key(Key::space);
    room.press_key(Key::escape);
    room.frames(1);
    room.release_key(Key::escape);
    room.release_key(Key::d);
    EXPECT_EQ(player.remaining_dashes, dashes);
    EXPECT_FALSE(room.tree().is_paused());
    box->queue_free();
    room.frames(1);

    // The world paused before the box opens (a death room) does not hold the box.
    PauseHold hold = room.tree().hold_pause();
    // The hold object keeps the tree paused until the test ends. The box must therefore type and
    // read keys while the tree is paused, or the player could never leave it.
    box = DialogueBox::open(*arena, {"TEST_PLAIN_MSG_2"}, "CREATOR", 1);
    test::SignalSpy<> read(box->all_messages_read);
    room.step(0.5);
    EXPECT_FALSE(box->dialog_label().is_typing());
    press_interaction();
    EXPECT_EQ(read.count(), 1u);
}

TEST_F(DialogueBoxTest, NoKeyOpensNoBoxAndAStartedEmptyBoxLetsItsOpenerGoOn) {
    // An opener has to expect null here: with no keys there is no box and no signal to wait for.
    EXPECT_EQ(DialogueBox::open(*arena, {}, "CREATOR", 1), nullptr);
    EXPECT_TRUE(RoomUtils::get_all_message_keys("TEST_MISSING_MSG").empty());
    DialogueBox* box = arena->add_child(make_node<DialogueBox>());
    box->start({}, "CREATOR", 1);
    WeakRef<DialogueBox> alive(box);
    // The spy connects after start, as an opener would, and still counts one. The signal must
    // therefore come later than start itself, or whoever waits for it would miss it.
    test::SignalSpy<> read(box->all_messages_read);
    room.frames(1);
    EXPECT_EQ(read.count(), 1u);
    room.step(0.2);
    EXPECT_FALSE(alive.is_valid());
}

TEST_F(DialogueBoxTest, ARoomCharacterTalksThroughTheBoxAndMovesOnOnceItIsRead) {
    auto made = make_node<BaseShopPNJ>();
    made->pnj_key = "PNJ_BOX";
    BaseShopPNJ* character = arena->entities().add_child(std::move(made));
    character->interact(*arena->players[0].get());
    DialogueBox* box = nullptr;
    // The box is found among the arena's direct children, since interact does not hand it back.
    for (const auto& child : arena->get_children()) {
        if (auto* found = dynamic_cast<DialogueBox*>(child.get())) box = found;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_speaker_name(), "PNJ_BOX");
    // The key joins the character's key, its message number and the page: PNJ_BOX, 1, then MSG_1.
    EXPECT_EQ(box->get_texts(), std::vector<std::string>{"PNJ_BOX_1_MSG_1"});
    room.step(0.5);
    press_interaction();
    // The number moves on once the box has been read, so the next talk would use the PNJ_BOX_2
    // texts.
    EXPECT_EQ(character->message_number, 2);
}

TEST(DialogueTexts, EveryGatingConversationHasItsFirstTextInEnglish) {
    test::RoomHarness room;
    const char* gating[] = {
        "SIGN_FLOOR_1_MSG", "SIGN_FLOOR_2_MSG", "SIGN_FLOOR_3_MSG",       "SIGN_FLOOR_4_MSG",
        "SIGN_FLOOR_5_MSG", "SIGN_FLOOR_6_MSG", "SIGN_BOSS_RUSH_MSG",     "SIGN_OFFERING_ROOM_MSG",
        "RAVEN_1_MSG",      "ASK_REVIEW_MSG",   "BOSS_RUSH_FINAL_BATTLE_MSG",
    };
    // A base without texts yields no keys and so no box, and a conversation the game waits on
    // would never be shown. Looking in English directly keeps the check independent of the current
    // language.
    for (const char* base : gating) {
        const std::string first = std::string(base) + "_1";
        EXPECT_FALSE(TranslationServer::instance().text_in("en", first).empty()) << first;
    }
    // Every speaker has its name and its avatar.
    for (const char* speaker : {"CREATOR", "RAVEN", "NEWSPAPER", "MERCHANT", "DARK_MERCHANT", "SCIENTIST", "ARMORER",
                                "BANKER", "ANGRY_BANKER", "VAMPIRE", "CORRUPTOR"}) {
        EXPECT_FALSE(TranslationServer::instance().text_in("en", speaker).empty()) << speaker;
    }
}

}  // namespace
}  // namespace qv
