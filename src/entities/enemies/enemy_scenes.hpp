#pragma once

namespace qv {

class AssetRegistry;

// Every kind of the roster under its path: the built enemies, and a placeholder for each kind
// still to come.
void register_enemies(AssetRegistry& assets);

}  // namespace qv
