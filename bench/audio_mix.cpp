/*
 * Times the audio server mixing many looping voices at once. A mono and a stereo sine tone are
 * built once and shared by the voices, which are all started before timing begins, so the measured
 * loop holds only mix calls on one reused buffer.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_server.hpp"
#include "engine/audio/audio_stream.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"

namespace {

std::shared_ptr<const qv::AudioStream> tone(int channels, double frequency) {
    std::vector<float> samples(48000 * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Samples are interleaved: i / channels is an integer division giving the frame, so in
        // stereo samples 6 and 7 both take frame 3 and the two sides are equal.
        samples[i] = 0.01f * static_cast<float>(std::sin(qv::TAU * frequency * (i / channels) / 48000.0));
    }
    return std::make_shared<const qv::AudioStream>(std::move(samples), channels, 48000, true);
}

// One second of output, in the device's 1024-frame callbacks, with `voices` looping voices at
// pitches from 0.4 to 1.4 (every one resampled), a quarter of them stereo.
void BM_MixOneSecond(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    qv::AudioServer server;
    server.set_has_output(true);
    auto mono = tone(1, 440.0);
    auto stereo = tone(2, 220.0);
    qv::Rng rng(42);
    int sounds = server.get_bus_index("Sounds");
    int musics = server.get_bus_index("Musics");
    for (int i = 0; i < voices; ++i) {
        bool is_stereo = i % 4 == 0;
        server.play(is_stereo ? stereo : mono, is_stereo ? musics : sounds, -10.0, 0.4 + rng.randf());
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        // 48000 is no multiple of 1024, so this makes 47 calls and mixes 48128 frames.
        for (int frames = 0; frames < 48000; frames += 1024) server.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices_alive"] = server.get_active_voice_count();
}
BENCHMARK(BM_MixOneSecond)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
