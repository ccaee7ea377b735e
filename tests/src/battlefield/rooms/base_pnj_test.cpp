/*
 * Checks how room characters choose and advance their conversations. Interacting sends out a
 * request with the message keys, the speaker and a player number, and reporting the messages as
 * read may then move the character on. The tests spy on that request, so no dialog has to be
 * shown. Shopkeepers build on the plain character with progress through the conversations and a
 * special answer to a player in the full king set.
 */
#include "battlefield/rooms/base_pnj.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/rooms/base_shop_pnj.hpp"
#include "effects/text_effect.hpp"
#include "engine/i18n/translation_server.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"
#include "support/spy.hpp"

namespace qv {
namespace {

using Keys = std::vector<std::string>;

class BasePNJTest : public testing::Test {
protected:
    BasePNJTest() {
        // Supplies two conversations, the first with two messages and the second with one. There
        // is no third, which is how the shopkeeper runs out of things to say.
        TranslationServer::instance().add_csv(
            "key,en\nPNJ_TEST_1_MSG_1,Hello\nPNJ_TEST_1_MSG_2,Again\nPNJ_TEST_2_MSG_1,Later\n");
        PlayerState first;
        first.set_item_ids({item_id_v<BaseHeroItem>});
        harness.add_player(first);
        PlayerState second = first;
        // The tests talk as the second player, so the number sent with a request is 2 and cannot
        // be mistaken for a default of 1.
        player = harness.add_player(second);
    }
    template <typename T>
    T* add_character() {
        auto character = make_node<T>();
        // The key is set before the character joins the arena, so it is already known to code that
        // runs on entering.
        character->pnj_key = "PNJ_TEST";
        return harness.arena().entities().add_child(std::move(character));
    }

    test::PlayerHarness harness;
    Player* player = nullptr;
};

// Four talks meet two conversations: the first two requests carry them in order, and the third and
// fourth both carry the closing message.
TEST_F(BasePNJTest, AShopkeeperHoldsItsConversationsInTurnThenHasNothingMoreToSay) {
    BaseShopPNJ* shopkeeper = add_character<BaseShopPNJ>();
    test::SignalSpy<const Keys&, const std::string&, int> spy(shopkeeper->conversation_requested);
    for (int talk = 0; talk < 4; ++talk) {
        shopkeeper->interact(*player);
        shopkeeper->_all_messages_read();
    }
    ASSERT_EQ(spy.count(), 4u);
    EXPECT_EQ(std::get<0>(spy.calls[0]), (Keys{"PNJ_TEST_1_MSG_1", "PNJ_TEST_1_MSG_2"}));
    EXPECT_EQ(std::get<0>(spy.calls[1]), Keys{"PNJ_TEST_2_MSG_1"});
    EXPECT_EQ(std::get<0>(spy.calls[2]), Keys{BasePNJ::NO_MORE_TO_SAY_MSG});
    EXPECT_EQ(std::get<0>(spy.calls[3]), Keys{BasePNJ::NO_MORE_TO_SAY_MSG});
    // The speaker is the character; the number is the record's place in the run plus one.
    EXPECT_EQ(std::get<1>(spy.calls[0]), "PNJ_TEST");
    EXPECT_EQ(std::get<2>(spy.calls[0]), 2);
}

// Reading does not advance a plain character, so both requests carry the same keys and the number
// stays at 1.
TEST_F(BasePNJTest, APlainCharacterStaysOnItsConversationWhenRead) {
    BasePNJ* character = add_character<BasePNJ>();
    test::SignalSpy<const Keys&, const std::string&, int> spy(character->conversation_requested);
    character->interact(*player);
    character->_all_messages_read();
    character->interact(*player);
    ASSERT_EQ(spy.count(), 2u);
    EXPECT_EQ(std::get<0>(spy.calls[0]), std::get<0>(spy.calls[1]));
    EXPECT_EQ(character->message_number, 1);

    EXPECT_FALSE(character->is_description_visible());
    character->show_description(1);
    EXPECT_TRUE(character->is_description_visible());
    character->hide_description();
    EXPECT_FALSE(character->is_description_visible());
}

TEST_F(BasePNJTest, AKingHearsOnlyPraiseAndIsGreetedWhileTheConversationsStillAdvance) {
    // The set must be worn before the shopkeeper is added, because the greeting appears within the
    // first frame after that.
    player->state->set_item_ids(
        {item_id_v<BaseHeroItem>, item_id_v<KingArmorItem>, item_id_v<KingShieldItem>, item_id_v<KingHelmetItem>});
    // Counted beforehand so that exactly one new effect can be attributed to the shopkeeper; as
    // the newest child, it is the last in the list.
    const size_t effects_before = harness.arena().effects().get_child_count();
    BaseShopPNJ* shopkeeper = add_character<BaseShopPNJ>();
    harness.frames(1);
    ASSERT_EQ(harness.arena().effects().get_child_count(), effects_before + 1);
    const auto* greeting = dynamic_cast<const TextEffect*>(harness.arena().effects().get_children().back().get());
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text, BaseShopPNJ::PRAISE_KING);

    test::SignalSpy<const Keys&, const std::string&, int> spy(shopkeeper->conversation_requested);
    // Praise replaces the keys that are sent but not the progress behind them. One reading moves
    // the number from 1 to 2, although both requests carry only praise.
    shopkeeper->interact(*player);
    shopkeeper->_all_messages_read();
    shopkeeper->interact(*player);
    EXPECT_EQ(std::get<0>(spy.calls[0]), Keys{BaseShopPNJ::PRAISE_KING});
    EXPECT_EQ(std::get<0>(spy.calls[1]), Keys{BaseShopPNJ::PRAISE_KING});
    EXPECT_EQ(shopkeeper->message_number, 2);

    // Without the crown set, the reading has moved on to the second conversation.
    player->state->set_item_ids({item_id_v<BaseHeroItem>});
    shopkeeper->interact(*player);
    EXPECT_EQ(std::get<0>(spy.calls[2]), Keys{"PNJ_TEST_2_MSG_1"});
}

}  // namespace
}  // namespace qv
