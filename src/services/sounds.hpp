#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace qv {

class AudioPlayer;
class AudioStream;

// Every short sound effect, by role. Sounds of weapons play on the caller's own player, at a
// base volume plus the weapon's adjustment, with a random pitch unless the caller gives one.
class Sounds {
public:
    static constexpr double RANDOM_PITCH = -1.0;

    void play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);

    // The synthesised stream of a role ("shot", "explosion"...), made once.
    std::shared_ptr<const AudioStream> stream(const std::string& role);

private:
    void play_on(AudioPlayer& player, const std::string& role, double volume_db, double pitch);

    std::unordered_map<std::string, std::shared_ptr<const AudioStream>> streams_;
};

Sounds& sounds();

}  // namespace qv
