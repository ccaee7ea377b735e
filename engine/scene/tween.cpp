#include "engine/scene/tween.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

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

PropertyTweener<double>& Tween::tween_method(std::function<void(double)> setter, double from, double to,
                                             double duration) {
    auto& tweener = tween_property<double>(nullptr, std::move(setter), to, duration);
    tweener.from(from);
    return tweener;
}

Tweener& Tween::tween_interval(double duration) {
    auto tweener = std::make_unique<IntervalTweener>(duration);
    auto& ref = *tweener;
    append(std::move(tweener));
    return ref;
}

Tweener& Tween::tween_callback(std::function<void()> callback) {
    auto tweener = std::make_unique<CallbackTweener>(std::move(callback));
    auto& ref = *tweener;
    append(std::move(tweener));
    return ref;
}

void Tween::append(std::unique_ptr<Tweener> tweener) {
    tweener->set_trans(default_trans_).set_ease(default_ease_);
    bool join = !steps_.empty() && !force_new_step_ && (join_next_ || all_parallel_);
    if (!join) steps_.emplace_back();
    steps_.back().push_back(std::move(tweener));
    join_next_ = false;
    force_new_step_ = false;
}

double Tween::step_duration(const Step& step) const {
    double longest = 0.0;
    for (const auto& tweener : step) longest = std::max(longest, tweener->total_time());
    return longest;
}

bool Tween::can_run(bool world_paused) const {
    switch (pause_mode_) {
        case PauseMode::process: return true;
        case PauseMode::stop: return !world_paused;
        case PauseMode::bound: return bound_node_ && is_bound_alive() ? bound_node_->can_process() : !world_paused;
    }
    return true;
}

bool Tween::step(double delta) {
    if (killed_ || finished_) return false;
    if (paused_) return true;
    if (!is_bound_alive()) {
        killed_ = true;
        return false;
    }
    double remaining = delta * speed_scale_;
    // Loop over steps so time left over by one step carries into the next.
    while (current_ < steps_.size()) {
        Step& step = steps_[current_];
        if (!step_started_) {
            step_started_ = true;
            step_time_ = 0.0;
            for (auto& tweener : step) tweener->start();
        }
        double duration = step_duration(step);
        step_time_ += remaining;
        double applied = std::min(step_time_, duration);
        for (size_t i = 0; i < step.size(); ++i) {
            step[i]->apply(applied);
            if (killed_) return false;
        }
        if (step_time_ < duration) return true;
        remaining = step_time_ - duration;
        ++current_;
        step_started_ = false;
        if (current_ == steps_.size() && (loops_ == 0 || ++loops_done_ < loops_)) {
            current_ = 0;
            if (remaining <= 0.0 && duration <= 0.0) return true;
        }
    }
    finished_ = true;
    finished.emit();
    return false;
}

}  // namespace qv
