/*
 * Reads typed values from a JSON object and turns mismatches into errors that carry the object's
 * place. The required readers go through at(), which reports a missing key. The overloads with a
 * fallback test for the key first, so a field that is present but has the wrong type still fails
 * instead of taking the fallback. The JSON object is held by reference and must outlive its
 * reader.
 */
#include "assets/generator/JsonFields.h"

#include "assets/generator/Manifest.h"

#include <cctype>

namespace assetgen {

JsonFields::JsonFields(const nlohmann::json& object, std::string place)
    : _object(object), _place(std::move(place)) {
    if (!_object.is_object())
        fail("must be a JSON object");
}

void JsonFields::fail(const std::string& problem) const {
    throw ManifestError(_place + ": " + problem);
}

const nlohmann::json& JsonFields::at(const char* key) const {
    if (!has(key))
        fail(std::string("\"") + key + "\" is missing");
    return _object.at(key);
}

double JsonFields::number(const char* key) const {
    const nlohmann::json& value = at(key);
    if (!value.is_number())
        fail(std::string("\"") + key + "\" must be a number");
    return value.get<double>();
}

double JsonFields::number(const char* key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

double JsonFields::positive(const char* key) const {
    double value = number(key);
    // Written as a negation so that NaN would fail too.
    if (!(value > 0))
        fail(std::string("\"") + key + "\" must be greater than 0");
    return value;
}

double JsonFields::positive(const char* key, double fallback) const {
    return has(key) ? positive(key) : fallback;
}

std::string JsonFields::text(const char* key) const {
    const nlohmann::json& value = at(key);
    if (!value.is_string() || value.get<std::string>().empty())
        fail(std::string("\"") + key + "\" must be a non-empty string");
    return value.get<std::string>();
}

std::string JsonFields::text(const char* key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}

Point JsonFields::point(const char* key) const {
    const nlohmann::json& value = at(key);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        fail(std::string("\"") + key + "\" must be [x, y]");
    return {value[0].get<double>(), value[1].get<double>()};
}

Rgba JsonFields::colour(const char* key) const {
    return parseColour(at(key), _place + ": \"" + key + "\"");
}

Rgba JsonFields::colour(const char* key, const Rgba& fallback) const {
    return has(key) ? colour(key) : fallback;
}

namespace {
// Gives 0..15, or -1 for any other character: 'F' is lowered to 'f' and gives 5 + 10 = 15.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}
} // namespace

Rgba parseColour(const nlohmann::json& value, const std::string& place) {
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    // Either length leaves an even number of digits after the '#', so text[i + 1] stays in range.
    bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Alpha starts at 255, which makes the six-digit form opaque.
    double channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; shaped && i < text.size(); i += 2) {
        int high = hexDigit(text[i]);
        int low = hexDigit(text[i + 1]);
        shaped = high >= 0 && low >= 0;
        // i runs 1, 3, 5, 7, so i / 2 picks channels 0 to 3. "80" gives 8 * 16 + 0 = 128, returned
        // as about 0.502. After a bad digit the loop ends and the channels go unused.
        channels[i / 2] = high * 16 + low;
    }
    if (!shaped)
        throw ManifestError(place + ": colour must be \"#rrggbb\" or \"#rrggbbaa\", not " + value.dump());
    return {channels[0] / 255, channels[1] / 255, channels[2] / 255, channels[3] / 255};
}

} // namespace assetgen
