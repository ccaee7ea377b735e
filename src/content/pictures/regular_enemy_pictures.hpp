#pragma once

namespace qv {

class Pictures;

// The regular enemies' walking sheets of four frames, one per kind, named after the kind in snake
// case ("bloodsilk", "fungal_monster", ..., "fire_elemental"; the slime stands with the first
// pictures).
void register_regular_enemy_pictures(Pictures& pictures);

// Their names, floor by floor, for the gallery.
inline constexpr const char* REGULAR_ENEMY_PICTURES[] = {
    "slime",           "bloodsilk",     "fungal_monster", "scorpion",          "goblin_boar_rider",
    "pumpkin",         "fishfolk_shaman", "fox",          "bubblemancer",      "elven_wizardess",
    "faerie_dragon",   "orc_hunter",    "inkbender",      "dwarf_zombie",      "goblin_shaman",
    "ghoul",           "imp",           "lizardfolk_warrior", "ratfolk_rogue", "spider",
    "winged_kobold",   "orc_warlock",   "demon",          "warlock",           "gargoyle",
    "succubus",        "fire_elemental",
};

}  // namespace qv
