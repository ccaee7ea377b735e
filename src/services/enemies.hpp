#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

class Enemy;
class Game;

// The roster: every enemy kind by the asset path of its scene, the boss-rush list, and the
// enemies of the room being fought, drawn from the run's seeded generator so that a room saved
// and resumed meets the same ones.
class Enemies {
public:
    // Bosses and special enemies.
    static constexpr const char* MECHA_BANKER_LOADER = "entities/enemies/mecha_banker/MechaBankerEnemy";
    static constexpr const char* ARCANE_GOLEM_LOADER = "entities/enemies/floor_1/ArcaneGolemEnemy";
    static constexpr const char* FAIRY_QUEEN_LOADER = "entities/enemies/floor_1/FairyQueenEnemy";
    static constexpr const char* MECHA_GOLEM_LOADER = "entities/enemies/floor_1/MechaGolemEnemy";
    static constexpr const char* UMBER_HULK_LOADER = "entities/enemies/floor_1/UmberHulkEnemy";
    static constexpr const char* GIANT_TOAD_LOADER = "entities/enemies/floor_2/GiantToadEnemy";
    static constexpr const char* WOLF_LOADER = "entities/enemies/floor_2/WolfEnemy";
    static constexpr const char* SHIELD_GUARDIAN_LOADER = "entities/enemies/floor_2/ShieldGuardianEnemy";
    static constexpr const char* FAMINE_LOADER = "entities/enemies/floor_2/FamineEnemy";
    static constexpr const char* YETI_LOADER = "entities/enemies/floor_3/YetiEnemy";
    static constexpr const char* FROST_GIANT_LOADER = "entities/enemies/floor_3/FrostGiantEnemy";
    static constexpr const char* FISHFOLK_BRUTE_LOADER = "entities/enemies/floor_3/FishfolkBruteEnemy";
    static constexpr const char* PESTILENCE_LOADER = "entities/enemies/floor_3/PestilenceEnemy";
    static constexpr const char* WAR_LOADER = "entities/enemies/floor_4/WarEnemy";
    static constexpr const char* VILLAIN_LOADER = "entities/enemies/floor_4/VillainEnemy";
    static constexpr const char* CONQUEST_LOADER = "entities/enemies/floor_4/ConquestEnemy";
    static constexpr const char* GOD_LOADER = "entities/enemies/floor_5/GodEnemy";
    static constexpr const char* ARCHANGEL_LOADER = "entities/enemies/floor_5/ArchangelEnemy";
    static constexpr const char* ANGEL_LOADER = "entities/enemies/floor_5/AngelEnemy";
    static constexpr const char* LAVA_DEMON_LOADER = "entities/enemies/floor_6/LavaDemonEnemy";
    static constexpr const char* DEATH_LOADER = "entities/enemies/floor_6/DeathEnemy";

