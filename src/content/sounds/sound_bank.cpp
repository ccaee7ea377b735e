/*
 * Looks a role up in the map and on a miss builds its recipe through a Synth, so later calls share
 * one stream.
 */
#include "content/sounds/sound_bank.hpp"

#include "content/sounds/sound_recipes.hpp"
#include "content/sounds/synth.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {

std::shared_ptr<const AudioStream> SoundBank::get(SoundRole role) {
    auto found = streams_.find(role);
    if (found != streams_.end()) return found->second;
    auto stream = Synth().make_stream(sound_recipe(role));
    streams_.emplace(role, stream);
    return stream;
}

}  // namespace qv
