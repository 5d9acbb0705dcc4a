#pragma once

#include "engine/layout/LayoutDescription.h"

#include <string>

namespace engine {

class Node;

// Makes the engine nodes of a parsed layout (autoreleased root). A picture or particle file that is
// missing gives a warning naming `source` and the node's place, and an empty sprite or an idle emitter.
Node* buildLayout(const LayoutNodeDescription& description, const std::string& source);

} // namespace engine
