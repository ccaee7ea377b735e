/*
 * Publishes the emitters to the asset registry, each under its own class's PATH, so that a weapon
 * can be given one by path, as the nails burst does with NailEmitter::PATH.
 */
#include "weapon/projectile_emitters/projectile_emitters.hpp"

#include "weapon/projectile_emitters/basic_emitter.hpp"
#include "weapon/projectile_emitters/bomb_emitter.hpp"
#include "weapon/projectile_emitters/bullet_emitters.hpp"
#include "weapon/projectile_emitters/immediate_miss_emitter.hpp"

namespace qv {
namespace {

template <typename T>
void add(AssetRegistry& assets) {
    // The factory makes a new node each time it runs, so T needs a PATH and must be buildable
    // without arguments.
    assets.add_scene(T::PATH, [] { return make_node<T>(); });
}

}  // namespace

void register_projectile_emitters(AssetRegistry& assets) {
    add<BasicEmitter>(assets);
    add<BoneEmitter>(assets);
    add<BoomerangEmitter>(assets);
    add<BubbleEmitter>(assets);
    add<CoinEmitter>(assets);
    add<EnergyBallEmitter>(assets);
    add<FireArrowEmitter>(assets);
    add<NailEmitter>(assets);
    add<RubberDuckEmitter>(assets);
    add<ShurikenEmitter>(assets);
    add<BombEmitter>(assets);
    add<ImmediateMissEmitter>(assets);
}

}  // namespace qv