    // Regular enemies, five per floor.
    static constexpr const char* SLIME_LOADER = "entities/enemies/floor_1/SlimeEnemy";
    static constexpr const char* RATFOLK_DRUID_LOADER = "entities/enemies/floor_1/RatfolkDruidEnemy";
    static constexpr const char* BLOODSILK_LOADER = "entities/enemies/floor_1/BloodsilkEnemy";
    static constexpr const char* FUNGAL_MONSTER_LOADER = "entities/enemies/floor_1/FungalMonsterEnemy";
    static constexpr const char* SCORPION_LOADER = "entities/enemies/floor_1/ScorpionEnemy";
    static constexpr const char* GOBLIN_BOAR_RIDER_LOADER = "entities/enemies/floor_2/GoblinBoarRiderEnemy";
    static constexpr const char* PUMPKIN_LOADER = "entities/enemies/floor_2/PumpkinEnemy";
    static constexpr const char* KOBOLD_SHAMAN_LOADER = "entities/enemies/floor_2/KoboldShamanEnemy";
    static constexpr const char* FISHFOLK_SHAMAN_LOADER = "entities/enemies/floor_2/FishfolkShamanEnemy";
    static constexpr const char* FOX_LOADER = "entities/enemies/floor_2/FoxEnemy";
    static constexpr const char* BUBBLEMANCER_LOADER = "entities/enemies/floor_3/BubblemancerEnemy";
    static constexpr const char* ELVEN_WIZARDESS_LOADER = "entities/enemies/floor_3/ElvenWizardessEnemy";
    static constexpr const char* FAERIE_DRAGON_LOADER = "entities/enemies/floor_3/FaerieDragonEnemy";
    static constexpr const char* ORC_HUNTER_LOADER = "entities/enemies/floor_3/OrcHunterEnemy";
    static constexpr const char* INKBENDER_LOADER = "entities/enemies/floor_3/InkbenderEnemy";
    static constexpr const char* DWARF_ZOMBIE_LOADER = "entities/enemies/floor_4/DwarfZombieEnemy";
    static constexpr const char* GOBLIN_SHAMAN_LOADER = "entities/enemies/floor_4/GoblinShamanEnemy";
    static constexpr const char* GHOUL_LOADER = "entities/enemies/floor_4/GhoulEnemy";
    static constexpr const char* IMP_LOADER = "entities/enemies/floor_4/ImpEnemy";
    static constexpr const char* PLAGUE_DOCTOR_LOADER = "entities/enemies/floor_4/PlagueDoctorEnemy";
    static constexpr const char* LIZARDFOLK_WARRIOR_LOADER = "entities/enemies/floor_5/LizardfolkWarriorEnemy";
    static constexpr const char* RATFOLK_ROGUE_LOADER = "entities/enemies/floor_5/RatfolkRogueEnemy";
    static constexpr const char* SPIDER_LOADER = "entities/enemies/floor_5/SpiderEnemy";
    static constexpr const char* WINGED_KOBOLD_LOADER = "entities/enemies/floor_5/WingedKoboldEnemy";
    static constexpr const char* ORC_WARLOCK_LOADER = "entities/enemies/floor_5/OrcWarlockEnemy";
    static constexpr const char* DEMON_LOADER = "entities/enemies/floor_6/DemonEnemy";
    static constexpr const char* WARLOCK_LOADER = "entities/enemies/floor_6/WarlockEnemy";
    static constexpr const char* GARGOYLE_LOADER = "entities/enemies/floor_6/GargoyleEnemy";
    static constexpr const char* SUCCUBUS_LOADER = "entities/enemies/floor_6/SuccubusEnemy";
    static constexpr const char* FIRE_ELEMENTAL_LOADER = "entities/enemies/floor_6/FireElementalEnemy";

    // The saved boss-rush indices point into this list: its order is part of the save format.
    static constexpr std::array<const char*, 20> BOSS_RUSH_LOADERS = {
        MECHA_BANKER_LOADER, ARCHANGEL_LOADER,  ANGEL_LOADER,           LAVA_DEMON_LOADER,  DEATH_LOADER,
        ARCANE_GOLEM_LOADER, FAIRY_QUEEN_LOADER, MECHA_GOLEM_LOADER,    UMBER_HULK_LOADER,  GIANT_TOAD_LOADER,
        WOLF_LOADER,         SHIELD_GUARDIAN_LOADER, YETI_LOADER,       FROST_GIANT_LOADER, FISHFOLK_BRUTE_LOADER,
        FAMINE_LOADER,       PESTILENCE_LOADER, WAR_LOADER,             VILLAIN_LOADER,     CONQUEST_LOADER,
    };

