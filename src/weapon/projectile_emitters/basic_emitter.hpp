#pragma once

#include <memory>

#include "weapon/projectile_emitter.hpp"

namespace qv {

class AudioPlayer;

// The player's default emitter: one paced bullet per slot. The other bullet emitters are this
// one with another bullet, other sounds or a few extras.
class BasicEmitter : public ProjectileEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/BasicEmitter";

    BasicEmitter();

protected:
    TaskOf<bool> _do_fire(double delta, Vec2 direction) override;
    void _play_shoot_sound() override;

    // The bullet this emitter fires, not set up yet.
    virtual std::unique_ptr<Projectile> _make_bullet();
    // The direction a bullet leaves in, before the emitter's rotation.
    virtual Vec2 _aim(Vec2 direction) { return direction; }
    // Sets up a bullet from where the emitter stands now and hands it over.
    void _fire_bullet(Vec2 direction);

    AudioPlayer& shoot_sound() const { return *shoot_sound_; }

private:
    AudioPlayer* shoot_sound_ = nullptr;
};

}  // namespace qv
