#pragma once

#include "engine/physics/static_body.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Player;

// A solid object that bombs destroy, once, and only once it has stood a moment in the arena.
class Destroyable : public StaticBody {
public:
    static constexpr double ARMING_DELAY = 2.5;

    Destroyable();

    bool is_destroyed = false;
    // The player who destroyed it, or nullptr.
    Signal<Player*> destroyed;

    bool is_armed() const { return armed_; }
    virtual void destroy(Player* player, bool ignore_ready_delay = false);

protected:
    void ready() override;

private:
    Task arm_();
    bool armed_ = false;
};

}  // namespace qv
