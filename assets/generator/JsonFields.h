#pragma once

#include "assets/generator/Drawing.h"

#include <nlohmann/json.hpp>

#include <string>

namespace assetgen {

// Typed reads of one JSON object's fields. Every failure throws a ManifestError whose message
// starts with the place ("logo.json: pictures[0] \"Default.png\": shapes[2]") and says the problem.
class JsonFields {
  public:
    JsonFields(const nlohmann::json& object, std::string place);

    const std::string& place() const { return _place; }
    bool has(const char* key) const { return _object.contains(key); }
    const nlohmann::json& at(const char* key) const;

    double number(const char* key) const;
    double number(const char* key, double fallback) const;
    double positive(const char* key) const;
    double positive(const char* key, double fallback) const;
    std::string text(const char* key) const;
    std::string text(const char* key, const std::string& fallback) const;
    Point point(const char* key) const;
    Rgba colour(const char* key) const;
    Rgba colour(const char* key, const Rgba& fallback) const;

    [[noreturn]] void fail(const std::string& problem) const;

  private:
    const nlohmann::json& _object;
    std::string _place;
};

// "#rrggbb" or "#rrggbbaa"; throws with the place on anything else.
Rgba parseColour(const nlohmann::json& value, const std::string& place);

} // namespace assetgen
