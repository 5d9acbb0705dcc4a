#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game's statics that a scene dump shows under "state", by name, in this order.
using StateProvider = std::function<nlohmann::ordered_json()>;
const std::vector<std::pair<std::string, StateProvider>>& stateProviders();
nlohmann::ordered_json dumpState();
