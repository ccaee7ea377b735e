#pragma once

namespace qv {

class AssetRegistry;

// Registers every scene and resource the game loads by path; called once at start-up.
void register_catalog(AssetRegistry& assets);

}  // namespace qv
