#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"

namespace qv {
namespace {

class Mover : public Node2D {
public:
    Mover() { set_process(true); }

protected:
    void process(double delta) override { translate({static_cast<float>(delta), 0.0f}); }
};

class Waiter : public Node {
public:
    Task loop() {
        for (;;) {
            co_await wait(10.0);
        }
    }
};

// A frame of a tree of 10,000 nodes with 1,000 running timers and 1,000 waiting tasks.
void BM_SceneFrame(benchmark::State& state) {
    SceneTree tree;
    for (int group = 0; group < 100; ++group) {
        auto* parent = tree.root().add_child(make_node<Mover>());
        for (int i = 0; i < 79; ++i) parent->add_child(make_node<Mover>());
        for (int i = 0; i < 10; ++i) {
            auto* timer = parent->add_child(make_node<Timer>(1000.0, false));
            timer->start();
            auto* waiter = parent->add_child(make_node<Waiter>());
            waiter->start(waiter->loop());
        }
    }
    for (auto _ : state) tree.frame(1.0 / 60.0);
    state.counters["waits"] = static_cast<double>(tree.pending_wait_count());
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

// A shot that moves in physics ticks only: the frame's process walk should not see it.
class IdleShot : public Node2D {
public:
    IdleShot() { set_physics_process(true); }

protected:
    void physics_process(double delta) override { translate({static_cast<float>(delta), 0.0f}); }
};

// The frame update alone (no physics tick) of a room of 100 processing nodes, with 0 or 5,000
// shots in a layer of their own: the shots should cost nothing there.
void BM_ProcessWalkWithIdleShots(benchmark::State& state) {
    SceneTree tree;
    auto* room = tree.root().add_child(make_node<Node2D>("room"));
    for (int i = 0; i < 100; ++i) room->add_child(make_node<Mover>());
    auto* shots = room->add_child(make_node<Node2D>("shots"));
    for (int64_t i = 0; i < state.range(0); ++i) shots->add_child(make_node<IdleShot>());
    for (auto _ : state) tree.process_frame(1.0 / 60.0);
}
BENCHMARK(BM_ProcessWalkWithIdleShots)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

struct Listener : Lifetime {
    int total = 0;
    void on_value(int value) { total += value; }
};

void BM_SignalEmitTo100Listeners(benchmark::State& state) {
    Signal<int> signal;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 100; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        signal.connect(listeners.back().get(), &Listener::on_value);
    }
    for (auto _ : state) signal.emit(1);
    benchmark::DoNotOptimize(listeners.front()->total);
}
BENCHMARK(BM_SignalEmitTo100Listeners);

}  // namespace
}  // namespace qv
