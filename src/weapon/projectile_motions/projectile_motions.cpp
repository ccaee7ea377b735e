/*
 * Enters the projectile motions into the asset registry, each under the path constant of its
 * class. The registry receives factories, not finished objects, so a motion is built when its
 * factory runs. Two classes are entered a second time under another path, with other settings.
 */
#include "weapon/projectile_motions/projectile_motions.hpp"

#include "weapon/projectile_motions/homing_motion.hpp"
#include "weapon/projectile_motions/scaling_motions.hpp"
#include "weapon/projectile_motions/sine_motion.hpp"
#include "weapon/projectile_motions/straight_motion.hpp"
#include "weapon/projectile_motions/turning_motions.hpp"

namespace qv {
namespace {

template <typename T>
void add(AssetRegistry& assets, const char* path) {
    assets.add_resource(path, [] { return std::make_unique<T>(); });
}

}  // namespace

void register_projectile_motions(AssetRegistry& assets) {
    add<StraightMotion>(assets, StraightMotion::PATH);
    add<SpeedUpMotion>(assets, SpeedUpMotion::PATH);
    add<SlowDownMotion>(assets, SlowDownMotion::PATH);
    add<BigSlowDownMotion>(assets, BigSlowDownMotion::PATH);
    add<BounceMotion>(assets, BounceMotion::PATH);
    add<BubbleMotion>(assets, BubbleMotion::PATH);
    add<ExponentialSpeedMotion>(assets, ExponentialSpeedMotion::PATH);
    add<BoomerangMotion>(assets, BoomerangMotion::PATH);
    add<CurveMotion>(assets, CurveMotion::PATH);
    add<OrbitalMotion>(assets, OrbitalMotion::PATH);
    add<SineMotion>(assets, SineMotion::PATH);
    add<HomingMotion>(assets, HomingMotion::PATH);
    // The double shot's weave: mirrored slots at a fixed width.
    assets.add_resource(SineMotion::FIXED_PATH, [] {
        auto motion = std::make_unique<SineMotion>();
        motion->moving_amplitude = false;
        // With the moving amplitude off, even slots use +60 and odd slots -60, so neighbouring
        // shots weave in opposite directions.
        motion->max_amplitude = 60.0;
        return motion;
    });
    // The shuriken's gentle steering.
    assets.add_resource(HomingMotion::SEMI_PATH, [] {
        auto motion = std::make_unique<HomingMotion>();
        // A shot at right angles to its target turns about 6 degrees per call, against 17 at the
        // default 0.3.
        motion->homing_strength = 0.1;
        return motion;
    });
}

}  // namespace qv
