/*
 * Keeps the countdown in a shared entry on the tree's clock while the timer runs inside a tree,
 * and in a plain number otherwise. Arming passes the number to a new entry; disarming reads it
 * back and marks the entry done.
 */
#include "engine/scene/timer.hpp"

#include "engine/scene/scene_tree.hpp"

namespace qv {

void Timer::start(double wait_time) {
    if (wait_time > 0.0) wait_time_ = wait_time;
    // Goes first: it overwrites the time left with the old countdown's, and arming does nothing
    // while an entry is still held.
    disarm();
    time_left_ = wait_time_;
    stopped_ = false;
    arm();
}

void Timer::stop() {
    disarm();
    time_left_ = 0.0;
    stopped_ = true;
}

double Timer::get_time_left() const {
    if (stopped_) return 0.0;
    if (entry_) return entry_->remaining > 0.0 ? entry_->remaining : 0.0;
    return time_left_;
}

void Timer::enter_tree() {
    Node::enter_tree();
    if (!stopped_) arm();
}

void Timer::ready() {
    Node::ready();
    if (autostart_) start();
}

void Timer::exit_tree() {
    // Keeps its time left for when it is placed again.
    disarm();
    Node::exit_tree();
}

void Timer::arm() {
    SceneTree* tree = get_tree();
    if (!tree || entry_) return;
    entry_ = std::make_shared<WaitEntry>();
    entry_->remaining = time_left_;
    entry_->pauser = this;
    entry_->pauser_token = life_token();
    // The clock fires it only while this timer lives.
    entry_->fire = [this](WaitEntry& entry) { fire(entry); };
    tree->schedule(entry_);
}

void Timer::disarm() {
    if (!entry_) return;
    time_left_ = entry_->remaining > 0.0 ? entry_->remaining : 0.0;
    entry_->done = true;
    entry_.reset();
}

void Timer::fire(WaitEntry& entry) {
    if (one_shot_) {
        entry.done = true;
        entry_.reset();
        stopped_ = true;
        time_left_ = 0.0;
    } else {
        // Adding keeps the overshoot: with a wait of 1.0 and -0.25 remaining, the next round lasts
        // 0.75. At -1.5 the sum is still negative, so a full wait starts.
        entry.remaining += wait_time_;
        if (entry.remaining <= TIME_EPSILON) entry.remaining = wait_time_;
    }
    timeout.emit();
}

}  // namespace qv
