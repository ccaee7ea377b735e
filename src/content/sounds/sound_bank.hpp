#pragma once

#include <map>
#include <memory>

#include "content/sounds/sound_role.hpp"

namespace qv {

class AudioStream;

// Synthesises each role's sound the first time it is asked for and keeps it.
class SoundBank {
public:
    std::shared_ptr<const AudioStream> get(SoundRole role);

private:
    std::map<SoundRole, std::shared_ptr<const AudioStream>> streams_;
};

}  // namespace qv
