/*
 * Turns the XML of a particle plist into a ParticleDescription in two steps. readDict() flattens
 * the top-level dict into a map of text and notes what it leaves out; parse() then pulls each
 * setting from that map by key, with a default and a limit. A key counts as known once it has been
 * asked for, so the search for unknown keys has to come after the last lookup.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/PrintableText.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

namespace engine {
namespace {

// Keys of the format that the engine has no use for, left out without a word.
constexpr const char* kUnusedKeys[] = {"sourcePositionx",  "sourcePositiony", "blendFuncSource", "configName",
                                       "textureImageData", "yCoordFlipped",   "positionType"};

// What readDict left out, for the warnings.
struct DictGaps {
    int longKeys = 0;                  // longer than kMaxKeyBytes
    std::vector<std::string> repeated; // keys given more than once (their first value is kept)
};

// Reads the top-level <dict> of a plist into key → text (numbers and strings alike).
bool readDict(const std::string& xml, std::map<std::string, std::string>& values, DictGaps& gaps,
              std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
                parsed.description();
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        error = "no <plist><dict> element";
        return false;
    }
    std::string key;
    for (pugi::xml_node child : dict.children()) {
        std::string tag = child.name();
        if (tag == "key") {
            key = child.text().as_string();
            // With the key cleared, the value element that follows is passed over too, so an
            // over-long key takes its value with it. A key of exactly 64 bytes is still read.
            if (key.size() > ParticleDescription::kMaxKeyBytes) {
                ++gaps.longKeys;
                key.clear();
            }
        } else if (!key.empty()) {
            // Plist booleans carry their value in the tag name and have no text, so they become
            // "1" and "0", which number() can read.
            std::string value = tag == "true" ? "1" : tag == "false" ? "0" : child.text().as_string();
            // emplace() leaves an existing entry alone, which is what keeps the first value. A key
            // given three times is listed twice, and the list stops at 10 entries to bound the
            // warnings.
            if (!values.emplace(key, std::move(value)).second && gaps.repeated.size() < 10)
                gaps.repeated.push_back(key);
            // Cleared so that a stray element without a key of its own is not taken as a value of
            // the previous key.
            key.clear();
        }
    }
    return true;
}

// Matches by substring, so the start and finish sizes and their variances all get the size limit.
bool isSizeKey(const char* key) {
    return std::strstr(key, "ParticleSize") != nullptr;
}

} // namespace

// On failure `out` is left untouched, though `warnings` may already have gained lines. A bad
// number does not stop the reading, so with several of them `error` names the last one looked up.
bool ParticleDescription::parse(const std::string& xml, ParticleDescription& out, std::string& error,
                                std::vector<std::string>* warnings) {
    std::map<std::string, std::string> v;
    DictGaps gaps;
    if (!readDict(xml, v, gaps, error))
        return false;
    bool ok = true;
    auto warn = [&](const std::string& line) {
        if (warnings)
            warnings->push_back(line);
    };
    if (gaps.longKeys > 0)
        warn(std::to_string(gaps.longKeys) + " key(s) longer than " + std::to_string(kMaxKeyBytes) +
             " bytes: ignored");
    for (const std::string& key : gaps.repeated)
        warn("key \"" + printableText(key) + "\" is given more than once: the first is used");
    std::set<std::string> used(std::begin(kUnusedKeys), std::end(kUnusedKeys));
    // Looks up a key, marks it as known and returns a float that is finite and within its limit. A
    // missing key gives the fallback silently.
    auto number = [&](const char* key, float fallback) {
        used.insert(key);
        auto it = v.find(key);
        if (it == v.end())
            return fallback;
        char* end = nullptr;
        float value = std::strtof(it->second.c_str(), &end);
        // strtof leaves `end` at the start when it converts nothing, so "abc" or an empty value is
        // an error, while "12abc" is read as 12.
        if (end == it->second.c_str()) {
            error = std::string("key \"") + key + "\" is not a number: \"" + it->second + "\"";
            ok = false;
            return fallback;
        }
        // strtof accepts "inf" and "nan" and turns an overflow such as 1e50 into infinity. They
        // have to be stopped here, because the casts to int below are undefined for them.
        if (!std::isfinite(value)) {
            warn(std::string("key \"") + key + "\" is not a finite number (\"" + it->second +
                 "\"): the default is used");
            return fallback;
        }
        // The limits also keep every value small enough for those casts to int.
        const float limit = std::strcmp(key, "maxParticles") == 0 ? static_cast<float>(kMaxParticles)
                            : isSizeKey(key)                      ? kMaxParticleSize
                                                                  : kMaxMagnitude;
        if (std::fabs(value) > limit) {
            // copysign keeps the direction: -2000000 becomes -1000000.
            value = std::copysign(limit, value);
            warn(std::string("key \"") + key + "\" is out of range (\"" + it->second + "\"): clamped to " +
                 std::to_string(value));
        }
        return value;
    };
    ParticleDescription d;
    // The value is truncated first, so 1.9 also selects Radius; anything that does not truncate to
    // 1 is Gravity.
    d.mode = static_cast<int>(number("emitterType", 0)) == 1 ? Mode::Radius : Mode::Gravity;
    d.maxParticles = static_cast<int>(number("maxParticles", 0));
    d.duration = number("duration", -1);
    d.life = number("particleLifespan", 0);
    d.lifeVariance = number("particleLifespanVariance", 0);
    // Without a rate in the file, the full count is spread over one lifespan: 100 particles living
    // 2 seconds give 50 per second. This needs maxParticles and life to be read first. A lifespan
    // of zero or less gives a default rate of 0, which avoids the division.
    d.emissionRate = number("emissionRate", d.life > 0 ? static_cast<float>(d.maxParticles) / d.life : 0);
    d.angle = number("angle", 0);
    d.angleVariance = number("angleVariance", 0);
    d.speed = number("speed", 0);
    d.speedVariance = number("speedVariance", 0);
    d.gravity = {number("gravityx", 0), number("gravityy", 0)};
    d.radialAccel = number("radialAcceleration", 0);
    d.radialAccelVariance = number("radialAccelVariance", 0);
    d.tangentialAccel = number("tangentialAcceleration", 0);
    d.tangentialAccelVariance = number("tangentialAccelVariance", 0);
    d.startRadius = number("maxRadius", 0);
    d.startRadiusVariance = number("maxRadiusVariance", 0);
    d.endRadius = number("minRadius", 0);
    d.endRadiusVariance = number("minRadiusVariance", 0);
    d.rotatePerSecond = number("rotatePerSecond", 0);
    d.rotatePerSecondVariance = number("rotatePerSecondVariance", 0);
    d.positionVariance = {number("sourcePositionVariancex", 0), number("sourcePositionVariancey", 0)};
    d.startSize = number("startParticleSize", 0);
    d.startSizeVariance = number("startParticleSizeVariance", 0);
    d.endSize = number("finishParticleSize", -1);
    d.endSizeVariance = number("finishParticleSizeVariance", 0);
    d.startSpin = number("rotationStart", 0);
    d.startSpinVariance = number("rotationStartVariance", 0);
    d.endSpin = number("rotationEnd", 0);
    d.endSpinVariance = number("rotationEndVariance", 0);
    const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        std::string c = channels[i];
        // The joined string is a temporary that lives until the end of the statement, so the
        // pointer stays valid for the whole call.
        d.startColor[i] = number(("startColor" + c).c_str(), 1);
        d.startColorVariance[i] = number(("startColorVariance" + c).c_str(), 0);
        // Index 3 is alpha: a file that gives no colours gets white particles that fade to
        // transparent.
        d.endColor[i] = number(("finishColor" + c).c_str(), i == 3 ? 0 : 1);
        d.endColorVariance[i] = number(("finishColorVariance" + c).c_str(), 0);
    }
    // GL_ONE (1) as the destination factor adds the particles onto what is below.
    d.blend =
        static_cast<int>(number("blendFuncDestination", 771)) == 1 ? BlendMode::Additive : BlendMode::Alpha;
    // This value is text and does not go through number(), so its key has to be marked as known by
    // hand.
    used.insert("textureFileName");
    auto texture = v.find("textureFileName");
    d.textureFileName = texture == v.end() ? std::string() : texture->second;
    std::size_t unknown = 0;
    const std::string* firstUnknown = nullptr;
    // The map is sorted, so the example named in the warning is the first unknown key in byte
    // order, not in file order.
    for (const auto& [key, value] : v)
        if (!used.count(key) && unknown++ == 0)
            firstUnknown = &key;
    if (unknown > 0)
        warn(std::to_string(unknown) + " key(s) it does not know, such as \"" + printableText(*firstUnknown) +
             "\": ignored");
    // Tested this late so that the warnings cover the whole file even when a number is bad.
    if (!ok)
        return false;
    // The count is already truncated here, so 0.5 is refused just as a missing key, 0 or a
    // negative count is.
    if (d.maxParticles <= 0) {
        error = "\"maxParticles\" must be a positive number";
        return false;
    }
    out = d;
    return true;
}

} // namespace engine
