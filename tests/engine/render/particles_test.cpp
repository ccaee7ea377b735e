/*
 * Runs particle emitters for a set time and checks how many particles live, where they are and how
 * they look. Counts and signals are read from the node itself. Positions come from the vertices a
 * recording device collects, and size and colour from rendered pixels. Time passes only when a
 * test steps its harness, and seeds are fixed where the random spread could matter.
 */
#include "engine/render/particles.hpp"

#include <gtest/gtest.h>

#include "engine/render/recording_render_device.hpp"
#include "tests/engine/render/pixel_scene.hpp"
#include "tests/support/spy.hpp"
#include "tests/support/tree_harness.hpp"

namespace qv {
namespace {

TEST(ParticlesTest, ContinuousEmissionKeepsTheAmountAlive) {
    test::TreeHarness harness;
    auto* particles = harness.add(make_node<Particles>());
    particles->set_seed(7);
    particles->set_amount(30);
    particles->set_lifetime(0.5);
    // 30 particles over a lifetime of 0.5 s make 60 a second, so a quarter of a second gives 15.
    harness.step(0.25);
    EXPECT_NEAR(particles->get_alive_count(), 15, 1);  // spread over the lifetime
    harness.step(2.0);
    EXPECT_GE(particles->get_alive_count(), 28);
    EXPECT_LE(particles->get_alive_count(), 30);
    particles->set_emitting(false);
    // Longer than the lifetime of 0.5 s, so even a particle born just before emission stopped has
    // died.
    harness.step(0.6);
    EXPECT_EQ(particles->get_alive_count(), 0);
}

TEST(ParticlesTest, OneShotBurstsOnceAndFinishes) {
    test::TreeHarness harness;
    auto* particles = harness.add(make_node<Particles>());
    particles->set_one_shot(true);
    // Full explosiveness releases the whole amount at once, which is why a single frame already
    // shows 20.
    particles->set_explosiveness(1.0);
    particles->set_amount(20);
    particles->set_lifetime(0.3);
    test::SignalSpy<> finished(particles->finished);
    harness.frames(1);
    EXPECT_EQ(particles->get_alive_count(), 20);
    harness.step(1.0);
    EXPECT_EQ(particles->get_alive_count(), 0);
    EXPECT_FALSE(particles->is_emitting());
    EXPECT_EQ(finished.count(), 1u);
    // A finished one-shot emitter can be run again, and it reports its end a second time.
    particles->restart();
    harness.step(1.0);
    EXPECT_EQ(finished.count(), 2u);
}

TEST(ParticlesTest, ShapesDirectionGravityAndDampingPlaceTheParticles) {
    struct Case {
        const char* name;
        EmissionShape shape;
        Vec2 gravity;
        float damping;
        // Relative to the emitter, since the draw below shifts the world by (-1000, -1000).
        // Gravity 400 gives 0.5 * 400 * 0.5 * 0.5 = 50 downwards. The circle's radius of 10 gives
        // 40 to 60 around x 50, plus 5 of slack; the box's half width of 20 gives 30 to 70.
        Rect2 area;  // where every particle must be after 0.5 s
    } cases[] = {
        // Sent right at 100 px/s from the point: at x 50 after half a second.
        {"point", EmissionShape::point, {0, 0}, 0.0f, Rect2(45, -1, 10, 2)},
        // Damping 200 stops them after 0.5 s, at 25 px.
        {"damped", EmissionShape::point, {0, 0}, 200.0f, Rect2(20, -1, 10, 2)},
        {"gravity", EmissionShape::point, {0, 400}, 0.0f, Rect2(45, 45, 10, 10)},
        {"circle", EmissionShape::circle, {0, 0}, 0.0f, Rect2(35, -15, 30, 30)},
        {"box", EmissionShape::box, {0, 0}, 0.0f, Rect2(30, -5, 40, 10)},
    };
    for (const Case& c : cases) {
        test::TreeHarness harness;
        auto* particles = harness.add(make_node<Particles>());
        // Away from the origin, so that positions kept relative to the emitter and positions in
        // the world cannot be mistaken for each other.
        particles->set_position({1000, 1000});
        particles->set_seed(3);
        particles->set_amount(16);
        particles->set_lifetime(2.0);
        particles->set_one_shot(true);
        particles->set_explosiveness(1.0);
        // No spread and equal lowest and highest speeds give the particles one shared velocity, so
        // any scatter comes from the emission shape.
        particles->set_spread(0.0);
        particles->set_initial_velocity(100.0f, 100.0f);
        particles->set_emission_shape(c.shape);
        particles->set_emission_radius(10.0f);
        particles->set_emission_box_extents({20.0f, 5.0f});
        particles->set_gravity(c.gravity);
        particles->set_damping(c.damping);
        harness.step(0.5);
        // The emitter moving afterwards leaves its particles where they are.
        particles->set_position({0, 0});
        RecordingRenderDevice device({200, 200});
        Canvas canvas(device);
        CanvasRenderer renderer;
        canvas.begin();
        renderer.draw(harness.tree(), canvas, Transform2D::translation({-1000, -1000}), {200, 200});
        ASSERT_EQ(device.vertices().size(), 16u * 6u) << c.name;
        // A particle is one quad drawn as two triangles, six vertices, so the loop moves on by
        // six.
        for (size_t i = 0; i < device.vertices().size(); i += 6) {
            // The quad's centre from its two opposite corners.
            Vec2 centre = (device.vertices()[i].position + device.vertices()[i + 2].position) * 0.5;
            EXPECT_TRUE(c.area.has_point(centre)) << c.name << " at " << centre.x << ", " << centre.y;
        }
    }
}

TEST(ParticlesTest, ScaleAndColourFollowTheirCurvesOverLife) {
    test::PixelScene scene(100, 100);
    auto* particles = scene.add(make_node<Particles>());
    particles->set_position({50, 50});
    particles->set_amount(1);
    particles->set_lifetime(1.0);
    particles->set_one_shot(true);
    // Without speed or gravity the particle stays at (50, 50), and the samples can be worked out
    // from its size alone.
    particles->set_initial_velocity(0.0f, 0.0f);
    particles->set_gravity({0, 0});
    particles->set_texture(test::solid_texture(Color::WHITE, 10, 10));
    particles->set_scale_over_life({1.0f, 3.0f});
    particles->set_color_over_life({Color::RED, Color::BLUE});
    scene.harness().step(0.5);
    Image image = scene.render();
    // Halfway: twice the size (20 px) and half way from red to blue.
    EXPECT_TRUE(test::pixel_near(image, 57, 50, Color(0.5f, 0.0f, 0.5f), 0.05f));
    // At 20 pixels wide the particle covers 40 to 60. The sample at 57 would miss it at its first
    // size, 45 to 55, and this one at 63 would be hit if it had grown to its full 30.
    EXPECT_TRUE(test::pixel_near(image, 63, 50, Color::BLACK));
}

}  // namespace
}  // namespace qv
