/*
 * Hits players through hurt() and checks what each hit takes, what it protects from, which signals
 * it sends and what it saves. Records are made by record_with() and handed to the harness, and the
 * tests then read the live record through the player's state. A hit opens a window of
 * invulnerability, so a test that wants the next one to land first steps past it or asks to bypass
 * it. Save tests read the file in the harness's data folder back into a game state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "engine/input/input.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/game_state_json.hpp"
#include "support/player_harness.hpp"
#include "support/spy.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

// Past the 0.8 s of invulnerability a landed hit brings.
constexpr double PAST_INVULNERABILITY = 0.85;

// The maximum is never below 4, so record_with(1) gives a player with 1 of 4 hit points. A test
// that needs a lower maximum sets it afterwards.
PlayerState record_with(int64_t hit_points, int64_t shields = 0, int64_t fake_hearts = 0,
                        std::vector<int64_t> items = {item_id_v<BaseHeroItem>}) {
    PlayerState record;
    record.hit_points = hit_points;
    record.max_hit_points = std::max<int64_t>(hit_points, 4);
    record.nb_shields = shields;
    record.nb_fake_hearts = fake_hearts;
    record.set_item_ids(std::move(items));
    return record;
}

class PlayerDamageTest : public ::testing::Test {
protected:
    Game& game() { return harness.services().game(); }

    // Returns nothing while no save file exists, which is how a test tells that no save was made.
    std::optional<GameState> saved() {
        std::ifstream file(harness.data_path() / std::string(Game::SAVE_PATH));
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return game_state_from_json(text.str());
    }

    PlayerHarness harness;
};

TEST_F(PlayerDamageTest, AShieldGoesFirstThenAFakeHeartThenHearts) {
    Player* player = harness.add_player(record_with(4, 1, 1));
    const PlayerState& record = *player->state;

    // One shield takes the whole hit, whatever its size: nothing of the 2 is left for the fake
    // heart.
    EXPECT_TRUE(player->hurt(2));
    EXPECT_EQ(record.nb_shields, 0);
    EXPECT_EQ(record.nb_fake_hearts, 1);
    EXPECT_EQ(record.hit_points, 4);
    harness.step(PAST_INVULNERABILITY);

    EXPECT_TRUE(player->hurt(2));
    EXPECT_EQ(record.nb_fake_hearts, 0);
    EXPECT_EQ(record.hit_points, 4);
    harness.step(PAST_INVULNERABILITY);

    EXPECT_TRUE(player->hurt(1));
    EXPECT_EQ(record.hit_points, 3);
    // The two counters differ: this one counts the three landed hits, while the total below adds
    // up their damage, 2 + 2 + 1 = 5.
    EXPECT_EQ(game().state.nb_player_damages_in_room, 3);
    EXPECT_EQ(record.total_received_damages, 5);
}

TEST_F(PlayerDamageTest, BypassingShieldsStillLetsAFakeHeartTakeTheHit) {
    Player* player = harness.add_player(record_with(4, 1, 1));
    EXPECT_TRUE(player->hurt(2, {.bypass_shields = true}));
    EXPECT_EQ(player->state->nb_shields, 1);
    EXPECT_EQ(player->state->nb_fake_hearts, 0);
    EXPECT_EQ(player->state->hit_points, 4);
}

TEST_F(PlayerDamageTest, OnExtremeAOneDamageHitCostsAWholeHeart) {
    game().state.difficulty_level = DifficultyLevel::extreme;
    Player* player = harness.add_player(record_with(6));
    // Here 1 counts as 2, so 6 becomes 4. The hit of 2 below stays at 2 and is not doubled.
    player->hurt(1);
    EXPECT_EQ(player->state->hit_points, 4);
    harness.step(PAST_INVULNERABILITY);
    player->hurt(2);
    EXPECT_EQ(player->state->hit_points, 2);
}

TEST_F(PlayerDamageTest, InvulnerabilityBlocksASecondHitInsideItsWindow) {
    struct Case {
        const char* name;
        std::vector<int64_t> items;
        double window;
    };
    // Each window is tested 0.05 s before its end and 0.05 s after it.
    const Case cases[] = {
        {"plain", {item_id_v<BaseHeroItem>}, 0.8},
        {"with the crown", {item_id_v<BaseHeroItem>, item_id_v<CrownItem>}, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHarness run;
        Player* player = run.add_player(record_with(8, 0, 0, c.items));
        EXPECT_TRUE(player->hurt(1));
        run.step(c.window - 0.05);
        EXPECT_TRUE(player->is_invulnerable());
        EXPECT_FALSE(player->hurt(1));
        EXPECT_EQ(player->state->hit_points, 7);
        // Lands inside the window and opens a new one. If it did not, the old window would be long
        // over by the next check and that hit would land.
        EXPECT_TRUE(player->hurt(1, {.bypass_invulnerability = true}));
        EXPECT_EQ(player->state->hit_points, 6);
        // That hit started the window again.
        run.step(c.window - 0.05);
        EXPECT_FALSE(player->hurt(1));
        run.step(0.1);
        EXPECT_FALSE(player->is_invulnerable());
        EXPECT_TRUE(player->hurt(1));
        EXPECT_EQ(player->state->hit_points, 5);
    }
}

TEST_F(PlayerDamageTest, InvincibilityRefusesEvenHitsThatBypassInvulnerability) {
    Player* player = harness.add_player(record_with(4));
    player->start_invincibility(10.0);
    // A payment in hearts learns that nothing was taken.
    EXPECT_FALSE(player->hurt(2, {.bypass_shields = true, .bypass_invulnerability = true, .bypass_evasion = true}));
    EXPECT_EQ(player->state->hit_points, 4);
    harness.step(10.05);
    EXPECT_FALSE(player->is_invincible());
    EXPECT_TRUE(player->hurt(2, {.bypass_shields = true, .bypass_invulnerability = true, .bypass_evasion = true}));
}

TEST_F(PlayerDamageTest, TheFirstHitOfTheRoomIsEvadedButStillProtectsAndSaves) {
    Player* player = harness.add_player(record_with(4, 0, 0, {item_id_v<BaseHeroItem>, item_id_v<EvadeFirstBlowItem>}));
    // An evaded hit returns false and is not counted for the room, yet it starts invulnerability
    // and writes a save.
    EXPECT_FALSE(player->hurt(2));
    EXPECT_EQ(player->state->hit_points, 4);
    EXPECT_TRUE(player->is_invulnerable());
    EXPECT_EQ(game().state.nb_player_damages_in_room, 0);
    ASSERT_TRUE(saved());
    harness.step(PAST_INVULNERABILITY);
    EXPECT_TRUE(player->hurt(2));
    EXPECT_EQ(player->state->hit_points, 2);
    // Bypassing evasion skips it.
    PlayerHarness run;
    Player* other = run.add_player(record_with(4, 0, 0, {item_id_v<BaseHeroItem>, item_id_v<EvadeFirstBlowItem>}));
    EXPECT_TRUE(other->hurt(1, {.bypass_evasion = true}));
}

TEST_F(PlayerDamageTest, TheReviveHappensOnce) {
    Player* player = harness.add_player(record_with(1, 0, 0, {item_id_v<BaseHeroItem>, item_id_v<ReviveItem>}));
    PlayerState& record = *player->state;
    test::SignalSpy<> hurted(event_bus().player_hurted);

    // Damage of 2 against 1 hit point would kill. The revive fills the player up to 4 and the call
    // still returns true, but player_hurted is not sent.
    EXPECT_TRUE(player->hurt(2));
    EXPECT_TRUE(record.revive_used);
    EXPECT_FALSE(record.has_item<ReviveItem>());
    EXPECT_EQ(record.hit_points, 4);
    EXPECT_EQ(record.max_hit_points, 4);
    EXPECT_EQ(hurted.count(), 0);
    EXPECT_TRUE(player->is_alive());

    // Taken again, the revive is spent: death costs a heart container.
    record.add_item_id(item_id_v<ReviveItem>);
    harness.step(PAST_INVULNERABILITY);
    // Takes exactly the 4 that are left. The maximum then drops by 2, from 4 to 2, which is the
    // container lost.
    player->hurt(4);
    EXPECT_EQ(record.hit_points, 0);
    EXPECT_EQ(record.max_hit_points, 2);
    EXPECT_FALSE(player->is_alive());
    EXPECT_TRUE(player->is_really_dead());
}

TEST_F(PlayerDamageTest, TheZombieRevivesWithShieldsOrFakeHearts) {
    struct Case {
        const char* name;
        std::vector<int64_t> items;
        int64_t shields, fake_hearts;
    };
    const Case cases[] = {
        {"zombie", {item_id_v<NoHeartItem>, item_id_v<ReviveItem>}, 2, 0},
        {"zombie with the broken shield", {item_id_v<NoHeartItem>, item_id_v<ReviveItem>, item_id_v<BrokenShieldItem>}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHarness run;
        PlayerState record = record_with(0, 1, 0, c.items);
        // record_with() has raised the maximum to 4, but this player has no hearts at all and
        // lives on its one shield.
        record.max_hit_points = 0;
        Player* player = run.add_player(record);
        // Breaks that shield and so sets off the revive, which pays 2 shields, or 2 fake hearts
        // with the broken shield item.
        player->hurt(1);
        EXPECT_EQ(player->state->nb_shields, c.shields);
        EXPECT_EQ(player->state->nb_fake_hearts, c.fake_hearts);
        EXPECT_EQ(player->state->hit_points, 0);
    }
}

TEST_F(PlayerDamageTest, ADeadRecordPlaysOnAsAGhostThatCannotBeHurtUntilAHeal) {
    // Starts with 2 of 4 hit points, so the maximum of 2 after death again shows a lost container.
    Player* player = harness.add_player(record_with(2));
    test::SignalSpy<Vec2> deaths(event_bus().player_death);
    harness.frames(1);
    player->hurt(2);
    harness.frames(2);
    EXPECT_EQ(deaths.count(), 1);
    EXPECT_TRUE(player->is_really_dead());
    EXPECT_EQ(player->state->max_hit_points, 2);

    harness.step(PAST_INVULNERABILITY);
    int64_t damages_before = game().state.nb_player_damages_in_room;
    // Invulnerability is over and bypassed as well, so only being dead can refuse this hit.
    EXPECT_FALSE(player->hurt(1, {.bypass_invulnerability = true}));
    EXPECT_EQ(game().state.nb_player_damages_in_room, damages_before);

    // The ghost fires its ghost weapon only.
    harness.press_key(Key::right);
    harness.frames(2);
    EXPECT_GT(harness.arena().projectile_count(), 0u);
    harness.release_key(Key::right);

    player->fill_red_heart();
    harness.frames(1);
    EXPECT_TRUE(player->is_alive());
    EXPECT_EQ(player->state->hit_points, 2);
    EXPECT_TRUE(player->hurt(1));
    // The count is still 1: neither the heal nor the hit after it, which leaves 1 hit point, sends
    // another death.
    EXPECT_EQ(deaths.count(), 1);
}

TEST_F(PlayerDamageTest, EachHitSavesTheRecordButNotTheGenerator) {
    Player* player = harness.add_player(record_with(4, 0, 0, {item_id_v<BaseHeroItem>, item_id_v<EvadeFirstBlowItem>}));
    game().random_gen.set_state(1234);
    // Saves 1234 as the seed. The draw that follows moves the live generator on, so a hit that
    // stored the generator too would change run_seed in the file.
    game().persist_state();
    game().random_gen.randf();
    ASSERT_NE(game().random_gen.get_state(), 1234u);

    player->hurt(2);  // evaded, saved all the same
    auto first = saved();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->run_seed, 1234);
    harness.step(PAST_INVULNERABILITY);
    player->hurt(2);
    auto second = saved();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->run_seed, 1234);
    ASSERT_EQ(second->players.size(), 1u);
    EXPECT_EQ(second->players[0].hit_points, 2);
    // One, not two: the evaded hit was saved but not counted.
    EXPECT_EQ(second->nb_player_damages_in_room, 1);
}

TEST_F(PlayerDamageTest, ADroppedHitSavesNothing) {
    Player* player = harness.add_player(record_with(4));
    // Opens the window without a hit, so no earlier save can confuse the check for a missing file.
    player->start_invulnerability(1.0);
    EXPECT_FALSE(player->hurt(1));
    EXPECT_FALSE(saved());
}

TEST_F(PlayerDamageTest, TheSummonerGetsASkullflameAtEverySeventhPointOfDamage) {
    PlayerState record = record_with(16, 3, 0, {item_id_v<SummonerItem>});
    record.max_hit_points = 16;
    Player* player = harness.add_player(record);
    auto skullflames = [&] {
        int count = 0;
        for (int64_t id : player->state->item_ids()) count += id == item_id_v<SkullflameAssistItem>;
        return count;
    };
    // Three hits of 2 make 6 points, all taken by the three shields and one short of the seventh.
    // The fourth hit brings 8 and passes it.
    for (int hit = 0; hit < 3; ++hit) {
        player->hurt(2);  // shields count too
        harness.step(PAST_INVULNERABILITY);
    }
    EXPECT_EQ(skullflames(), 0);
    player->hurt(2);
    // The item is not added inside hurt() but once the frame has run, so code that reads the items
    // straight after a hit does not see it yet.
    EXPECT_EQ(skullflames(), 0);  // after the frame
    harness.frames(1);
    EXPECT_EQ(skullflames(), 1);
    EXPECT_NE(player->find_item(item_id_v<SkullflameAssistItem>), nullptr);
    harness.step(PAST_INVULNERABILITY);
    player->hurt(2, {.ignore_summoner = true});
    harness.frames(1);
    // The total stays at 8: damage flagged this way does not count towards the next skullflame.
    EXPECT_EQ(player->state->total_received_damages, 8);
}

TEST_F(PlayerDamageTest, StandingInsideAnEnemyHurtsAgainAtEachEndOfInvulnerability) {
    Player* player = harness.add_player(record_with(8), {500, 400});
    auto* enemy = harness.add_enemy({500, 404}, 20.0f);
    enemy->damage = 2;
    harness.frames(2);
    EXPECT_EQ(player->state->hit_points, 6);
    // No movement happens here, so the second hit has to come from the contact that is still there
    // when the window ends: 8, then 6, then 4.
    harness.step(PAST_INVULNERABILITY);
    EXPECT_EQ(player->state->hit_points, 4);

    // A spectral enemy hurts nobody; a virused one is never listed.
    enemy->set_spectral(true);
    harness.step(PAST_INVULNERABILITY);
    EXPECT_EQ(player->state->hit_points, 4);
    auto* virused = harness.add_enemy({510, 400}, 20.0f);
    virused->virused = true;
    // Long enough for two whole windows of 0.8 s, so an enemy that did hurt would have shown it.
    harness.step(2.0);
    EXPECT_EQ(player->state->hit_points, 4);
}

TEST_F(PlayerDamageTest, ALandedHitShakesTheScreenVibratesThePadAndTellsTheHub) {
    int pad = harness.join_pad();
    Player* player = harness.add_player(record_with(4, 1, 0, {item_id_v<BaseHeroItem>, item_id_v<ShieldBreakEffectItem>}));
    // The spies must be connected before the hit, since they count only what is sent afterwards.
    test::SignalSpy<double> shakes(event_bus().shake_screen);
    test::SignalSpy<> hurted(event_bus().player_hurted);
    test::SignalSpy<> cleared(event_bus().destroy_all_enemy_projectiles);
    // The shield takes this hit, and it still counts as landed: shake, vibration and player_hurted
    // all follow.
    player->hurt(1);
    EXPECT_EQ(shakes.count(), 1u);
    EXPECT_EQ(hurted.count(), 1u);
    EXPECT_EQ(cleared.count(), 1u);  // the shield broke
    EXPECT_TRUE(harness.input().get_joy_vibration_strength(pad).is_equal_approx({0.5f, 0.5f}));
    EXPECT_DOUBLE_EQ(harness.input().get_joy_vibration_duration(pad), 0.2);
}

TEST_F(PlayerDamageTest, CoinsGrowByAThirdWithTheMoreCoinsItem) {
    Player* plain = harness.add_player();
    plain->add_coins(7);
    EXPECT_EQ(game().state.coins, 7);
    Player* rich = harness.add_player(record_with(4, 0, 0, {item_id_v<BaseHeroItem>, item_id_v<MoreCoinsItem>}));
    rich->add_coins(7);
    // Coins are shared by both players. The second gets 7 and a third of 7, about 2.33, of which 2
    // are kept: 7 + 9 = 16.
    EXPECT_EQ(game().state.coins, 16);
}

}  // namespace
}  // namespace qv
