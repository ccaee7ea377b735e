#pragma once

#include <memory>

#include "engine/scene/weak_ref.hpp"

namespace qv {

class AudioPlayer;
class SceneTree;
class Tween;

// The one beam hum every firing beam shares: it loops while at least one beam fires and grows
// louder with the second. Unlike the other audio services it pauses with the world, ramps
// included. The count belongs to the hum of one tree: a new tree starts again from none.
class LaserSound {
public:
    static constexpr double PITCH = 0.5;
    static constexpr double IDLE_DB = -5.0;
    static constexpr double ONE_BEAM_DB = -3.0;
    static constexpr double MANY_BEAMS_DB = 4.0;
    static constexpr double RAMP_SECONDS = 0.2;

    // Places the hum's player in the tree.
    void attach(SceneTree& tree);

    // Each beam that starts firing calls `play_laser` once, and `stop_laser` once when it stops.
    void play_laser();
    void stop_laser();

    int get_count();
    // The current tree's hum, placed when first needed; nullptr without a tree.
    AudioPlayer* player();

private:
    AudioPlayer* player_in(SceneTree& tree);
    void apply_volume(AudioPlayer& player);

    WeakRef<AudioPlayer> player_;
    std::weak_ptr<Tween> ramp_;
    int count_ = 0;
};

LaserSound& laser_sound();

}  // namespace qv
