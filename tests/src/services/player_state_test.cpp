/*
 * Checks how a player's hearts, shields and items change together. The heart tests turn a snapshot
 * of four counts into a player, apply one operation and compare the whole snapshot, so an unwanted
 * change to another count fails too. The item tests go through the list's own methods, since these
 * keep the set of held items in step with the list.
 */
#include "services/player_state.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.hpp"

namespace qv {
namespace {

// Hit points are counted in half hearts, so a container is worth two of max_hit_points; shields
// and fake hearts are counted whole.
struct Hearts {
    int64_t max_hit_points, hit_points, shields, fake_hearts;
    bool operator==(const Hearts&) const = default;
};

// Found by the test library through the argument's namespace, so a failed comparison prints the
// counts and not raw bytes.
std::ostream& operator<<(std::ostream& out, const Hearts& h) {
    return out << "{max " << h.max_hit_points << ", hp " << h.hit_points << ", shields " << h.shields << ", fake "
               << h.fake_hearts << "}";
}

PlayerState make_player(const Hearts& hearts, std::vector<int64_t> items) {
    PlayerState player;
    player.max_hit_points = hearts.max_hit_points;
    player.hit_points = hearts.hit_points;
    player.nb_shields = hearts.shields;
    player.nb_fake_hearts = hearts.fake_hearts;
    // The list is set through the method and not written directly, because the rules ask the held
    // set that it refreshes.
    player.set_item_ids(std::move(items));
    return player;
}

Hearts hearts_of(const PlayerState& p) { return {p.max_hit_points, p.hit_points, p.nb_shields, p.nb_fake_hearts}; }

TEST(PlayerState, HeartAndShieldRules) {
    using Op = std::function<void(PlayerState&)>;
    const Op add_max = [](PlayerState& p) { p.add_max_red_heart(); };
    const Op add_shield = [](PlayerState& p) { p.add_shield(); };
    const Op add_fake = [](PlayerState& p) { p.add_fake_heart(); };
    const Op fill = [](PlayerState& p) { p.fill_red_heart(); };
    const Op fill_half = [](PlayerState& p) { p.fill_half_red_heart(); };
    const Op fill_all = [](PlayerState& p) { p.fill_all_red_hearts(); };
    const Op remove = [](PlayerState& p) { p.remove_heart_receptacle(); };
    const int64_t hero = item_id_v<BaseHeroItem>;
    const int64_t zombie = item_id_v<NoHeartItem>;
    const int64_t condamned = item_id_v<TheChallengeItem>;
    struct Case {
        const char* name;
        Hearts before;
        std::vector<int64_t> items;
        Op op;
        Hearts after;
    };
    // Containers, shields and fake hearts share eight slots. With {14, 14, 1, 0} there are 7
    // containers and 1 shield, so all eight are taken: a new container pushes the shield out, and
    // so does a new fake heart, since shields are trimmed first. With 8 containers a new shield or
    // fake heart is itself trimmed. Fills give a container only to a dead player; one kept alive
    // by two shields stays without.
    const Case cases[] = {
        {"a container, filled", {4, 3, 0, 0}, {hero}, add_max, {6, 5, 0, 0}},
        {"containers stop at 16", {16, 10, 0, 0}, {hero}, add_max, {16, 12, 0, 0}},
        {"a container trims a shield", {14, 14, 1, 0}, {hero}, add_max, {16, 16, 0, 0}},
        {"the challenge only fills", {2, 1, 0, 0}, {condamned}, add_max, {2, 2, 0, 0}},
        {"no heart: nothing at all", {0, 0, 1, 0}, {zombie}, add_max, {0, 0, 1, 0}},
        {"8 containers lose a new shield", {16, 16, 0, 0}, {hero}, add_shield, {16, 16, 0, 0}},
        {"8 containers lose a new fake heart", {16, 16, 0, 0}, {hero}, add_fake, {16, 16, 0, 0}},
        {"shields go before fake hearts", {14, 14, 1, 0}, {hero}, add_fake, {14, 14, 0, 1}},
        {"broken shield refuses shields", {4, 4, 0, 0}, {hero, item_id_v<BrokenShieldItem>}, add_shield, {4, 4, 0, 0}},
        {"the challenge refuses shields", {2, 2, 0, 0}, {condamned}, add_shield, {2, 2, 0, 0}},
        {"a shield", {4, 4, 0, 0}, {hero}, add_shield, {4, 4, 1, 0}},
        {"revive: a dead player gets a container", {0, 0, 0, 0}, {hero}, fill, {2, 2, 0, 0}},
        {"revive with half a heart", {0, 0, 0, 0}, {hero}, fill_half, {2, 1, 0, 0}},
        {"revive, then all hearts", {0, 0, 0, 0}, {hero}, fill_all, {2, 2, 0, 0}},
        {"no heart is never revived", {0, 0, 0, 0}, {zombie}, fill, {0, 0, 0, 0}},
        {"an alive player without containers stays so", {0, 0, 2, 0}, {hero}, fill, {0, 0, 2, 0}},
        {"fills stop at the containers", {6, 5, 0, 0}, {hero}, fill, {6, 6, 0, 0}},
        {"a fake heart goes first", {6, 6, 0, 2}, {hero}, remove, {6, 6, 0, 1}},
        {"then a container, hearts capped", {6, 6, 0, 0}, {hero}, remove, {4, 4, 0, 0}},
        {"nothing to remove", {0, 0, 0, 0}, {hero}, remove, {0, 0, 0, 0}},
        {"a half container is kept", {1, 1, 0, 0}, {hero}, remove, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayerState player = make_player(c.before, c.items);
        c.op(player);
        EXPECT_EQ(hearts_of(player), c.after) << c.name;
    }
}

// 40 half hearts make 20 containers, so dropping shields and fake hearts can never bring the total
// down to eight. The trim must stop once none are left, and it leaves the containers alone.
TEST(PlayerState, SlotTrimEndsOnRecordsWithTooManyContainers) {
    PlayerState player = make_player({40, 40, 0, 0}, {item_id_v<BaseHeroItem>});
    player.add_fake_heart();
    EXPECT_EQ(hearts_of(player), (Hearts{40, 40, 0, 0}));
}

TEST(PlayerState, HeartCountsAndLife) {
    PlayerState player = make_player({5, 3, 1, 2}, {});
    // Odd numbers round up to a whole heart: a maximum of 5 counts as 3 containers and 3 hit
    // points as 2 hearts, each with 2 fake hearts and 1 shield added.
    EXPECT_EQ(player.get_nb_hearts_and_shields(), 3 + 2 + 1);
    EXPECT_EQ(player.get_nb_full_hearts_and_shields(), 2 + 2 + 1);
    for (const Hearts& alive : {Hearts{0, 1, 0, 0}, Hearts{0, 0, 1, 0}, Hearts{0, 0, 0, 1}}) {
        EXPECT_TRUE(make_player(alive, {}).is_alive()) << alive;
    }
    // Empty containers do not keep a player alive; it takes a hit point, a shield or a fake heart.
    EXPECT_FALSE(make_player({4, 0, 0, 0}, {}).is_alive());
}

TEST(PlayerState, ItemListChangesRefreshTheHeldSet) {
    PlayerState player;
    EXPECT_FALSE(player.has_item<SpeedItem>());
    player.add_item_id(item_id_v<SpeedItem>);
    player.add_item_id(item_id_v<CrownItem>);
    player.add_item_id(item_id_v<SpeedItem>);
    EXPECT_TRUE(player.has_item<SpeedItem>());
    // Takes out the first of the two copies, so the list goes from speed, crown, speed to crown,
    // speed. The item is still held until the second copy is gone as well.
    player.remove_item<SpeedItem>();
    EXPECT_EQ(player.item_ids(), (std::vector<int64_t>{item_id_v<CrownItem>, item_id_v<SpeedItem>}));
    EXPECT_TRUE(player.has_item<SpeedItem>());
    player.remove_item_at(1);
    EXPECT_FALSE(player.has_item<SpeedItem>());
    // An index past the end is ignored, leaving the list as it is.
    player.remove_item_at(5);
    player.set_item_ids({item_id_v<KingArmorItem>, item_id_v<KingShieldItem>});
    EXPECT_FALSE(player.has_item<CrownItem>());
    EXPECT_FALSE(player.is_king());
    // The third king piece completes the set; armor and shield alone were not enough.
    player.add_item_id(item_id_v<KingHelmetItem>);
    EXPECT_TRUE(player.is_king());
    // Every item still has only the defaults, none of which forbids firing.
    EXPECT_TRUE(player.can_fire());
}

TEST(PlayerState, CharacterAndNameComeFromTheFirstItem) {
    // The quoted cell spans two lines. Only the first is the character's name, which is what the
    // name check below relies on.
    TranslationServer::instance().add_csv("key,en\nITEM_22,\"Cyborg\nFour shots at once.\"\n");
    PlayerState player;
    player.set_item_ids({item_id_v<QuadShotItem>, item_id_v<SpeedItem>});
    EXPECT_EQ(player.get_character(), Character::cyborg);
    EXPECT_EQ(player.get_character_name(), "Cyborg");
    // With the same speed item now in first place the character changes, so later items in the
    // list have no say.
    player.set_item_ids({item_id_v<SpeedItem>});
    EXPECT_EQ(player.get_character(), Character::mage);
}

TEST(PlayerState, BoolItemStatesWithTheirDefault) {
    PlayerState player;
    EXPECT_FALSE(player.get_bool_item_state(item_id_v<CoinFlipItem>));
    // The second argument is what an item without a stored state gives back. Once false is stored,
    // as below, it wins over a default of true.
    EXPECT_TRUE(player.get_bool_item_state(item_id_v<HackingFlipItem>, true));
    player.set_bool_item_state(item_id_v<HackingFlipItem>, false);
    EXPECT_FALSE(player.get_bool_item_state(item_id_v<HackingFlipItem>, true));
}

}  // namespace
}  // namespace qv
