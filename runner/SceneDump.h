#pragma once

#include <nlohmann/json.hpp>

#include <string>

class EventRecord;

namespace engine {
class Node;
}

// Numbers of a dump are rounded to 4 decimals: readable, and the same on every run.
double dumpNumber(double value);
// A dump or record as text. Names and paths come from files and scripts and may hold any bytes: what is
// not UTF-8 is written as U+FFFD rather than stopping the run.
std::string jsonText(const nlohmann::ordered_json& value, int indent = -1);
nlohmann::ordered_json dumpNode(const engine::Node& node);
// {"time", "window", "scene", "state", "events"} of this moment, the events being those since the last
// dump, which this one takes from the record (and "eventsLeftOut" when some were only kept in its file).
nlohmann::ordered_json dumpScene(EventRecord& record);
