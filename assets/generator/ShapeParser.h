#pragma once

#include "assets/generator/Drawing.h"
#include "assets/generator/JsonFields.h"

#include <vector>

namespace assetgen {

// One manifest shape entry ("rect", "ellipse", "bottle", "text", ...) as the drawables that make it;
// composed shapes give several. Throws ManifestError naming the entry's place.
std::vector<Drawable> parseShape(const JsonFields& entry);

// A paint: "#rrggbb[aa]" or {"gradient": [from, to], "direction": "vertical"|"horizontal"|"radial"}.
Paint parsePaint(const nlohmann::json& value, const std::string& place);

} // namespace assetgen
