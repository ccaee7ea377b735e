// Drawing one busy frame: 5,000 sprites, 2,000 particles and 200 labels, through the headless
// recorder (the cost of our side alone) and through SDL's software renderer; the counters give
// the device calls per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/recording_render_device.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {
namespace {

constexpr int SPRITES = 5000;
constexpr int EMITTERS = 10;
constexpr int PARTICLES_EACH = 200;
constexpr int LABELS = 200;

// Builds the whole picture in its constructor from fixed seeds, so two scenes made with the same
// flag get the same positions, angles and texts. Nothing here steps the tree; draw_frames draws
// the scene as it was built.
struct BusyScene {
    SceneTree tree;

    // Turned and translucent sprites are the software renderer's slow case; upright opaque
    // ones its fast one.
    explicit BusyScene(bool turned = true) {
        Rng rng(42);
        Node& root = tree.root();
        auto* camera = root.add_child(make_node<Camera2D>());
        // The middle of the 1920 x 1080 area over which the sprites are scattered, which is also
        // the size of the software targets.
        camera->set_position({960.0f, 540.0f});
        camera->make_current();
        auto* entities = root.add_child(make_node<Node2D>());
        entities->set_y_sort_enabled(true);
        const char* names[] = {"bullet", "enemy_bullet", "slime", "mage_variant_1", "item_33"};
        for (int i = 0; i < SPRITES; ++i) {
            // The first 300 sprites go under the y-sorted node and the other 4,700 straight under
            // the root, so both ways of ordering are drawn.
            Node& parent = i < 300 ? static_cast<Node&>(*entities) : root;
            auto* sprite = parent.add_child(make_node<Sprite>(pictures().get(names[i % 5])));
            // Remainders 2 and 3 are "slime" and "mage_variant_1", the two pictures cut into four
            // frames across: sprite 7 gives 7 % 5 = 2, a slime.
            if (i % 5 == 2 || i % 5 == 3) sprite->set_hframes(4);
            sprite->set_position({static_cast<float>(rng.randf_range(0, 1920)), static_cast<float>(rng.randf_range(0, 1080))});
            // Both numbers are drawn even for an upright scene. Skipping them would shift the
            // generator, and the upright sprites would stand elsewhere than the turned ones.
            double angle = rng.randf_range(0, 6.28);
            double alpha = rng.randf_range(0.5, 1.0);
            if (!turned) continue;
            sprite->set_rotation(angle);
            sprite->set_modulate(Color(1.0f, 1.0f, 1.0f, static_cast<float>(alpha)));
        }
        for (int i = 0; i < EMITTERS; ++i) {
            auto* particles = root.add_child(make_node<Particles>());
            // Seeds 1 to 10 make the emitters differ from one another but not from run to run.
            particles->set_seed(static_cast<uint64_t>(i) + 1);
            particles->set_amount(PARTICLES_EACH);
            particles->set_lifetime(1.0);
            particles->set_position({150.0f + i * 170.0f, 540.0f});
            particles->set_spread(3.14);
            particles->set_color_over_life({Color(1.0f, 0.9f, 0.5f), Color(1.0f, 0.3f, 0.1f, 0.0f)});
            // 120 steps of 1/60 s are two seconds, twice the lifetime, so the emitters are past
            // their start-up when the first frame is drawn.
            for (int step = 0; step < 120; ++step) particles->advance(1.0 / 60.0);
        }
        auto* hud = root.add_child(make_node<CanvasLayer>());
        for (int i = 0; i < LABELS; ++i) {
            // 37 shares no factor with 1000, so the 200 labels have 200 different texts; label 30
            // reads 1110 % 1000 = 110.
            auto* label = hud->add_child(make_node<Label>(format("%d", (i * 37) % 1000)));
            label->set_auto_translate(false);
            label->set_font_size(18 + (i % 3) * 4);
            label->set_outline_size(i % 2 == 0 ? 3 : 0);
            // Twenty to a row, in ten rows: label 45 is in column 5 of row 2, at x = 20 + 475 and
            // y = 20 + 200.
            label->set_position({static_cast<float>(20 + (i % 20) * 95), static_cast<float>(20 + (i / 20) * 100)});
        }
    }
};

void draw_frames(benchmark::State& state, RenderDevice& device, bool turned = true) {
    BusyScene scene(turned);
    Canvas canvas(device);
    CanvasRenderer renderer;
    // One frame first: pictures are uploaded and text runs rendered, as on any frame after the first.
    canvas.begin();
    renderer.draw(scene.tree, canvas);
    for (auto _ : state) {
        // Reset for each frame, so the counter read after the loop holds the calls of the last
        // frame and not a sum.
        device.reset_geometry_calls();
        canvas.begin();
        renderer.draw(scene.tree, canvas);
        benchmark::DoNotOptimize(device.geometry_calls());
    }
    state.counters["geometry_calls"] = device.geometry_calls();
    state.counters["items"] = static_cast<double>(renderer.item_count());
}

void BM_FrameHeadlessRecorder(benchmark::State& state) {
    RecordingRenderDevice device;
    // The vertices are not needed: draw_frames reads nothing but the call count from the device.
    device.set_keep_vertices(false);
    draw_frames(state, device);
}
BENCHMARK(BM_FrameHeadlessRecorder)->Unit(benchmark::kMillisecond);

void BM_FrameSoftwareRenderer(benchmark::State& state) {
    auto target = make_software_target(1920, 1080);
    // Without a target there is no device to draw on, so the benchmark reports an error and
    // returns before the scene is built.
    if (!target) {
        state.SkipWithError("no software renderer");
        return;
    }
    draw_frames(state, target->device());
}
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

void BM_FrameSoftwareRendererUpright(benchmark::State& state) {
    auto target = make_software_target(1920, 1080);
    if (!target) {
        state.SkipWithError("no software renderer");
        return;
    }
    draw_frames(state, target->device(), false);
}
BENCHMARK(BM_FrameSoftwareRendererUpright)->Unit(benchmark::kMillisecond);

void BM_ParticlesAdvance2000(benchmark::State& state) {
    BusyScene scene;
    auto& children = scene.tree.root().get_children();
    for (auto _ : state) {
        // The emitters are direct children of the root, so one level is enough to find them: ten
        // of 200 particles each. The walk past the sprites, with a cast for each, is part of the
        // time.
        for (const auto& child : children) {
            if (auto* particles = dynamic_cast<Particles*>(child.get())) particles->advance(1.0 / 60.0);
        }
    }
}
BENCHMARK(BM_ParticlesAdvance2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
