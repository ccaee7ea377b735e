#include "weapon/projectile_emitters/projectile_emitters.hpp"

#include "weapon/projectile_emitters/basic_emitter.hpp"

namespace qv {

void register_projectile_emitters(AssetRegistry& assets) {
    assets.add_scene(BasicEmitter::PATH, [] { return make_node<BasicEmitter>(); });
}

}  // namespace qv
