/*
 * Builds the item table and the item pools at compile time from the shared item list, so they can
 * be read without an Items object. Pools hold plain ids, and larger pools are joined from smaller
 * ones, so a change to a base pool reaches the pools built on it. An Items object adds the way
 * back from an id to its class: its constructor points each ITEMS_BY_ID entry at a row of the
 * static table. Both directions rest on ids running from 1 to ITEM_COUNT in table order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "entities/items/item_ids.hpp"

namespace qv {

// An item class as the tables know it: its id and its name.
struct ItemClass {
    // 0 is no item: real ids start at 1, and saved item slots also use 0 for empty.
    int id = 0;
    // In the table this views a string literal made from the class name, so it stays valid for the
    // whole program and nothing has to own it.
    std::string_view name;
};

namespace items_detail {

// Pools written as "that pool, then these": one list, in order.
template <size_t... N>
constexpr std::array<int, (N + ...)> join_pools(const std::array<int, N>&... pools) {
    // The size is the sum of the pools' sizes, worked out from their types, so at least one pool
    // must be given. Joining {1, 2} and {3} gives an array of three: 1, 2, 3.
    std::array<int, (N + ...)> joined{};
    size_t at = 0;
    // Captures by reference, so the write position carries over from one pool to the next. The
    // comma fold below calls it from left to right, which is what keeps the pools in argument
    // order.
    auto append = [&joined, &at](const auto& pool) {
        for (int id : pool) joined[at++] = id;
    };
    (append(pools), ...);
    // By now the write position equals the array's size: each slot was written once and no zero is
    // left over.
    return joined;
}

}  // namespace items_detail

// The items' identities: every class with its id, and the fixed pools of classes by rarity and
// purpose (ids, in order, repetitions kept). None of them changes at run time.
class Items {
public:
    // The list macro calls the row macro once per item; the family argument is not used here. Too
    // many rows fail to compile, while too few would leave trailing rows with id 0, which the gap
    // check in items.cpp rejects, as it does a repeated or misplaced id. Row i therefore holds id
    // i + 1.
    static constexpr std::array<ItemClass, ITEM_COUNT> ITEM_IDS_BY_CLASS = {{
#define QV_ITEM_CLASS_ROW(id, Name, family) {id, #Name},
        QV_ITEM_LIST(QV_ITEM_CLASS_ROW)
#undef QV_ITEM_CLASS_ROW
    }};

    // One per character, in the order character selection shows them.
    static constexpr auto STARTING_ITEMS_POOL = std::to_array<int>({
        item_id_v<BaseHeroItem>, item_id_v<PyromaniacItem>, item_id_v<NoHeartItem>, item_id_v<QuadShotItem>,
        item_id_v<HackerItem>, item_id_v<SummonerItem>, item_id_v<InfiniteBombsItem>, item_id_v<KnightItem>,
        item_id_v<TheChallengeItem>, item_id_v<CultistItem>, item_id_v<VampireItem>, item_id_v<SkeletonItem>,
        item_id_v<BankerItem>,
    });
    // Pickups; not counted as discoverable.
    static constexpr auto BASIC_ITEMS_POOL = std::to_array<int>({
        item_id_v<KeyItem>, item_id_v<BombItem>, item_id_v<KeysItem>, item_id_v<BombsItem>,
        item_id_v<CoinsItem>, item_id_v<HeartItem>, item_id_v<ShieldItem>, item_id_v<HeartReceptacleItem>,
    });
    // Potions: offered again even when held, and the fall-back of item draws.
    static constexpr auto STATS_POOL = std::to_array<int>({
        item_id_v<DamagePotionItem>, item_id_v<FireRatePotionItem>, item_id_v<DoTPotionItem>,
        item_id_v<RangePotionItem>, item_id_v<LuckPotionItem>, item_id_v<CriticalDamagePotionItem>,
        item_id_v<CriticalChancePotionItem>,
    });
    // The seven potions come first, so DashItem stands at index 7. A potion added to STATS_POOL
    // also becomes common, and through this pool enters ALL_RARITY_POOL.
    static constexpr auto COMMON_POOL = items_detail::join_pools(STATS_POOL, std::to_array<int>({
        item_id_v<DashItem>, item_id_v<BigFireRateItem>, item_id_v<SineItem>, item_id_v<LotOfBombsItem>,
        item_id_v<LotOfKeysItem>, item_id_v<BigDoTItem>, item_id_v<DoTBookItem>, item_id_v<SingleUseHomingItem>,
        item_id_v<BubbleItem>, item_id_v<SingleUseRerollItem>, item_id_v<SingleUseRerollDoorsItem>,
        item_id_v<OrbitalItem>, item_id_v<ScytheAssistItem>, item_id_v<WispAssistItem>,
        item_id_v<FrogAssistItem>, item_id_v<BoomerangItem>, item_id_v<PoisonPuddleItem>,
        item_id_v<SoulsConverterItem>, item_id_v<PoisonPuddleOnImpactItem>, item_id_v<BigLuckItem>,
        item_id_v<SingleUseHealItem>, item_id_v<SpeedItem>, item_id_v<FireRateWhenIdleItem>,
        item_id_v<ShockwaveOnDashItem>, item_id_v<EvadeFirstBlowItem>, item_id_v<DiscountItem>,
        item_id_v<BleedOnCritItem>, item_id_v<BatteryItem>, item_id_v<DroneAssistItem>, item_id_v<VirusItem>,
        item_id_v<GlitchItem>, item_id_v<ShurikenItem>, item_id_v<DoTLimitIncreaseItem>,
        item_id_v<FireDashItem>, item_id_v<DamageWhenRichItem>, item_id_v<SpinAttackAssistItem>,
        item_id_v<RubberDuckItem>, item_id_v<BigSpeedItem>, item_id_v<BlackHoleBombItem>,
        item_id_v<HeartReceptacleConverterItem>, item_id_v<FakeCreditCardItem>, item_id_v<BigBatteryItem>,
        item_id_v<BounceItem>, item_id_v<MixItem>, item_id_v<CursedSwordAssistItem>,
        item_id_v<ObstacleOnDashItem>, item_id_v<DashWithTeleportItem>, item_id_v<OverdraftAuthorizationItem>,
        item_id_v<KingHelmetItem>, item_id_v<KingShieldItem>, item_id_v<DualBlessingItem>, item_id_v<RegenItem>,
        item_id_v<BribeItem>, item_id_v<NoHeartBonusItem>, item_id_v<ShieldBreakEffectItem>,
        item_id_v<HugeBombItem>, item_id_v<GiftItem>,
    }));
    // Rarities are not exclusive: DashItem, MixItem, DamagePotionItem and FireRatePotionItem are
    // in the common pool too. Each of them therefore stands twice in ALL_RARITY_POOL, and a
    // uniform pick by position there would land on it twice as often as on an item listed once.
    // Finding an id in one rarity pool does not rule out another.
    static constexpr auto RARE_POOL = std::to_array<int>({
        item_id_v<DashItem>, item_id_v<DamagePotionItem>, item_id_v<FireRatePotionItem>,
        item_id_v<ExplosionItem>, item_id_v<ShockwaveItem>, item_id_v<SteroidsItem>, item_id_v<PoisonItem>,
        item_id_v<FireItem>, item_id_v<BleedingItem>, item_id_v<NoShieldBonusItem>, item_id_v<RerollDoorsItem>,
        item_id_v<RestartRoomItem>, item_id_v<FireArrowItem>, item_id_v<WaveItem>, item_id_v<EnergyBallItem>,
        item_id_v<ShieldAssistItem>, item_id_v<SkullflameAssistItem>, item_id_v<LandmineItem>,
        item_id_v<MoreCoinsItem>, item_id_v<DoubleDashItem>, item_id_v<InvicibilityItem>,
        item_id_v<BrokenShieldItem>, item_id_v<DamageAfterDashItem>, item_id_v<LaserItem>,
        item_id_v<FakeHeartsItem>, item_id_v<RerollItem>, item_id_v<FlailAssistItem>, item_id_v<ConfusionItem>,
        item_id_v<SlowDownItem>, item_id_v<SlowProjectilesItem>, item_id_v<BoneItem>,
        item_id_v<GrenadeLauncherItem>, item_id_v<MixItem>, item_id_v<FrostShockwaveOnDashItem>,
        item_id_v<DecoyAssistItem>, item_id_v<GiantBeamTurretItem>, item_id_v<NailBombItem>,
        item_id_v<KingArmorItem>, item_id_v<SelfRepairingShieldItem>, item_id_v<ShieldMasteryItem>,
    });
    // Shares no id with the common or rare pool, but overlaps the pools by purpose: LightningItem
    // and LightningOrbItem, for example, are also in WEAPONS_POOL. An item removed or renamed here
    // has to be looked for in those lists as well.
    static constexpr auto LEGENDARY_POOL = std::to_array<int>({
        item_id_v<LightningItem>, item_id_v<TripleShotItem>, item_id_v<HomingItem>,
        item_id_v<StatDownDefenseItem>, item_id_v<FragmentationItem>, item_id_v<AlterningItemsItem>,
        item_id_v<LittleWispAssistItem>, item_id_v<RestartFloorItem>, item_id_v<SuperRerollItem>,
        item_id_v<ExplodingSquirrelAssistItem>, item_id_v<LightningOrbItem>,
        item_id_v<DefendingProjectilesItem>, item_id_v<MirrorItem>, item_id_v<MachineBreakerItem>,
        item_id_v<DoubleShotItem>, item_id_v<GemAssistItem>, item_id_v<DivineRetributionItem>,
        item_id_v<ExtraWeaponItem>, item_id_v<VampireBatAssistItem>,
    });
    // Every rarity, repetitions kept.
    static constexpr auto ALL_RARITY_POOL = items_detail::join_pools(COMMON_POOL, RARE_POOL, LEGENDARY_POOL);
    // The items that replace the player's weapon.
    static constexpr auto WEAPONS_POOL = std::to_array<int>({
        item_id_v<BubbleItem>, item_id_v<BoomerangItem>, item_id_v<FireArrowItem>, item_id_v<WaveItem>,
        item_id_v<EnergyBallItem>, item_id_v<LandmineItem>, item_id_v<LaserItem>, item_id_v<LightningItem>,
        item_id_v<GrenadeLauncherItem>, item_id_v<LightningOrbItem>, item_id_v<ShurikenItem>,
        item_id_v<BoneItem>, item_id_v<RubberDuckItem>,
    });
    // Left out of offers for players who cannot fire or only burn.
    static constexpr auto WEAPONS_RELATED_POOL = items_detail::join_pools(WEAPONS_POOL, std::to_array<int>({
        item_id_v<RangePotionItem>, item_id_v<ExplosionItem>, item_id_v<TripleShotItem>, item_id_v<HomingItem>,
        item_id_v<SingleUseHomingItem>, item_id_v<ShockwaveItem>, item_id_v<SineItem>, item_id_v<OrbitalItem>,
        item_id_v<FragmentationItem>, item_id_v<PoisonPuddleOnImpactItem>, item_id_v<DoubleShotItem>,
        item_id_v<DroneAssistItem>, item_id_v<DivineRetributionItem>, item_id_v<GemAssistItem>,
        item_id_v<BounceItem>,
    }));
    // Items that do nothing for damage over time.
    static constexpr auto NON_DOT_POOL = std::to_array<int>({
        item_id_v<FireRatePotionItem>, item_id_v<BigFireRateItem>, item_id_v<FireRateWhenIdleItem>,
        item_id_v<CriticalChancePotionItem>, item_id_v<CriticalDamagePotionItem>, item_id_v<SteroidsItem>,
        item_id_v<DamagePotionItem>, item_id_v<NoShieldBonusItem>, item_id_v<NoHeartBonusItem>,
        item_id_v<GlitchItem>, item_id_v<DamageAfterDashItem>, item_id_v<DefendingProjectilesItem>,
        item_id_v<MachineBreakerItem>, item_id_v<DamageWhenRichItem>, item_id_v<VirusItem>,
        item_id_v<BleedOnCritItem>,
    });
    // The armory's offers.
    static constexpr auto ARMORY_POOL = items_detail::join_pools(WEAPONS_POOL, std::to_array<int>({
        item_id_v<DroneAssistItem>, item_id_v<FlailAssistItem>, item_id_v<ScytheAssistItem>,
        item_id_v<ShieldAssistItem>, item_id_v<NailBombItem>, item_id_v<GiantBeamTurretItem>,
        item_id_v<SelfRepairingShieldItem>, item_id_v<KingHelmetItem>, item_id_v<KingShieldItem>,
        item_id_v<KingArmorItem>,
    }));
    // Held items that rerolls of a player's items leave in place.
    static constexpr auto NON_REROLLABLE_POOL = std::to_array<int>({
        item_id_v<CultistItem>, item_id_v<NoChaosItem>,
    });

    // Fills ITEMS_BY_ID, so id 3 leads to ITEM_IDS_BY_CLASS[2]. The entries point into the static
    // table, not into this object, so they stay valid in a copy and after the object is gone.
    // Entry 0 stays null, so an id that may stand for an empty slot needs a check before its entry
    // is followed, and one above ITEM_COUNT lies outside the array.
    Items();

    // Id to class, derived from ITEM_IDS_BY_CLASS; entry 0 is empty.
    std::array<const ItemClass*, ITEM_COUNT + 1> ITEMS_BY_ID{};
};

}  // namespace qv
