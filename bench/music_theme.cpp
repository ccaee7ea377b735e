#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "content/music/music_bank.hpp"
#include "content/music/music_track.hpp"
#include "content/music/sequencer.hpp"
#include "content/music/song.hpp"
#include "content/music/theme_render.hpp"

namespace {

// Rendering one whole theme to PCM in one go, as a first play of it did before themes were
// rendered ahead: the whole cost lands on one frame.
void BM_RenderTheme(benchmark::State& state) {
    const auto track = static_cast<qv::MusicTrack>(state.range(0));
    const qv::Song song = qv::MusicBank::song(track);
    for (auto _ : state) {
        auto samples = qv::Sequencer::render_samples(song);
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["seconds_of_music"] = song.beats * 60.0 / song.bpm;
}
BENCHMARK(BM_RenderTheme)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The same theme in slices of a per-frame budget: the slowest slice is what one frame pays.
void BM_RenderThemeInSlices(benchmark::State& state) {
    const auto track = static_cast<qv::MusicTrack>(state.range(0));
    const auto budget = static_cast<size_t>(state.range(1));
    const qv::Song song = qv::MusicBank::song(track);
    double slowest_ms = 0.0;
    double total_ms = 0.0;
    int slices = 0;
    for (auto _ : state) {
        qv::ThemeRender render(song);
        slices = 0;
        total_ms = 0.0;
        bool done = false;
        while (!done) {
            auto start = std::chrono::steady_clock::now();
            render.advance(budget);
            done = render.is_done();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            slowest_ms = std::max(slowest_ms, ms);
            total_ms += ms;
            ++slices;
        }
        auto samples = render.take_samples();
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["slowest_slice_ms"] = slowest_ms;
    state.counters["mean_slice_ms"] = total_ms / slices;
    state.counters["frames_to_finish"] = slices;
}
BENCHMARK(BM_RenderThemeInSlices)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {qv::MusicBank::AHEAD_UNITS_PER_FRAME}})
    ->ArgsProduct({{0, 6}, {qv::MusicBank::URGENT_UNITS_PER_FRAME}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
