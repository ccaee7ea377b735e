/*
 * Fills the asset registry with the effects that are created by path. Two are plain particle
 * bursts configured here by local functions; the others are classes that carry their own PATH. The
 * registry is handed functions, and each call of one makes a new node.
 */
#include "effects/effect_scenes.hpp"

#include <memory>

#include "effects/base_particles_effect.hpp"
#include "effects/black_hole.hpp"
#include "effects/blood_drain.hpp"
#include "effects/circle_warning_effect.hpp"
#include "effects/flame_trail.hpp"
#include "effects/giant_beam_turret.hpp"
#include "effects/huge_bomb_effect.hpp"
#include "effects/inverted_circle_warning_effect.hpp"
#include "effects/line_warning_effect.hpp"
#include "effects/poison_puddle.hpp"
#include "engine/core/color.hpp"
#include "engine/resources/asset_registry.hpp"

namespace qv {
namespace {

// A puff of dust where a regular enemy fell.
std::unique_ptr<Node> dust_death_effect() {
    auto dust = make_node<BaseParticlesEffect>();
    dust->set_name("DustDeathEffect");
    dust->set_amount(16);
    // BaseParticlesEffect derives its wait from the lifetime, so this also decides when the node
    // is freed: 0.6 seconds at a speed scale of 1.
    dust->set_lifetime(0.5);
    dust->set_explosiveness(1.0);
    dust->set_emission_shape(EmissionShape::circle);
    dust->set_emission_radius(8.0f);
    dust->set_direction({0.0f, -1.0f});
    dust->set_spread(3.14);
    dust->set_initial_velocity(20.0f, 60.0f);
    dust->set_damping(60.0f);
    dust->set_scale_amount(3.0f, 6.0f);
    dust->set_scale_over_life({1.0f, 0.2f});
    // The last colour has zero alpha, so particles fade out instead of vanishing at the end of
    // their life.
    dust->set_color_over_life({Color(0.9f, 0.85f, 0.75f, 0.8f), Color(0.7f, 0.65f, 0.6f, 0.0f)});
    return dust;
}

// A wide ring of dust and sparks: a boss falls or enters its next phase.
std::unique_ptr<Node> battle_end_dust_effect() {
    // Three times the particles of the dust puff, living twice as long and thrown out faster.
    auto burst = make_node<BaseParticlesEffect>();
    burst->set_name("BattleEndDustEffect");
    burst->set_amount(48);
    burst->set_lifetime(1.0);
    burst->set_explosiveness(1.0);
    burst->set_emission_shape(EmissionShape::circle);
    burst->set_emission_radius(16.0f);
    burst->set_direction({0.0f, -1.0f});
    burst->set_spread(3.14);
    burst->set_initial_velocity(60.0f, 160.0f);
    burst->set_damping(90.0f);
    burst->set_scale_amount(4.0f, 9.0f);
    burst->set_scale_over_life({1.0f, 0.0f});
    // Goes from a pale flash through orange to a transparent grey, with alpha falling from 0.9 to
    // 0.6 to 0.
    burst->set_color_over_life({Color(1.0f, 0.95f, 0.8f, 0.9f), Color(1.0f, 0.6f, 0.3f, 0.6f), Color(0.5f, 0.4f, 0.4f, 0.0f)});
    return burst;
}

}  // namespace

void register_effect_scenes(AssetRegistry& assets) {
    // These two have no class of their own to hold a path, so code that places them has to use
    // exactly this text.
    assets.add_scene("effects/DustDeathEffect", dust_death_effect);
    assets.add_scene("effects/BattleEndDustEffect", battle_end_dust_effect);
    // Made without arguments, so the constructor defaults apply: no enemy and a radius of 65,
    // which the class gives no way to change later.
    assets.add_scene(CircleWarningEffect::PATH, [] { return make_node<CircleWarningEffect>(); });
    assets.add_scene(InvertedCircleWarningEffect::PATH, [] { return make_node<InvertedCircleWarningEffect>(); });
    assets.add_scene(LineWarningEffect::PATH, [] { return make_node<LineWarningEffect>(); });
    assets.add_scene(FlameTrail::PATH, [] { return make_node<FlameTrail>(); });
    assets.add_scene(PoisonPuddle::PATH, [] { return make_node<PoisonPuddle>(); });
    assets.add_scene(GiantBeamTurret::PATH, [] { return make_node<GiantBeamTurret>(); });
    assets.add_scene(HugeBombEffect::PATH, [] { return make_node<HugeBombEffect>(); });
    // The hole's ready reads player and enemy to choose its side, so both have to be filled in
    // before the node enters the tree.
    assets.add_scene(BlackHole::PATH, [] { return make_node<BlackHole>(); });
    // Enemies that enter while the drain has no player are ignored, so player should be set before
    // placement.
    assets.add_scene(BloodDrain::PATH, [] { return make_node<BloodDrain>(); });
}

}  // namespace qv
