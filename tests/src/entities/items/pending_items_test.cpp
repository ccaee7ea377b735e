/*
 * Keeps a hand-written ledger of unfinished items in step with what the item factory really
 * builds. Two lists hold ids: one groups pending items by family, the other names items whose rule
 * lives outside a class of their own. The first test checks the pending list by itself, for
 * family, order and duplicates. The second walks the whole id range and compares both lists with
 * the runtime type that `create_item` returns. Adding a class for an item therefore means taking
 * its id off the lists in the same change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/items/item_family.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {
namespace {

// One row of the pending list. The family is stated by hand and checked against `get_item_family`
// for the ids below it, so an item moved to another family has to move to another group too.
struct PendingFamily {
    ItemFamily family;
    std::vector<int> ids;
};

// The items whose behaviour is still to come, by family, in id order. An item leaves this list
// when the last of its behaviour is built, and is never done while on it. Where part of an item
// is built already, a note names what is still to come.
const PendingFamily PENDING_ITEM_IDS[] = {
    {ItemFamily::statistic, {
        item_id_v<DamagePotionItem>, item_id_v<FireRatePotionItem>, item_id_v<DoTPotionItem>,
        item_id_v<RangePotionItem>, item_id_v<LuckPotionItem>, item_id_v<CriticalDamagePotionItem>,
        item_id_v<CriticalChancePotionItem>, item_id_v<DashItem>, item_id_v<SteroidsItem>,
        item_id_v<BigFireRateItem>, item_id_v<AllStatsUpItem>, item_id_v<BigDoTItem>, item_id_v<DoTBookItem>,
        item_id_v<NoShieldBonusItem>, item_id_v<NoHeartBonusItem>, item_id_v<HeavyArmorItem>,
        item_id_v<DoubleDashItem>, item_id_v<BrokenShieldItem>, item_id_v<BigLuckItem>, item_id_v<SpeedItem>,
        item_id_v<FireRateWhenIdleItem>, item_id_v<DamageAfterDashItem>, item_id_v<MachineBreakerItem>,
        item_id_v<DamageWhenRichItem>, item_id_v<BigSpeedItem>, item_id_v<DashWithTeleportItem>,
        item_id_v<ShieldMasteryItem>,
    }},
    {ItemFamily::weapon, {
        item_id_v<LightningItem>, item_id_v<LaserItem>, item_id_v<ExplosionItem>, item_id_v<TripleShotItem>,
        item_id_v<HomingItem>, item_id_v<ShockwaveItem>, item_id_v<SineItem>, item_id_v<BubbleItem>,
        item_id_v<GrenadeLauncherItem>, item_id_v<FireArrowItem>, item_id_v<OrbitalItem>, item_id_v<WaveItem>,
        item_id_v<FragmentationItem>, item_id_v<EnergyBallItem>, item_id_v<BoomerangItem>,
        item_id_v<LandmineItem>, item_id_v<BiggerBombItem>, item_id_v<PoisonPuddleOnImpactItem>,
        item_id_v<LightningOrbItem>, item_id_v<SlowProjectilesItem>, item_id_v<ShurikenItem>,
        item_id_v<BoneItem>, item_id_v<DoubleShotItem>, item_id_v<DivineRetributionItem>,
        item_id_v<BlackHoleBombItem>, item_id_v<RubberDuckItem>, item_id_v<BounceItem>,
        item_id_v<NailBombItem>,
    }},
    {ItemFamily::status, {
        item_id_v<PoisonItem>, item_id_v<FireItem>, item_id_v<BleedingItem>, item_id_v<PoisonPuddleItem>,
        item_id_v<ShockwaveOnDashItem>, item_id_v<ConfusionItem>, item_id_v<SlowDownItem>,
        item_id_v<VirusItem>, item_id_v<DoTLimitIncreaseItem>, item_id_v<FrostShockwaveOnDashItem>,
        item_id_v<ObstacleOnDashItem>,
    }},
    {ItemFamily::activable, {
        item_id_v<HealItem>, item_id_v<GiftItem>, item_id_v<HeartReceptacleConverterItem>,
        item_id_v<RerollItem>, item_id_v<RerollDoorsItem>, item_id_v<SoulsConverterItem>,
        item_id_v<GlitchItem>, item_id_v<SuperRerollItem>, item_id_v<RerollIntoDamageItem>,
        item_id_v<SlowMotionItem>, item_id_v<GhostItem>, item_id_v<NoChaosItem>, item_id_v<TeleportItem>,
        item_id_v<MirrorItem>, item_id_v<CoinFlipItem>, item_id_v<HackingFlipItem>,
    }},
    {ItemFamily::single_use, {
        item_id_v<RestartFloorItem>, item_id_v<InvicibilityItem>, item_id_v<SingleUseHomingItem>,
        item_id_v<SingleUseRerollItem>, item_id_v<SingleUseRerollDoorsItem>, item_id_v<RestartRoomItem>,
        item_id_v<SingleUseHealItem>, item_id_v<DiscountItem>, item_id_v<FakeHeartsItem>,
        item_id_v<BatteryItem>, item_id_v<FakeCreditCardItem>, item_id_v<GiantBeamTurretItem>,
        item_id_v<RegenItem>,
    }},
    {ItemFamily::pickup, {
        item_id_v<KeyItem>, item_id_v<BombItem>, item_id_v<KeysItem>, item_id_v<BombsItem>,
        item_id_v<CoinsItem>, item_id_v<HeartItem>, item_id_v<ShieldItem>, item_id_v<HeartReceptacleItem>,
        item_id_v<LotOfBombsItem>, item_id_v<LotOfKeysItem>, item_id_v<SelfRepairingShieldItem>,
        item_id_v<SpectralDuplicationItem>,  // the doubling of gains; the spectral doubles
    }},
    {ItemFamily::summoner, {
        item_id_v<ReviveItem>,  // the status icon while unused
        item_id_v<DarkKeyItem>, item_id_v<ShieldAssistItem>, item_id_v<ScytheAssistItem>,
        item_id_v<WispAssistItem>, item_id_v<DecoyAssistItem>, item_id_v<SkullflameAssistItem>,
        item_id_v<FrogAssistItem>, item_id_v<AlterningItemsItem>, item_id_v<LittleWispAssistItem>,
        item_id_v<MixItem>, item_id_v<BigBatteryItem>, item_id_v<ExplodingSquirrelAssistItem>,
        item_id_v<FlailAssistItem>, item_id_v<DroneAssistItem>,
        item_id_v<DefendingProjectilesItem>,  // the flail blocking shots; the draws
        item_id_v<FireDashItem>, item_id_v<ChickenAssistItem>, item_id_v<GemAssistItem>,
        item_id_v<SpinAttackAssistItem>,
        item_id_v<CrownItem>,  // the quicker dash restore
        item_id_v<CursedSwordAssistItem>, item_id_v<VampireBatAssistItem>,
        item_id_v<OverdraftAuthorizationItem>, item_id_v<BribeItem>, item_id_v<KingArmorItem>,
        item_id_v<KingShieldItem>, item_id_v<KingHelmetItem>, item_id_v<DualBlessingItem>,
        item_id_v<ShieldBreakEffectItem>,  // the removal of enemy shots and hazards
        item_id_v<HugeBombItem>,
    }},
};

// Markers: no class of their own, their rule built where it applies and tested there.
constexpr int BUILT_MARKER_IDS[] = {
    item_id_v<StatDownDefenseItem>,  // the player's statistic fold
    item_id_v<MoreCoinsItem>,        // coins the player gains
    item_id_v<BleedOnCritItem>,      // hits the player deals
    item_id_v<ExtraWeaponItem>,      // the player's aim and fire
};

// Searches the groups one after another and stops at the first hit. It ignores the family, so an
// id filed in the wrong group still counts as pending here; the ledger's own test reports the
// misplacement. An id that is on no list gives false, with no range check.
bool is_pending(int id) {
    return std::any_of(std::begin(PENDING_ITEM_IDS), std::end(PENDING_ITEM_IDS), [id](const PendingFamily& group) {
        return std::find(group.ids.begin(), group.ids.end(), id) != group.ids.end();
    });
}

bool is_built_marker(int id) {
    return std::find(std::begin(BUILT_MARKER_IDS), std::end(BUILT_MARKER_IDS), id) != std::end(BUILT_MARKER_IDS);
}

// Two sets live across the groups, one for families and one for ids, while the order check starts
// again in each group. Ids of different families interleave, so only the order inside a group can
// be required.
TEST(PendingItems, EachPendingIdStandsOnceInTheGroupOfItsFamilyInIdOrder) {
    std::set<ItemFamily> families;
    std::set<int> seen;
    for (const PendingFamily& group : PENDING_ITEM_IDS) {
        // `insert` reports false in `second` when the family is already present, which is how a
        // repeated group shows up.
        EXPECT_TRUE(families.insert(group.family).second) << "a family has two groups";
        // Valid ids start at 1, so 0 lets a first entry such as `KeyItem`, id 1, pass the strict
        // comparison below.
        int previous = 0;
        for (int id : group.ids) {
            // Built before the id is checked, so a bad id is still printed in the failure: its
            // class name comes back empty and the number identifies it.
            SCOPED_TRACE(std::string(get_item_class_name(id)) + " (" + std::to_string(id) + ")");
            // Fatal: an id outside the table ends the whole test, since the family and order
            // checks would mean nothing for it.
            ASSERT_TRUE(is_item_id(id));
            EXPECT_EQ(get_item_family(id), group.family) << "listed in another family's group";
            // Strictly greater, so the same id twice in a row fails as well. A list 5, 9, 9 fails
            // at the second 9, where 9 is compared with 9.
            EXPECT_GT(id, previous) << "out of id order";
            // Covers repeats that the order check cannot see, such as one id placed in two groups.
            EXPECT_TRUE(seen.insert(id).second) << "listed twice";
            previous = id;
        }
    }
}

// Exactly one of three for every id: its own class, a built marker, or pending.
TEST(PendingItems, EveryItemIsBuiltOrPendingNeverBoth) {
    // Goes by the id range and not by the lists, so an item that nobody listed anywhere is still
    // visited and has to be accounted for.
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        SCOPED_TRACE(std::string(get_item_class_name(id)) + " (" + std::to_string(id) + ")");
        std::unique_ptr<BaseItem> item = create_item(id);
        ASSERT_NE(item, nullptr);
        const BaseItem& object = *item;
        // The factory returns a plain `BaseItem` for an id without a class, so the runtime type
        // alone tells whether a class exists. The test takes that as the deciding fact and holds
        // both lists to it.
        const bool has_class = typeid(object) != typeid(BaseItem);
        const bool pending = is_pending(id);
        const bool marker = is_built_marker(id);
        // A class of its own rules out both lists at once, so giving a pending item its class
        // makes this branch fail until the id is removed.
        if (has_class) {
            EXPECT_FALSE(pending) << "has its class: it leaves the pending list";
            EXPECT_FALSE(marker) << "has its class: it is no marker";
        } else {
            // For two booleans `!=` is exclusive or: true and false passes, while both true or
            // both false fails. The message then tells the two failures apart by `pending`,
            // because on failure `marker` has the same value.
            EXPECT_TRUE(pending != marker) << (pending ? "listed both as pending and as a built marker"
                                                       : "has no behaviour yet: it belongs on the pending list");
        }
        // Since markers must be summoners and the pending list has no group for starting items, a
        // starting item can pass this test only by having its own class.
        if (marker) {
            EXPECT_EQ(get_item_family(id), ItemFamily::summoner) << "markers are listed with the summoners";
        }
    }
}

}  // namespace
}  // namespace qv
