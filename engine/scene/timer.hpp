#pragma once

#include <memory>

#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/wait.hpp"

namespace qv {

// A countdown owned by its node: it pauses and dies with it. It runs on the tree's clock with the
// waits and tree timers, so all agree on a duration; a repeating timer keeps the time it
// overshot by.
class Timer : public Node {
public:
    Timer() = default;
    explicit Timer(double wait_time, bool one_shot = true) : wait_time_(wait_time), one_shot_(one_shot) {}

    Signal<> timeout;

    void start(double wait_time = -1.0);
    void stop();
    bool is_stopped() const { return stopped_; }
    double get_time_left() const;
    double get_wait_time() const { return wait_time_; }
    void set_wait_time(double seconds) { wait_time_ = seconds; }
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    void set_autostart(bool autostart) { autostart_ = autostart; }

protected:
    void enter_tree() override;
    void ready() override;
    void exit_tree() override;

private:
    // On the clock while running and in a tree.
    void arm();
    void disarm();
    void fire(WaitEntry& entry);

    std::shared_ptr<WaitEntry> entry_;
    double wait_time_ = 1.0;
    double time_left_ = 0.0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool stopped_ = true;
};

}  // namespace qv
