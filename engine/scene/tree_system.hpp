#pragma once

namespace qv {

// A world-wide service of one tree (physics, drawing, audio) that takes part in the frame.
class TreeSystem {
public:
    virtual ~TreeSystem() = default;
    // After every node's physics_process of a tick.
    virtual void after_physics_tick(double /*delta*/) {}
    // After the frame update, before deferred calls.
    virtual void after_process(double /*delta*/) {}
    // With the deferred calls at the end of a frame; return true when work was done.
    virtual bool flush_deferred() { return false; }
};

}  // namespace qv
