#include "entities/enemies/enemy_scenes.hpp"

#include <memory>
#include <string>

#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/floor_1/floor_1_enemies.hpp"
#include "entities/enemies/floor_2/floor_2_enemies.hpp"
#include "entities/enemies/floor_3/floor_3_enemies.hpp"
#include "entities/enemies/floor_4/floor_4_enemies.hpp"
#include "entities/enemies/floor_5/floor_5_enemies.hpp"
#include "entities/enemies/floor_6/floor_6_enemies.hpp"
#include "entities/enemies/placeholder_enemy.hpp"
#include "services/enemies.hpp"

namespace qv {
namespace {

// A scene's root is named after its kind, the last part of its path.
std::string kind_of(const char* path) {
    // Copied into a std::string so that rfind and substr can work on it.
    std::string name = path;
    // The +1 skips the slash: "a/b/fox" gives "fox". Without a slash rfind returns npos, and npos
    // + 1 wraps to 0, so the whole path becomes the name.
    return name.substr(name.rfind('/') + 1);
}

// T appears in no parameter, so callers must name the class. The lambda owns its copy of the name
// because it can run long after this call has returned. Its return type is spelled out so that the
// enemy's pointer converts to the base Node pointer.
template <typename T>
void add(AssetRegistry& assets, const char* path) {
    assets.add_scene(path, [name = kind_of(path)]() -> std::unique_ptr<Node> {
        auto enemy = make_node<T>();
        enemy->set_name(name);
        return enemy;
    });
}

// Leaving out the hit points passes REGULAR, which is 0 and makes PlaceholderEnemy take its
// regular branch.
void add_placeholder(AssetRegistry& assets, const char* path, int boss_hit_points = PlaceholderEnemy::REGULAR) {
    assets.add_scene(path, [name = kind_of(path), boss_hit_points]() -> std::unique_ptr<Node> {
        auto enemy = make_node<PlaceholderEnemy>(boss_hit_points);
        enemy->set_name(name);
        return enemy;
    });
}

// The bosses' base hit points, before the roster's and the placement's scaling.
const struct {
    const char* path;
    int hit_points;
} BOSSES[] = {
    {Enemies::MECHA_BANKER_LOADER, 20000},  {Enemies::ARCANE_GOLEM_LOADER, 5000},
    {Enemies::FAIRY_QUEEN_LOADER, 5000},    {Enemies::MECHA_GOLEM_LOADER, 5000},
    {Enemies::UMBER_HULK_LOADER, 5000},     {Enemies::GIANT_TOAD_LOADER, 7000},
    {Enemies::WOLF_LOADER, 7000},           {Enemies::SHIELD_GUARDIAN_LOADER, 7000},
    {Enemies::FAMINE_LOADER, 8000},         {Enemies::YETI_LOADER, 9000},
    {Enemies::FROST_GIANT_LOADER, 9000},    {Enemies::FISHFOLK_BRUTE_LOADER, 9000},
    {Enemies::PESTILENCE_LOADER, 10000},    {Enemies::WAR_LOADER, 12000},
    {Enemies::VILLAIN_LOADER, 12000},       {Enemies::CONQUEST_LOADER, 15000},
    {Enemies::GOD_LOADER, 20000},           {Enemies::ARCHANGEL_LOADER, 16000},
    {Enemies::ANGEL_LOADER, 14000},         {Enemies::LAVA_DEMON_LOADER, 18000},
    {Enemies::DEATH_LOADER, 20000},
};

}  // namespace

// A kind that gains its own class needs an add line here and must lose its placeholder line or
// BOSSES row, so that its path is registered once.
void register_enemies(AssetRegistry& assets) {
    add<SlimeEnemy>(assets, Enemies::SLIME_LOADER);
    add<BloodsilkEnemy>(assets, Enemies::BLOODSILK_LOADER);
    add<FungalMonsterEnemy>(assets, Enemies::FUNGAL_MONSTER_LOADER);
    add<ScorpionEnemy>(assets, Enemies::SCORPION_LOADER);
    add<GoblinBoarRiderEnemy>(assets, Enemies::GOBLIN_BOAR_RIDER_LOADER);
    add<PumpkinEnemy>(assets, Enemies::PUMPKIN_LOADER);
    add<FishfolkShamanEnemy>(assets, Enemies::FISHFOLK_SHAMAN_LOADER);
    add<FoxEnemy>(assets, Enemies::FOX_LOADER);
    add<BubblemancerEnemy>(assets, Enemies::BUBBLEMANCER_LOADER);
    add<ElvenWizardessEnemy>(assets, Enemies::ELVEN_WIZARDESS_LOADER);
    add<FaerieDragonEnemy>(assets, Enemies::FAERIE_DRAGON_LOADER);
    add<OrcHunterEnemy>(assets, Enemies::ORC_HUNTER_LOADER);
    add<InkbenderEnemy>(assets, Enemies::INKBENDER_LOADER);
    add<DwarfZombieEnemy>(assets, Enemies::DWARF_ZOMBIE_LOADER);
    add<GoblinShamanEnemy>(assets, Enemies::GOBLIN_SHAMAN_LOADER);
    add<GhoulEnemy>(assets, Enemies::GHOUL_LOADER);
    add<ImpEnemy>(assets, Enemies::IMP_LOADER);
    add<LizardfolkWarriorEnemy>(assets, Enemies::LIZARDFOLK_WARRIOR_LOADER);
    add<RatfolkRogueEnemy>(assets, Enemies::RATFOLK_ROGUE_LOADER);
    add<SpiderEnemy>(assets, Enemies::SPIDER_LOADER);
    add<WingedKoboldEnemy>(assets, Enemies::WINGED_KOBOLD_LOADER);
    add<OrcWarlockEnemy>(assets, Enemies::ORC_WARLOCK_LOADER);
    add<DemonEnemy>(assets, Enemies::DEMON_LOADER);
    add<WarlockEnemy>(assets, Enemies::WARLOCK_LOADER);
    add<GargoyleEnemy>(assets, Enemies::GARGOYLE_LOADER);
    add<SuccubusEnemy>(assets, Enemies::SUCCUBUS_LOADER);
    add<FireElementalEnemy>(assets, Enemies::FIRE_ELEMENTAL_LOADER);

    // Still to come: the lobbed bomb and the exploding squirrels they attack with.
    add_placeholder(assets, Enemies::RATFOLK_DRUID_LOADER);
    add_placeholder(assets, Enemies::KOBOLD_SHAMAN_LOADER);
    add_placeholder(assets, Enemies::PLAGUE_DOCTOR_LOADER);
    // Every boss is still to come.
    for (const auto& boss : BOSSES) add_placeholder(assets, boss.path, boss.hit_points);
}

}  // namespace qv
