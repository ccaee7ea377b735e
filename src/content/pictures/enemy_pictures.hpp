#pragma once

namespace qv {

class Pictures;

// The enemy families' walking sheets of four frames ("slime" stands with the first pictures;
// "skeleton", "bat", "ghost", "golem", "cultist") and the status icons shown over enemies
// ("alteration_poison", "alteration_fire", "alteration_bleeding", "alteration_confused",
// "alteration_slowed_down", "alteration_virused").
void register_enemy_pictures(Pictures& pictures);

}  // namespace qv