    // The regular kinds floor by floor, floor 1 first: also the endless pool. The order is that
    // of the seeded picks.
    static constexpr std::array<const char*, 30> REGULAR_LOADERS = {
        SLIME_LOADER,             RATFOLK_DRUID_LOADER,   BLOODSILK_LOADER,        FUNGAL_MONSTER_LOADER,
        SCORPION_LOADER,          GOBLIN_BOAR_RIDER_LOADER, PUMPKIN_LOADER,        KOBOLD_SHAMAN_LOADER,
        FISHFOLK_SHAMAN_LOADER,   FOX_LOADER,             BUBBLEMANCER_LOADER,     ELVEN_WIZARDESS_LOADER,
        FAERIE_DRAGON_LOADER,     ORC_HUNTER_LOADER,      INKBENDER_LOADER,        DWARF_ZOMBIE_LOADER,
        GOBLIN_SHAMAN_LOADER,     GHOUL_LOADER,           IMP_LOADER,              PLAGUE_DOCTOR_LOADER,
        LIZARDFOLK_WARRIOR_LOADER, RATFOLK_ROGUE_LOADER,  SPIDER_LOADER,           WINGED_KOBOLD_LOADER,
        ORC_WARLOCK_LOADER,       DEMON_LOADER,           WARLOCK_LOADER,          GARGOYLE_LOADER,
        SUCCUBUS_LOADER,          FIRE_ELEMENTAL_LOADER,
    };
    static constexpr int KINDS_PER_FLOOR = 5;

    // Endless bosses: the ordinary pool and the pool of levels that are a multiple of 40.
    static constexpr std::array<const char*, 15> ENDLESS_BOSS_LOADERS = {
        ARCANE_GOLEM_LOADER, FAIRY_QUEEN_LOADER,   MECHA_GOLEM_LOADER,     UMBER_HULK_LOADER,
        GIANT_TOAD_LOADER,   WOLF_LOADER,          SHIELD_GUARDIAN_LOADER, YETI_LOADER,
        FROST_GIANT_LOADER,  FISHFOLK_BRUTE_LOADER, FAMINE_LOADER,         PESTILENCE_LOADER,
        WAR_LOADER,          VILLAIN_LOADER,       CONQUEST_LOADER,
    };
    static constexpr std::array<const char*, 4> ENDLESS_FINAL_BOSS_LOADERS = {
        ARCHANGEL_LOADER, ANGEL_LOADER, LAVA_DEMON_LOADER, DEATH_LOADER};

    // Every boss and special enemy, in the order of the first table of bosses.
    static constexpr std::array<const char*, 21> BOSS_LOADERS = {
        MECHA_BANKER_LOADER, ARCANE_GOLEM_LOADER, FAIRY_QUEEN_LOADER,    MECHA_GOLEM_LOADER, UMBER_HULK_LOADER,
        GIANT_TOAD_LOADER,   WOLF_LOADER,         SHIELD_GUARDIAN_LOADER, FAMINE_LOADER,     YETI_LOADER,
        FROST_GIANT_LOADER,  FISHFOLK_BRUTE_LOADER, PESTILENCE_LOADER,   WAR_LOADER,         VILLAIN_LOADER,
        CONQUEST_LOADER,     GOD_LOADER,          ARCHANGEL_LOADER,      ANGEL_LOADER,       LAVA_DEMON_LOADER,
        DEATH_LOADER,
    };

    // Saved levels beyond this are read as this one: the formulas stay finite and the endless
    // rooms stay a size the arena can hold.
    static constexpr int64_t MAX_LEVEL = 9999;

    explicit Enemies(Game& game);
    Enemies(const Enemies&) = delete;
    Enemies& operator=(const Enemies&) = delete;

    // The current room's enemies, new and not yet placed, the boss first when there is one.
    std::vector<std::unique_ptr<Enemy>> get_random_enemies();

    // The five regular kinds of a floor (1 to 6); none for any other floor.
    static std::span<const char* const> floor_kinds(int64_t floor);

private:

    // A kind and the hit points the roster writes over its scene's, if any.
    struct Pick {
        const char* loader;
        std::optional<int> max_hit_points;
    };

    // A pick from the candidates; an empty list draws nothing and picks nothing.
    const char* pick(std::span<const char* const> candidates);
    void draw_endless(std::vector<Pick>& picks);
    void draw_boss_rush(std::vector<Pick>& picks) const;
    void draw_normal(std::vector<Pick>& picks);
    void draw_normal_boss(std::vector<Pick>& picks, int64_t floor);

    Game& game_;
};

}  // namespace qv
