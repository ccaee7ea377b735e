/*
 * Plays a chain of steps against frame time. Each advance starts the current step's tweeners if
 * needed, applies the elapsed time to those not yet done, and passes what the longest one left
 * over to the next step. After the last step the chain either loops or emits its finished signal.
 * Setters and callbacks may kill the tween midway, so that flag is checked again after each start
 * and apply.
 */
#include "engine/scene/tween.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/scene/wait.hpp"

namespace qv {
namespace {

class IntervalTweener final : public Tweener {
public:
    explicit IntervalTweener(double duration) : Tweener(duration) {}
    void apply(double) override {}
};

class CallbackTweener final : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> callback) : Tweener(0.0), callback_(std::move(callback)) {}
    // Runs again on each loop pass, so the callback fires once per pass.
    void start() override { called_ = false; }
    void apply(double step_time) override {
        if (called_ || !begun(step_time)) return;
        called_ = true;
        callback_();
    }

private:
    std::function<void()> callback_;
    bool called_ = false;
};

}  // namespace

PropertyTweener<double>& Tween::tween_method(const Lifetime* target, std::function<void(double)> setter, double from,
                                             double to, double duration) {
    auto& tweener = tween_property<double>(target, nullptr, std::move(setter), to, duration);
    tweener.from(from);
    return tweener;
}

Tweener& Tween::tween_interval(double duration) {
    auto tweener = std::make_unique<IntervalTweener>(duration);
    auto& ref = *tweener;
    append(nullptr, std::move(tweener));
    return ref;
}

Tweener& Tween::tween_callback(const Lifetime* target, std::function<void()> callback) {
    auto tweener = std::make_unique<CallbackTweener>(std::move(callback));
    auto& ref = *tweener;
    append(target, std::move(tweener));
    return ref;
}

void Tween::append(const Lifetime* target, std::unique_ptr<Tweener> tweener) {
    // Copies the defaults as they are now; changing them later affects only tweeners appended
    // afterwards.
    tweener->set_trans(default_trans_).set_ease(default_ease_);
    if (target) tweener->target_ = target->life_token();
    // The first tweener opens a step whatever the flags say, and a forced new step wins over both
    // ways of joining. The two one-shot flags are cleared below, while parallel mode stays on.
    bool join = !steps_.empty() && !force_new_step_ && (join_next_ || all_parallel_);
    if (!join) steps_.emplace_back();
    steps_.back().push_back(std::move(tweener));
    join_next_ = false;
    force_new_step_ = false;
}

void Tween::kill() {
    if (killed_ || finished_) return;
    killed_ = true;
    finished.drop_awaiters();
}

void Tween::finish() {
    // Set before emitting, so a handler already sees the tween as no longer valid and a kill from
    // there does nothing.
    finished_ = true;
    finished.emit();
}

bool Tween::can_run(bool world_paused) const {
    switch (pause_mode_) {
        case PauseMode::process: return true;
        case PauseMode::stop: return !world_paused;
        // The node pointer is followed only while its life token is alive; without a live node the
        // world's pause decides.
        case PauseMode::bound: return bound_node_ && is_bound_alive() ? bound_node_->can_process() : !world_paused;
    }
    return true;
}

bool Tween::all_targets_gone() const {
    for (const Step& step : steps_) {
        for (const auto& tweener : step) {
            // A tweener without a target is never marked gone, so a single interval is enough to
            // keep a loop going.
            if (!tweener->gone_) return false;
        }
    }
    return true;
}

bool Tween::advance_step(double before) {
    // By index: a callback may add tweeners to this tween.
    bool all_done = true;
    for (size_t i = 0; i < steps_[current_].size(); ++i) {
        // Each tweener has its own heap allocation, so this reference holds even if an append from
        // a callback regrows the vectors.
        Tweener& tweener = *steps_[current_][i];
        if (!tweener.done_) {
            // Checked before every write: a target freed since the last step ends its tweener then.
            if (!tweener.is_target_alive()) {
                tweener.gone_ = true;
                tweener.done_ = true;
                // Ends at the time reached before this advance, so a lost target uses up none of
                // the current delta.
                tweener.end_time_ = before;
            } else {
                double total = tweener.total_time();
                bool over = step_time_ + TIME_EPSILON >= total;
                // The last apply gets the exact total, not the overshot time, so the value lands
                // on its end point.
                tweener.apply(over ? total : step_time_);
                if (killed_) return false;
                if (over) {
                    tweener.done_ = true;
                    tweener.end_time_ = total;
                }
            }
        }
        all_done = all_done && tweener.done_;
    }
    return all_done;
}

bool Tween::step(double delta) {
    if (killed_ || finished_) return false;
    if (paused_) return true;
    if (!is_bound_alive()) {
        kill();
        return false;
    }
    double remaining = delta * speed_scale_;
    // Loop over steps so time left over by one step carries into the next.
    while (current_ < steps_.size()) {
        if (!step_started_) {
            step_started_ = true;
            step_time_ = 0.0;
            for (size_t i = 0; i < steps_[current_].size(); ++i) {
                Tweener& tweener = *steps_[current_][i];
                tweener.done_ = tweener.gone_;
                tweener.end_time_ = 0.0;
                if (!tweener.gone_ && tweener.is_target_alive()) tweener.start();
                if (killed_) return false;
            }
        }
        double before = step_time_;
        step_time_ += remaining;
        // False means either killed or still busy; only a killed tween reports that it has ended.
        if (!advance_step(before)) return !killed_;
        double end = 0.0;
        for (const auto& tweener : steps_[current_]) end = std::max(end, tweener->end_time_);
        // With tweeners of 0.2 and 0.5 s and a step time of 0.6, the step ends at 0.5 and 0.1
        // carries on.
        remaining = std::max(0.0, step_time_ - end);
        pass_time_ += end;
        ++current_;
        step_started_ = false;
        // Zero loops forever without counting. With 3, the count reaches 1 and 2, which restart
        // the chain, then 3, which lets it finish.
        if (current_ == steps_.size() && (loops_ == 0 || ++loops_done_ < loops_)) {
            // A loop whose every target is gone has nothing left to do.
            if (all_targets_gone()) break;
            current_ = 0;
            bool empty_pass = pass_time_ <= 0.0;
            pass_time_ = 0.0;
            // A pass that takes no time goes once a frame, never round and round.
            if (empty_pass) return true;
        }
    }
    finish();
    return false;
}

}  // namespace qv
