#pragma once

namespace qv {

class Pictures;

// The heads-up display's pictures (hearts, dash marks, the boss bar, counter icons, touch
// buttons) and the speakers' avatars of the dialogue box, named after the speaker in lower case.
void register_hud_pictures(Pictures& pictures);

}  // namespace qv
