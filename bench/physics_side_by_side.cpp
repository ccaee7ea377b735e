#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/scene/scene_tree.hpp"
#include "physics_arena.hpp"
#include "physics_arena_nodes.hpp"
#include "physics_reference.hpp"

namespace qv::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Kept out of line so callgrind can count each side on its own
// (--toggle-collect='*engine_tick*' or '*reference_tick*').
__attribute__((noinline)) void engine_tick(SceneTree& tree) { tree.physics_tick(PhysicsArena::TICK); }

__attribute__((noinline)) void reference_tick(PhysicsReference& reference, PhysicsArena::Counts& counts) {
    reference.tick(PhysicsArena::TICK, counts);
}

double seconds_of(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The median tick: a burst of other work on the machine moves it less than the mean.
double median_of(std::vector<double> seconds) {
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2), seconds.end());
    return seconds[seconds.size() / 2];
}

// The engine's physics tick and the plain-array reference on the same arena, one tick of each
// in turn (which goes first alternates), checked to tell the same hits every tick. The ratio is
// of the median ticks.
void BM_EngineAgainstReference(benchmark::State& state) {
    const int shots = static_cast<int>(state.range(0));
    PhysicsArena arena = PhysicsArena::make(shots);
    PhysicsArena::Counts engine_counts;
    PhysicsArena::Counts reference_counts;
    SceneTree tree;
    place_arena(tree, arena, &engine_counts);
    PhysicsReference reference(arena);
    for (int i = 0; i < 10; ++i) {
        tree.physics_tick(PhysicsArena::TICK);
        reference.tick(PhysicsArena::TICK, reference_counts);
    }
    if (!(engine_counts == reference_counts)) {
        state.SkipWithError("the engine and the reference disagree while warming up");
        return;
    }

    std::vector<double> engine_ticks;
    std::vector<double> reference_ticks;
    int64_t ticks = 0;
    int64_t hits = 0;
    int64_t respawns = 0;
    for (auto _ : state) {
        engine_counts = {};
        reference_counts = {};
        bool engine_first = ticks % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            Clock::time_point start = Clock::now();
            if ((side == 0) == engine_first) {
                engine_tick(tree);
                engine_ticks.push_back(seconds_of(Clock::now() - start));
            } else {
                reference_tick(reference, reference_counts);
                reference_ticks.push_back(seconds_of(Clock::now() - start));
            }
        }
        if (!(engine_counts == reference_counts)) {
            state.SkipWithError("the engine and the reference told different hits");
            return;
        }
        ++ticks;
        hits += engine_counts.shot_hits;
        respawns += engine_counts.respawns;
    }
    double engine = median_of(engine_ticks);
    double plain = median_of(reference_ticks);
    state.counters["engine_us"] = engine * 1e6;
    state.counters["reference_us"] = plain * 1e6;
    state.counters["ratio"] = engine / plain;
    state.counters["engine_ns_per_shot"] = engine * 1e9 / shots;
    state.counters["reference_ns_per_shot"] = plain * 1e9 / shots;
    state.counters["hits_per_tick"] = static_cast<double>(hits) / static_cast<double>(ticks);
    state.counters["respawns_per_tick"] = static_cast<double>(respawns) / static_cast<double>(ticks);
}
BENCHMARK(BM_EngineAgainstReference)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A fixed number of ticks, for instruction counts under callgrind.
BENCHMARK(BM_EngineAgainstReference)
    ->Name("BM_EngineAgainstReferenceCounted")
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(20);

}  // namespace
}  // namespace qv::bench
