/*
 * Registers each table row as a scene that builds a node with one marker per slot. A weapon
 * instantiates such a scene, reads the markers' positions and rotations, and places an emitter for
 * each.
 */
#include "weapon/firing_configurations/firing_configurations.hpp"

#include <vector>

#include "engine/core/math.hpp"
#include "weapon/weapon_location.hpp"

namespace qv {
namespace {

// Offset from the weapon and rotation relative to its aim, in radians.
struct Slot {
    Vec2 position;
    double angle;
};

// A configuration is a node holding its slot markers.
std::unique_ptr<Node> make_configuration(const std::vector<Slot>& slots) {
    auto configuration = make_node<Node2D>();
    for (const Slot& slot : slots) configuration->add_child(make_node<WeaponLocation>(slot.position, slot.angle));
    return configuration;
}

// Slots side by side for parallel shots; fans for cones, spread evenly around the aim.
const struct {
    const char* path;
    // The order of the slots becomes the order of the emitters and their indices. Cone steps are
    // equal: -PI/8, -PI/24, PI/24, PI/8 lie PI/12 apart. Cones with an even count have no slot on
    // the aim itself. Rings stop one step short of a full turn, which would repeat the first slot.
    std::vector<Slot> slots;
} CONFIGURATIONS[] = {
    {STRAIGHT_1_CONFIGURATION, {{{0, 0}, 0.0}}},
    {STRAIGHT_2_CONFIGURATION, {{{0, -8}, 0.0}, {{0, 8}, 0.0}}},
    {CONE_3_CONFIGURATION, {{{0, 0}, -PI / 12}, {{0, 0}, 0.0}, {{0, 0}, PI / 12}}},
    {CONE_4_CONFIGURATION, {{{0, 0}, -PI / 8}, {{0, 0}, -PI / 24}, {{0, 0}, PI / 24}, {{0, 0}, PI / 8}}},
    {CONE_6_CONFIGURATION,
     {{{0, 0}, -PI / 6}, {{0, 0}, -PI / 10}, {{0, 0}, -PI / 30}, {{0, 0}, PI / 30}, {{0, 0}, PI / 10}, {{0, 0}, PI / 6}}},
    {RING_6_CONFIGURATION,
     {{{0, 0}, 0.0}, {{0, 0}, PI / 3}, {{0, 0}, 2 * PI / 3}, {{0, 0}, PI}, {{0, 0}, 4 * PI / 3}, {{0, 0}, 5 * PI / 3}}},
    {RING_8_CONFIGURATION,
     {{{0, 0}, 0.0}, {{0, 0}, PI / 4}, {{0, 0}, PI / 2}, {{0, 0}, 3 * PI / 4}, {{0, 0}, PI}, {{0, 0}, 5 * PI / 4},
      {{0, 0}, 3 * PI / 2}, {{0, 0}, 7 * PI / 4}}},
};

}  // namespace

void register_firing_configurations(AssetRegistry& assets) {
    for (const auto& configuration : CONFIGURATIONS) {
        // Capturing by reference works because the table lives as long as the program, beyond this
        // loop.
        assets.add_scene(configuration.path, [&configuration] { return make_configuration(configuration.slots); });
    }
}

}  // namespace qv
