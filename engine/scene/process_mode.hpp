#pragma once

namespace qv {

// Whether a node runs while the world is paused.
enum class ProcessMode { inherit, pausable, when_paused, always, disabled };

}  // namespace qv
