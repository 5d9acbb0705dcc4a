#pragma once

namespace engine {
class LayerColor;
}

// The opaque white layer of the room changes, as large as the drawing view, named "noclick" so that
// hit searches skip it.
namespace WhiteLayer {
engine::LayerColor* create();
}
