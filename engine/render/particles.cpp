/*
 * Simulates a fixed pool of particles whose slots are reused: `alive` marks a slot in use, and
 * `alive_` must match the number of marked slots. Each `advance()` first ages and moves the
 * living, then emits what the current cycle owes, then checks for the end of a one-shot; `draw()`
 * only reads the result. Positions are in the node's space with `local_coords_` and in global
 * space otherwise, so emission and drawing must agree on that flag.
 */
#include "engine/render/particles.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/math.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_atlas.hpp"

namespace qv {
namespace {

template <typename T>
T sample_curve(const std::vector<T>& curve, double t, const T& fallback) {
    if (curve.empty()) return fallback;
    if (curve.size() == 1) return curve.front();
    // With 3 points, t = 0.75 gives at = 1.5, halfway between the second and third. Capping i at
    // size - 2 keeps i + 1 in range at t = 1, where f becomes 1 and yields the last point.
    double at = std::clamp(t, 0.0, 1.0) * static_cast<double>(curve.size() - 1);
    size_t i = std::min(static_cast<size_t>(at), curve.size() - 2);
    double f = at - static_cast<double>(i);
    if constexpr (std::is_same_v<T, Color>) {
        return curve[i].lerp(curve[i + 1], f);
    } else {
        return static_cast<T>(curve[i] + (curve[i + 1] - curve[i]) * f);
    }
}

}  // namespace

Particles::Particles() : rng_(global_rng().next_u64()) {
    particles_.resize(amount_);
    set_process(true);
}

const std::shared_ptr<Texture>& Particles::default_texture() {
    static std::shared_ptr<Texture> dot = [] {
        constexpr int SIZE = 16;
        Image image(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                float d = Vec2(x + 0.5f - SIZE / 2.0f, y + 0.5f - SIZE / 2.0f).length() / (SIZE / 2.0f);
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                image.set_pixel(x, y, Color::WHITE.with_alpha(a * a * (3.0f - 2.0f * a)));
            }
        }
        return TextureAtlas::shared().add(image);
    }();
    return dot;
}

void Particles::set_amount(int amount) {
    amount_ = std::max(amount, 1);
    particles_.assign(amount_, Particle{});
    alive_ = 0;
    emitted_in_cycle_ = 0;
}

void Particles::set_emitting(bool emitting) {
    // Only the change from off to on starts a new cycle; repeating true leaves the running one
    // alone.
    if (emitting && !emitting_) {
        cycle_time_ = 0.0;
        emitted_in_cycle_ = 0;
        finished_sent_ = false;
    }
    emitting_ = emitting;
}

void Particles::restart() {
    for (Particle& p : particles_) p.alive = false;
    alive_ = 0;
    // Off first, so that `set_emitting(true)` sees a change and resets the cycle even if it was
    // already emitting.
    emitting_ = false;
    set_emitting(true);
}

void Particles::emit_one() {
    auto slot = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
    if (slot == particles_.end()) return;
    Vec2 offset;
    switch (shape_) {
        case EmissionShape::point:
            break;
        case EmissionShape::circle: {
            double angle = rng_.randf() * TAU;
            // The square root spreads points evenly over the disc: a quarter of them fall within
            // half the radius, which holds a quarter of the area.
            offset = Vec2::from_angle(angle) * (emission_radius_ * std::sqrt(rng_.randf()));
            break;
        }
        case EmissionShape::box:
            offset = {static_cast<float>(rng_.randf_range(-emission_extents_.x, emission_extents_.x)),
                      static_cast<float>(rng_.randf_range(-emission_extents_.y, emission_extents_.y))};
            break;
    }
    Vec2 direction = direction_.rotated(rng_.randf_range(-spread_, spread_));
    Vec2 velocity = direction * rng_.randf_range(velocity_min_, velocity_max_);
    if (!local_coords_) {
        const Transform2D& global = get_global_transform();
        offset = global.xform(offset);
        // The direction turns with the node, but normalizing keeps the node's scale out of the
        // speed.
        Vec2 turned = global.basis_xform(direction).normalized();
        velocity = turned * velocity.length();
    }
    slot->position = offset;
    slot->velocity = velocity;
    slot->age = 0.0f;
    slot->scale = static_cast<float>(rng_.randf_range(scale_min_, scale_max_));
    slot->alive = true;
    ++alive_;
}

void Particles::advance(double delta) {
    double dt = delta * speed_scale_;
    if (dt <= 0.0) return;
    auto step = static_cast<float>(dt);
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += step;
        if (p.age >= lifetime_) {
            p.alive = false;
            --alive_;
            continue;
        }
        p.velocity += gravity_ * dt;
        if (damping_ > 0.0f) {
            float speed = p.velocity.length();
            // Speed 50 with damping 30 and a step of 0.1 drops to 47; it stops at 0 instead of
            // reversing.
            float slowed = std::max(speed - damping_ * step, 0.0f);
            p.velocity = speed > 0.0f ? p.velocity * (slowed / speed) : Vec2{};
        }
        p.position += p.velocity * dt;
    }
    if (emitting_) {
        cycle_time_ += dt;
        double window = lifetime_ * (1.0 - explosiveness_);
        // How many the cycle should have emitted by now: 8 particles over a window of 1 s give
        // ceil(2.4) = 3 at 0.3 s. The 1e-9 keeps rounding noise from adding one early; a window
        // near 0 emits all at once instead of dividing by it.
        int target = window <= 1e-9 ? amount_
                                    : std::min(amount_, static_cast<int>(std::ceil(amount_ * cycle_time_ / window - 1e-9)));
        while (emitted_in_cycle_ < target) {
            emit_one();
            // Counted even when no slot was free, or this loop would never end.
            ++emitted_in_cycle_;
        }
        if (cycle_time_ >= lifetime_) {
            if (one_shot_) {
                emitting_ = false;
            } else {
                cycle_time_ = std::fmod(cycle_time_, lifetime_);
                emitted_in_cycle_ = 0;
            }
        }
    }
    if (one_shot_ && !emitting_ && alive_ == 0 && !finished_sent_) {
        // Set before emitting, so a handler that calls `restart()` can clear it for the next run.
        finished_sent_ = true;
        finished.emit();
    }
}

void Particles::draw(Canvas& canvas) {
    if (alive_ == 0) return;
    const Texture& texture = texture_ ? *texture_ : *default_texture();
    Transform2D item_transform = canvas.get_transform();
    if (!local_coords_) canvas.set_transform(canvas.get_layer_transform());
    Vec2 size = texture.get_size();
    Rect2 source({}, size);
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        double t = p.age / lifetime_;
        float scale = p.scale * sample_curve(scale_curve_, t, 1.0f);
        Color color = color_ * sample_curve(color_ramp_, t, Color::WHITE);
        Vec2 half = size * (0.5 * scale);
        canvas.draw_texture_region(texture, Rect2(p.position - half, half * 2.0), source, color);
    }
    canvas.set_transform(item_transform);
}

}  // namespace qv
