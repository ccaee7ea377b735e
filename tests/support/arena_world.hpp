#pragma once

#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/core/clock.hpp"
#include "services/services.hpp"
#include "support/test_arena.hpp"
#include "support/tree_harness.hpp"

namespace qv::test {

// The game's services on a temporary data folder, a headless audio output, a hand-moved
// millisecond clock and a walled arena in a headless tree: what scene tests of the game stand on.
class ArenaWorld {
public:
    ArenaWorld();
    ~ArenaWorld();
    ArenaWorld(const ArenaWorld&) = delete;
    ArenaWorld& operator=(const ArenaWorld&) = delete;

    // Frames of 1/60 s, physics at 60 ticks a second, the millisecond clock following.
    void frames(int count) { harness_.frames(count); }
    // Frames covering the span, the last one shortened.
    void step(double seconds) { harness_.step(seconds); }

    SceneTree& tree() { return harness_.tree(); }
    TestArena& arena() { return *arena_; }
    ManualClock& clock() { return clock_; }
    Services& services() { return services_; }
    // Where the game saves.
    const std::filesystem::path& data_path() const { return data_.path(); }

private:
    DataDirScope data_;
    AudioServer audio_;
    HeadlessAudio audio_device_{audio_};
    Services services_;
    ManualClock clock_;
    TreeHarness harness_;
    TestArena* arena_ = nullptr;
};

}  // namespace qv::test
