#pragma once

#include "engine/scene/node2d.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AudioPlayer;
class ModularWeapon;

// A copy of a weapon that fires once round a hit; its hits count a third (at least 1) on the
// weapon that made it. It stays 6 s, taking its shots with it.
class Fragmentation final : public Node2D {
public:
    static constexpr double LIFETIME = 6.0;
    static constexpr double DAMAGE_DIVISOR = 3.0;

    Fragmentation();

    WeakRef<ModularWeapon> source_weapon;

    ModularWeapon& get_fragmentation_weapon() const { return *weapon_; }

protected:
    void ready() override;

private:
    void _on_fragmentation_weapon_damaged(Node2D& target, int amount);
    Task free_after_();

    ModularWeapon* weapon_ = nullptr;
    AudioPlayer* sound_ = nullptr;
};

}  // namespace qv
