#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "content/music/music_bank.hpp"
#include "content/music/music_track.hpp"
#include "content/music/sequencer.hpp"
#include "content/music/song.hpp"
#include "content/music/theme_render.hpp"

namespace {

// Processor time of this thread, so that other programs sharing the machine do not count.
double cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Rendering one whole theme to PCM in one go, as the first play of a theme did before themes
// were rendered ahead: the whole cost landed on one frame.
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
    double slowest_ms = 0.0, total_ms = 0.0;
    int slices = 0;
    for (auto _ : state) {
        qv::ThemeRender render(song);
        slices = 0;
        total_ms = 0.0;
        while (!render.is_done()) {
            double start = cpu_ms();
            render.advance(budget);
            double ms = cpu_ms() - start;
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

// Every track rendered ahead through the bank's queue, a frame's slice at a time, as the music
// service does from the first theme on: the per-frame cost while the queue empties.
void BM_RenderAllAhead(benchmark::State& state) {
    double slowest_ms = 0.0, total_ms = 0.0;
    int frames = 0;
    for (auto _ : state) {
        qv::MusicBank bank;
        for (qv::MusicTrack track : qv::ALL_MUSIC_TRACKS) bank.render_later(track);
        frames = 0;
        total_ms = 0.0;
        bool more = true;
        while (more) {
            double start = cpu_ms();
            more = bank.render_ahead(qv::MusicBank::AHEAD_UNITS_PER_FRAME);
            double ms = cpu_ms() - start;
            slowest_ms = std::max(slowest_ms, ms);
            total_ms += ms;
            ++frames;
        }
    }
    state.counters["slowest_frame_ms"] = slowest_ms;
    state.counters["mean_frame_ms"] = total_ms / frames;
    state.counters["frames_to_finish"] = frames;
}
BENCHMARK(BM_RenderAllAhead)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
