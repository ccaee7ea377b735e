#pragma once

#include "engine/render/material.hpp"

namespace qv {

// Drawn as it is, after the layer's lights, so glows never brighten it.
class UnshadedMaterial : public Material {
public:
    UnshadedMaterial() { set_unshaded(true); }
};

}  // namespace qv
