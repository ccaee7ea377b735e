#pragma once

#include "engine/scene/node2d.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ModularWeapon;

// A burst of nails round a hit; their hits count in full on the weapon that made it. It stays
// 1 s, taking its nails with it.
class Nails final : public Node2D {
public:
    static constexpr double LIFETIME = 1.0;

    Nails();

    WeakRef<ModularWeapon> weapon;

    ModularWeapon& get_nails_weapon() const { return *nails_weapon_; }

protected:
    void ready() override;

private:
    void _on_nails_weapon_damaged(Node2D& target, int amount);
    Task free_after_();

    ModularWeapon* nails_weapon_ = nullptr;
};

}  // namespace qv
