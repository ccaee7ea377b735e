#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/easing.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/live_counts.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class Node;

// One animated change inside a tween step. It names the object it changes and follows it
// weakly: once that object is gone the tweener ends, and nothing is written to it again.
class Tweener {
public:
    virtual ~Tweener() = default;
    Tweener& set_trans(Trans trans) { trans_ = trans; return *this; }
    Tweener& set_ease(Ease ease) { ease_ = ease; return *this; }
    Tweener& set_delay(double delay) { delay_ = delay; return *this; }
    double total_time() const { return delay_ + duration_; }
    bool is_target_alive() const { return !target_ || target_->alive; }

    // Called when the step starts, then with the time since then.
    virtual void start() {}
    virtual void apply(double step_time) = 0;

protected:
    explicit Tweener(double duration) : duration_(duration) {}
    double progress(double step_time) const {
        double t = duration_ > 0.0 ? (step_time - delay_) / duration_ : 1.0;
        return ease(t, trans_, ease_);
    }
    bool begun(double step_time) const { return step_time >= delay_; }

    double duration_;
    double delay_ = 0.0;
    Trans trans_ = Trans::linear;
    Ease ease_ = Ease::in_out;

private:
    friend class Tween;
    std::shared_ptr<LifeToken> target_;
    // Done for this pass of its step; `gone` once its target has been freed, for good.
    bool done_ = false;
    bool gone_ = false;
    double end_time_ = 0.0;
};

inline double tween_mix(double a, double b, double t) { return a + (b - a) * t; }
inline float tween_mix(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
inline Vec2 tween_mix(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }
inline Color tween_mix(const Color& a, const Color& b, double t) { return a.lerp(b, t); }

// A value moved from its value when the step starts (or a given start) to a final value.
template <typename T>
class PropertyTweener final : public Tweener {
public:
    PropertyTweener(std::function<T()> getter, std::function<void(T)> setter, T final_value, double duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), final_(final_value) {}

    PropertyTweener& from(T value) { from_ = value; has_from_ = true; return *this; }
    PropertyTweener& as_relative() { relative_ = true; return *this; }
    PropertyTweener& set_trans(Trans trans) { Tweener::set_trans(trans); return *this; }
    PropertyTweener& set_ease(Ease ease) { Tweener::set_ease(ease); return *this; }
    PropertyTweener& set_delay(double delay) { Tweener::set_delay(delay); return *this; }

    void start() override {
        start_ = has_from_ ? from_ : (getter_ ? getter_() : T{});
        target_ = relative_ ? start_ + final_ : final_;
    }
    void apply(double step_time) override {
        if (!begun(step_time)) return;
        setter_(tween_mix(start_, target_, progress(step_time)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T final_;
    T from_{};
    T start_{};
    T target_{};
    bool has_from_ = false;
    bool relative_ = false;
};

// A chain of steps of tweeners; steps run one after another, the tweeners of a step together.
// A tween bound to a node pauses with it and is killed when the node goes. A step ends when
// each of its tweeners has run its time or lost its target; `finished` comes once, at the end.
class Tween : public Lifetime {
public:
    enum class PauseMode { bound, stop, process };

    Tween(const std::shared_ptr<LifeToken>& bound_token, const Node* bound_node)
        : bound_token_(bound_token), bound_node_(bound_node) {
        LiveCounts::tween_made();
    }
    ~Tween() { LiveCounts::tween_freed(); }
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // `target` is the object the getter and setter touch (nullptr: nothing that can be freed,
    // or the node the tween is bound to, which kills the tween when it goes).
    template <typename T>
    PropertyTweener<T>& tween_property(const Lifetime* target, std::function<T()> getter, std::function<void(T)> setter,
                                       T final_value, double duration) {
        auto tweener = std::make_unique<PropertyTweener<T>>(std::move(getter), std::move(setter), final_value, duration);
        auto& ref = *tweener;
        append(target, std::move(tweener));
        return ref;
    }
    // A setter of `target` called with the eased value from `from` to `to`.
    PropertyTweener<double>& tween_method(const Lifetime* target, std::function<void(double)> setter, double from,
                                          double to, double duration);
    Tweener& tween_interval(double duration);
    // Not called once `target` is gone.
    Tweener& tween_callback(const Lifetime* target, std::function<void()> callback);

    // The next tweener joins the previous one's step.
    Tween& parallel() { join_next_ = true; return *this; }
    Tween& set_parallel(bool parallel = true) { all_parallel_ = parallel; return *this; }
    // The next tweener starts a new step, even in parallel mode.
    Tween& chain() { force_new_step_ = true; return *this; }
    Tween& set_trans(Trans trans) { default_trans_ = trans; return *this; }
    Tween& set_ease(Ease ease) { default_ease_ = ease; return *this; }
    Tween& set_pause_mode(PauseMode mode) { pause_mode_ = mode; return *this; }
    Tween& set_speed_scale(double scale) { speed_scale_ = scale; return *this; }
    Tween& set_loops(int loops) { loops_ = loops; return *this; }

    // Ends it without `finished`; tasks awaiting that are dropped.
    void kill();
    void pause() { paused_ = true; }
    void play() { paused_ = false; }
    bool is_running() const { return !killed_ && !finished_ && !paused_; }
    bool is_valid() const { return !killed_ && !finished_; }

    Signal<> finished;

    // Advances by delta; false once finished or killed.
    bool step(double delta);
    bool is_bound_alive() const { return !bound_token_ || bound_token_->alive; }
    bool can_run(bool world_paused) const;

private:
    friend class SceneTree;
    using Step = std::vector<std::unique_ptr<Tweener>>;
    void append(const Lifetime* target, std::unique_ptr<Tweener> tweener);
    // Moves the current step on to `step_time`; true once each of its tweeners is done.
    bool advance_step(double before);
    bool all_targets_gone() const;
    void finish();

    std::vector<Step> steps_;
    std::shared_ptr<LifeToken> bound_token_;
    const Node* bound_node_;
    size_t current_ = 0;
    double step_time_ = 0.0;
    bool step_started_ = false;
    bool join_next_ = false;
    bool all_parallel_ = false;
    bool force_new_step_ = false;
    bool killed_ = false;
    bool finished_ = false;
    bool paused_ = false;
    int loops_ = 1;
    int loops_done_ = 0;
    // Time the finished steps of this pass took.
    double pass_time_ = 0.0;
    uint64_t made_frame_ = 0;
    double speed_scale_ = 1.0;
    Trans default_trans_ = Trans::linear;
    Ease default_ease_ = Ease::in_out;
    PauseMode pause_mode_ = PauseMode::bound;
};

}  // namespace qv
