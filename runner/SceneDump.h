#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

// Numbers of a dump are rounded to 4 decimals: readable, and the same on every run.
double dumpNumber(double value);
nlohmann::ordered_json dumpNode(const engine::Node& node);
// {"time", "window", "scene", "state", "events"} of this moment.
nlohmann::ordered_json dumpScene(const nlohmann::ordered_json& events);
