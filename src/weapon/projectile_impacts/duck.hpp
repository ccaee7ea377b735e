#pragma once

#include "engine/physics/area.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class AnimatedSprite;
class AudioPlayer;

// One duck of a raid: reports the bodies it meets to its raid and quacks now and then.
class Duck final : public Area {
public:
    static constexpr double MIN_QUACK_DELAY = 0.7;
    static constexpr double MAX_QUACK_DELAY = 5.5;
    static constexpr double MAX_START_OFFSET = 0.3;

    Duck();

    Signal<PhysicsBody&> met;

protected:
    void ready() override;

private:
    void _on_body_entered(PhysicsBody& body);
    Task quack_now_and_then_();
    void quack_();

    AnimatedSprite* sprite_ = nullptr;
    AudioPlayer* sound_ = nullptr;
};

}  // namespace qv
