#pragma once

namespace qv {

class Pictures;

// The bullets of the emitters, each facing right, with the enemy variants that need a picture
// of their own, and the lit bombs with their fuse spark.
void register_shot_pictures(Pictures& pictures);

}  // namespace qv
