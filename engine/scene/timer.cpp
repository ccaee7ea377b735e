#include "engine/scene/timer.hpp"

namespace qv {

void Timer::start(double wait_time) {
    if (wait_time > 0.0) wait_time_ = wait_time;
    time_left_ = wait_time_;
    stopped_ = false;
}

void Timer::ready() {
    if (autostart_) start();
}

void Timer::process(double delta) {
    if (stopped_) return;
    time_left_ -= delta;
    if (time_left_ > 1e-9) return;
    if (one_shot_) {
        stopped_ = true;
        time_left_ = 0.0;
    } else {
        time_left_ += wait_time_;
        if (time_left_ <= 0.0) time_left_ = wait_time_;
    }
    timeout.emit();
}

}  // namespace qv
