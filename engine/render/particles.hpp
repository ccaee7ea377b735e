#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rng.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class Texture;

enum class EmissionShape { point, circle, box };

// Particles simulated on the CPU: `amount` alive at most, each living `lifetime` seconds, sent
// along `direction` within `spread` radians either side at a speed between the two initial
// velocities, pulled by gravity and slowed by damping (pixels per second, each second), their
// scale and colour following curves over their life. Continuous, or one shot that emits
// `finished` when its last particle is gone. Particles leave the emitter: moving it does not
// move them (unless `local_coords`).
class Particles : public Node2D {
public:
    Particles();

    int get_amount() const { return amount_; }
    void set_amount(int amount);
    double get_lifetime() const { return lifetime_; }
    void set_lifetime(double seconds) { lifetime_ = seconds > 0.001 ? seconds : 0.001; }
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    // 0 spreads the emissions over the lifetime, 1 emits them all at once.
    double get_explosiveness() const { return explosiveness_; }
    void set_explosiveness(double ratio) { explosiveness_ = ratio < 0.0 ? 0.0 : (ratio > 1.0 ? 1.0 : ratio); }
    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double scale) { speed_scale_ = scale; }
    bool is_local_coords() const { return local_coords_; }
    void set_local_coords(bool local) { local_coords_ = local; }

    bool is_emitting() const { return emitting_; }
    void set_emitting(bool emitting);
    // Clears every particle and starts emitting again.
    void restart();
    // Particles alive now.
    int get_alive_count() const { return alive_; }

    EmissionShape get_emission_shape() const { return shape_; }
    void set_emission_shape(EmissionShape shape) { shape_ = shape; }
    void set_emission_radius(float radius) { emission_radius_ = radius; }
    // Half sizes of the box.
    void set_emission_box_extents(Vec2 extents) { emission_extents_ = extents; }

    void set_direction(Vec2 direction) { direction_ = direction.normalized(); }
    Vec2 get_direction() const { return direction_; }
    void set_spread(double radians) { spread_ = radians; }
    void set_initial_velocity(float min, float max) { velocity_min_ = min, velocity_max_ = max; }
    void set_gravity(Vec2 gravity) { gravity_ = gravity; }
    void set_damping(float damping) { damping_ = damping; }
    void set_scale_amount(float min, float max) { scale_min_ = min, scale_max_ = max; }
    // Evenly spaced over a life, blended between.
    void set_scale_over_life(std::vector<float> curve) { scale_curve_ = std::move(curve); }
    void set_color(const Color& color) { color_ = color; }
    void set_color_over_life(std::vector<Color> ramp) { color_ramp_ = std::move(ramp); }
    // A soft round dot when none is given.
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    void set_seed(uint64_t seed) { rng_.set_state(seed); }

    // Moves the simulation on; the frame update calls it.
    void advance(double delta);
    void draw(Canvas& canvas) override;

    Signal<> finished;

    // The soft dot, made once.
    static const std::shared_ptr<Texture>& default_texture();

protected:
    void process(double delta) override { advance(delta); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float scale = 1.0f;
        bool alive = false;
    };

    void emit_one();

    std::vector<Particle> particles_;
    std::shared_ptr<Texture> texture_;
    std::vector<float> scale_curve_;
    std::vector<Color> color_ramp_;
    Rng rng_;
    Color color_ = Color::WHITE;
    Vec2 direction_{1.0f, 0.0f};
    Vec2 gravity_{0.0f, 98.0f};
    Vec2 emission_extents_{8.0f, 8.0f};
    double lifetime_ = 1.0;
    double explosiveness_ = 0.0;
    double speed_scale_ = 1.0;
    double spread_ = 0.785398;
    double cycle_time_ = 0.0;
    float emission_radius_ = 8.0f;
    float velocity_min_ = 50.0f;
    float velocity_max_ = 50.0f;
    float damping_ = 0.0f;
    float scale_min_ = 1.0f;
    float scale_max_ = 1.0f;
    int amount_ = 8;
    int alive_ = 0;
    int emitted_in_cycle_ = 0;
    EmissionShape shape_ = EmissionShape::point;
    bool emitting_ = true;
    bool one_shot_ = false;
    bool local_coords_ = false;
    bool finished_sent_ = false;
};

}  // namespace qv
