#pragma once

#include "weapon/projectile_emitter.hpp"

namespace qv {

class AudioPlayer;

// The player's default emitter: one paced bullet per slot.
class BasicEmitter : public ProjectileEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/BasicEmitter";

    BasicEmitter();

protected:
    TaskOf<bool> _do_fire(double delta, Vec2 direction) override;
    void _play_shoot_sound() override;

private:
    AudioPlayer* shoot_sound_ = nullptr;
};

}  // namespace qv
