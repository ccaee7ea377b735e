/*
 * Declares the character items and the numbers their hooks use. Each class takes its id from the
 * item list and hands it to BaseItem, then overrides only the hooks its character changes. Objects
 * are built by id through create_starting_item, and because the classes carry no data members of
 * their own, rebuilding one in a new room loses nothing. Factors written as 1.0 minus a share read
 * as a reduction.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

// The thirteen characters: each is the item at the front of a player's list. Their hooks give
// the statistics, the weapon, the gifts and the hearts; every other rule of a character is a
// `has_item` test where that rule applies.

class BaseHeroItem final : public BaseItem {
public:
    // Comes from the specialisation in item_ids.hpp, which has to be declared before this class.
    // Being constexpr, it can serve as a case label in create_starting_item.
    static constexpr int ID = item_id_v<BaseHeroItem>;
    static constexpr double DAMAGE_FACTOR = 1.1;
    // Separate from DAMAGE_FACTOR because damage over time is folded through its own hook;
    // changing one leaves the other alone.
    static constexpr double DOT_DAMAGE_FACTOR = 1.1;

    // Passing the id matters: BaseItem's default is 0, which stands for no item.
    BaseHeroItem() : BaseItem(ID) {}

    double get_damage_factor(double previous, Player& player) override;
    double get_dot_damage_factor(double previous, Player& player) override;
};

// Trades range for a flamethrower that always applies fire. Its weapon change goes through a lock
// that turns later changes away.
class PyromaniacItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<PyromaniacItem>;
    static constexpr const char* FLAMETHROWER_EMITTER_PATH = "weapon/ProjectileEmitters/FlamethrowerEmitter";
    // Works out to 0.65 of the range so far.
    static constexpr double RANGE_FACTOR = 1.0 - 0.35;

    PyromaniacItem() : BaseItem(ID) {}

    void modify_weapon(ModularWeapon& weapon) override;
    double get_range_factor(double previous, Player& player) override;
    bool does_apply_fire(bool previous, Player& player) override;
};

// Plays without hearts: on_obtain empties them and grants shields, in exchange for doubled damage.
class NoHeartItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<NoHeartItem>;
    // The number of add_shield calls, so an upper bound: the heart-slot limit may let fewer
    // through.
    static constexpr int STARTING_SHIELDS = 2;
    static constexpr double DAMAGE_FACTOR = 2.0;

    NoHeartItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    double get_damage_factor(double previous, Player& player) override;
};

// Fires through another emitter configuration. With a value of 1.0 coming into each fold, damage
// leaves as 1.2, fire rate as 0.5 and range as 0.5.
class QuadShotItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<QuadShotItem>;
    static constexpr double DAMAGE_FACTOR = 1.2;
    static constexpr double FIRE_RATE_FACTOR = 1.0 - 0.5;
    static constexpr double RANGE_FACTOR = 1.0 - 0.5;

    QuadShotItem() : BaseItem(ID) {}

    void modify_weapon(ModularWeapon& weapon) override;
    double get_damage_factor(double previous, Player& player) override;
    double get_fire_rate_factor(double previous, Player& player) override;
    double get_range_factor(double previous, Player& player) override;
};

// Starts with two gifts and pays for them with slightly lower direct damage and damage over time.
class HackerItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<HackerItem>;
    // Used as a divisor by both damage hooks, so raising it weakens the character: 1.11 leaves
    // about 90% of the damage.
    static constexpr double DAMAGE_DIVISOR = 1.11;

    HackerItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    double get_damage_factor(double previous, Player& player) override;
    double get_dot_damage_factor(double previous, Player& player) override;
};

// Relies on companions given as items, since its main weapon may never fire.
class SummonerItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<SummonerItem>;
    // Every this many points of damage taken bring one more skullflame.
    static constexpr int NB_DAMAGE_TO_SUMMON = 7;
    // Still joins the fire rate fold although prevents_firing holds the main weapon.
    static constexpr double FIRE_RATE_FACTOR = 1.2;

    SummonerItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    double get_fire_rate_factor(double previous, Player& player) override;
    bool prevents_firing(const PlayerState& player) const override;
};

// Changes a single hook, the one that silences the main weapon; it gives no gifts and alters no
// statistic.
class InfiniteBombsItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<InfiniteBombsItem>;

    InfiniteBombsItem() : BaseItem(ID) {}

    bool prevents_firing(const PlayerState& player) const override;
};

// Cannot fire its main weapon; it gets a flail companion, a fully charged activable and 40% more
// damage instead.
class KnightItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<KnightItem>;
    static constexpr double DAMAGE_FACTOR = 1.4;

    KnightItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    double get_damage_factor(double previous, Player& player) override;
    bool prevents_firing(const PlayerState& player) const override;
};

// Starts with few hearts and three gifts, one of them in the single-use slot.
class TheChallengeItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<TheChallengeItem>;
    // Sets both the current and the maximum hit points, so the character starts at full health.
    static constexpr int64_t HIT_POINTS = 2;
    static constexpr double FIRE_RATE_FACTOR = 1.2;

    TheChallengeItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    double get_fire_rate_factor(double previous, Player& player) override;
};

// Its one override hands out a gift; weapon and statistics stay at the defaults.
class CultistItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<CultistItem>;

    CultistItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
};

// Combines a companion given once with an effect spawned at the start of every dash.
class VampireItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<VampireItem>;
    static constexpr const char* BLOOD_DRAIN_PATH = "effects/BloodDrain";

    VampireItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    void on_player_dash_begin(Player& player) override;
};

// Gets its companions from a count in the player's record, so add_assist can bring them back
// whenever the player is rebuilt.
class SkeletonItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<SkeletonItem>;
    static constexpr const char* SKELETON_ASSIST_PATH = "entities/assists/SkeletonAssist";
    // Halves the fire rate so far.
    static constexpr double FIRE_RATE_FACTOR = 1.0 - 0.5;

    SkeletonItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    double get_fire_rate_factor(double previous, Player& player) override;
    void add_assist(Player& player) override;
};

// Has no statistic hooks: it differs by its three gifts and by the emitter its weapon uses.
class BankerItem final : public BaseItem {
public:
    static constexpr int ID = item_id_v<BankerItem>;
    static constexpr const char* COIN_EMITTER_PATH = "weapon/ProjectileEmitters/CoinEmitter";

    BankerItem() : BaseItem(ID) {}

    void on_obtain(PlayerState& player) override;
    void modify_weapon(ModularWeapon& weapon) override;
};

// The charges a full activable gift holds, as its class gives them.
int full_gift_charges(int64_t id);

// The object of this family's class for an id; nullptr where the family has no class for it.
std::unique_ptr<BaseItem> create_starting_item(int64_t id);

}  // namespace qv
