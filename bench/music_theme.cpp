#include <benchmark/benchmark.h>

#include "content/music/music_bank.hpp"
#include "content/music/music_track.hpp"
#include "content/music/sequencer.hpp"
#include "content/music/song.hpp"

namespace {

// Rendering one whole theme to PCM, as the first play of it does.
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

}  // namespace
