#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/scene_tree.hpp"

namespace {

// A frame of a four-player fight: each pad moves both sticks, then every player polls 60
// actions and the two stick vectors of its pad, and the shared device is polled as well.
void BM_PollFourPads(benchmark::State& state) {
    qv::SceneTree tree;
    qv::Input& input = tree.system<qv::Input>();
    for (int pad = 0; pad < 4; ++pad) input.handle_pad_connected(100 + pad, "Pad");
    std::vector<std::string> actions;
    for (size_t i = 0; i < input.map().action_count(); ++i) actions.push_back(input.map().action(static_cast<int>(i)).name);
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        for (int pad = 0; pad < 4; ++pad) {
            input.handle_pad_axis(100 + pad, qv::JoyAxis::left_x, t - static_cast<int>(t));
            input.handle_pad_axis(100 + pad, qv::JoyAxis::right_y, 1.0f - (t - static_cast<int>(t)));
        }
        int pressed = 0;
        for (int device = -1; device < 4; ++device) {
            for (int poll = 0; poll < 60; ++poll) {
                pressed += input.is_action_pressed(actions[poll % actions.size()], device);
            }
            benchmark::DoNotOptimize(input.get_vector("move_left", "move_right", "move_up", "move_down", device));
            benchmark::DoNotOptimize(input.get_vector("shoot_left", "shoot_right", "shoot_up", "shoot_down", device));
        }
        benchmark::DoNotOptimize(pressed);
        input.after_process(1.0 / 60.0);
    }
}
BENCHMARK(BM_PollFourPads)->Unit(benchmark::kMicrosecond);

}  // namespace
