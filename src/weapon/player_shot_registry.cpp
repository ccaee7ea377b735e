#include "weapon/player_shot_registry.hpp"

#include "weapon/projectile.hpp"

namespace qv {

void PlayerShotRegistry::add(Projectile& shot, size_t limit) {
    shots_.push_back(WeakRef<Projectile>(&shot));
    if (shots_.size() <= limit) return;
    // Pruned only when over the cap: most frames never pay for it. Shots already ending leave
    // without taking another with them.
    std::erase_if(shots_, [](const WeakRef<Projectile>& entry) { return !entry.is_valid(); });
    while (shots_.size() > limit) {
        Projectile* oldest = shots_.front().get();
        shots_.pop_front();
        if (oldest && !oldest->is_stopped()) oldest->destroy();
    }
}

size_t PlayerShotRegistry::live_count() const {
    size_t count = 0;
    for (const auto& entry : shots_) {
        if (Projectile* shot = entry.get(); shot && !shot->is_stopped()) ++count;
    }
    return count;
}

}  // namespace qv
