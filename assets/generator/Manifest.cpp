/*
 * Reads a JSON manifest into picture and sound specs whose names, sizes, pitches, lengths and
 * volumes have been checked, so that the later stages can rely on those limits. loadManifest
 * parses the text, then readList walks each list and hands its entries to readPicture or
 * readSound. The place string grows at each level, so an error deep inside a shape still tells
 * where it is. The first problem throws, and no partial manifest is returned.
 */
#include "assets/generator/Manifest.h"

#include "assets/generator/JsonFields.h"
#include "assets/generator/ShapeParser.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace assetgen {
namespace {

// Also bounds memory: a canvas holds four doubles a pixel, so 4096 by 4096 takes 512 MiB.
constexpr int kLargestSide = 4096;
constexpr double kLongestTone = 10.0;

// Turns a misspelt optional field into an error, where it would otherwise be ignored without a
// word. A new field must therefore be added to the caller's list as well as read. `object` must be
// the one that `fields` wraps.
void allowOnly(const JsonFields& fields, const nlohmann::json& object,
               std::initializer_list<const char*> keys) {
    for (const auto& [key, value] : object.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
            fields.fail("unknown field \"" + key + "\"");
}

// The game's name, checked to be a plain file name with one of the extensions of its kind.
std::string readName(const JsonFields& fields, const char* key,
                     std::initializer_list<const char*> extensions) {
    std::string name = fields.text(key);
    // The name is later joined to the pack folder, so it may hold no separators. Refusing a
    // leading dot rules out ".." and names such as ".png" that have no stem.
    if (name.find_first_of("/\\") != std::string::npos || name.starts_with("."))
        fields.fail("\"" + name + "\" must be a plain file name");
    std::string extension = std::filesystem::path(name).extension().string();
    // The comparison is exact: "a.png" passes and "a.PNG" does not.
    if (std::none_of(extensions.begin(), extensions.end(), [&](const char* e) { return extension == e; })) {
        std::string allowed;
        for (const char* e : extensions)
            allowed += std::string(allowed.empty() ? "" : ", ") + e;
        fields.fail("\"" + name + "\" must end in one of " + allowed);
    }
    return name;
}

std::string placeOf(const std::string& file, const char* list, std::size_t index, const nlohmann::json& entry,
                    const char* key) {
    std::string place = file + ": " + list + "[" + std::to_string(index) + "]";
    // This runs before the entry has been checked, so it may be of any JSON type. The tests must
    // come before entry[key], since indexing a const value needs an object that holds the key.
    if (entry.is_object() && entry.contains(key) && entry[key].is_string())
        place += " \"" + entry[key].get<std::string>() + "\"";
    return place;
}

// Small dark text on a pale plate along the bottom edge, sized to the picture.
TextItem labelFor(const std::string& text, int width, int height) {
    // A sixth of the shorter side, kept within 9..20: a 96 by 48 picture gives 8, raised to 9, and
    // 256 by 256 gives about 42.7, lowered to 20. The width limit below leaves 2 pixels free on
    // either side.
    double size = std::clamp(std::min(width, height) / 6.0, 9.0, 20.0);
    return {text, {width / 2.0, height - size * 0.9}, size, {0.2, 0.15, 0.25, 1}, std::nullopt, width - 4.0,
            true};
}

PictureSpec readPicture(const JsonFields& fields, const nlohmann::json& object) {
    allowOnly(fields, object, {"file", "size", "background", "shapes", "label"});
    PictureSpec picture;
    picture.name = readName(fields, "file", {".png", ".jpg"});
    picture.output = packFileName(picture.name, ".png");
    const nlohmann::json& size = fields.at("size");
    // A number written as 64.0 is stored as floating point and fails here too.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
        fields.fail("\"size\" must be [width, height] in whole pixels");
    picture.width = size[0].get<int>();
    picture.height = size[1].get<int>();
    if (picture.width < 1 || picture.height < 1 || picture.width > kLargestSide ||
        picture.height > kLargestSide)
        fields.fail("\"size\" must be between 1 and " + std::to_string(kLargestSide) + " pixels a side");
    if (fields.has("background")) {
        // Covers the picture exactly: 100 by 60 gives centre (50, 30) and half sizes (50, 30). A
        // gradient thus spans the whole picture. It has to be pushed first, as later drawables are
        // painted over it.
        Box whole{
            {picture.width / 2.0, picture.height / 2.0}, {picture.width / 2.0, picture.height / 2.0}, 0};
        picture.drawables.push_back(Shape{
            {whole}, parsePaint(fields.at("background"), fields.place() + ": \"background\""), std::nullopt});
    }
    if (fields.has("shapes")) {
        const nlohmann::json& shapes = fields.at("shapes");
        if (!shapes.is_array())
            fields.fail("\"shapes\" must be a list");
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            JsonFields entry(shapes[i], fields.place() + ": shapes[" + std::to_string(i) + "]");
            // One entry can yield several drawables; they are appended in the order returned, so
            // list order stays painting order.
            for (Drawable& d : parseShape(entry))
                picture.drawables.push_back(std::move(d));
        }
    }
    if (fields.has("label"))
        picture.drawables.emplace_back(std::in_place_type<TextItem>,
                                       labelFor(fields.text("label"), picture.width, picture.height));
    // An empty "shapes" list with nothing else also ends up here.
    if (picture.drawables.empty())
        fields.fail("draws nothing: give it a \"background\", \"shapes\" or a \"label\"");
    return picture;
}

// Checks only the count and the types; the range is left to readSound, which tests notes and glide
// ends together.
std::vector<double> readNotes(const JsonFields& fields) {
    const nlohmann::json& value = fields.at("notes");
    if (!value.is_array() || value.size() < 2)
        fields.fail("\"notes\" must list at least 2 frequencies");
    std::vector<double> notes;
    for (const nlohmann::json& note : value) {
        if (!note.is_number())
            fields.fail("\"notes\" must hold numbers (Hz)");
        notes.push_back(note.get<double>());
    }
    return notes;
}

SoundSpec readSound(const JsonFields& fields, const nlohmann::json& object) {
    allowOnly(fields, object, {"name", "frequency", "to", "notes", "duration", "volume"});
    SoundSpec sound;
    sound.name = readName(fields, "name", {".mp3", ".wav", ".ogg"});
    sound.output = packFileName(sound.name, ".wav");
    if (fields.has("notes")) {
        if (fields.has("frequency") || fields.has("to"))
            fields.fail("give either \"notes\" or \"frequency\" (and \"to\"), not both");
        sound.notes = readNotes(fields);
    } else {
        sound.frequency = fields.positive("frequency");
        // Without "to" the tone ends where it began: 440 alone gives 440 to 440, a steady pitch.
        sound.endFrequency = fields.positive("to", sound.frequency);
    }
    // Gathers whichever form was given, so one range check serves both. In the notes form this is
    // never empty, as readNotes demands two entries. The limits 20 and 10000 themselves pass.
    std::vector<double> pitches = sound.notes;
    if (pitches.empty())
        pitches = {sound.frequency, sound.endFrequency};
    for (double f : pitches)
        if (f < 20 || f > 10000)
            fields.fail("frequencies must be between 20 and 10000 Hz");
    sound.duration = fields.positive("duration");
    if (sound.duration > kLongestTone)
        fields.fail("\"duration\" must be at most " + std::to_string(static_cast<int>(kLongestTone)) + " s");
    sound.volume = fields.positive("volume", 0.5);
    // positive() has already refused 0 and below, which leaves volumes above 0 and up to 1.
    if (sound.volume > 1)
        fields.fail("\"volume\" must be at most 1");
    return sound;
}

// The reader gets the raw entry beside its JsonFields because allowOnly has to walk the keys. An
// absent list counts as empty; loadManifest objects only when both lists are. nameKey serves error
// messages alone.
template <typename Spec, typename Reader>
std::vector<Spec> readList(const JsonFields& top, const char* list, const char* nameKey, Reader read) {
    std::vector<Spec> specs;
    if (!top.has(list))
        return specs;
    const nlohmann::json& entries = top.at(list);
    if (!entries.is_array())
        top.fail(std::string("\"") + list + "\" must be a list");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        JsonFields fields(entries[i], placeOf(top.place(), list, i, entries[i], nameKey));
        specs.push_back(read(fields, entries[i]));
    }
    return specs;
}

} // namespace

// Replaces the last extension only: "a.b.jpg" becomes "a.b.png". "x.png" and "x.jpg" therefore
// share one output, which buildPack reports as a double claim.
std::string packFileName(const std::string& name, const std::string& extension) {
    return std::filesystem::path(name).replace_extension(extension).string();
}

Manifest loadManifest(const std::filesystem::path& file) {
    const std::string where = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ManifestError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // Translated so that a syntax error reaches the command as a ManifestError, the type it
        // catches.
        throw ManifestError(where + ": not valid JSON: " + e.what());
    }
    JsonFields top(document, where);
    allowOnly(top, document, {"pictures", "sounds"});
    Manifest manifest;
    manifest.file = file;
    manifest.pictures = readList<PictureSpec>(top, "pictures", "file", readPicture);
    manifest.sounds = readList<SoundSpec>(top, "sounds", "name", readSound);
    if (manifest.pictures.empty() && manifest.sounds.empty())
        top.fail("lists no \"pictures\" and no \"sounds\"");
    return manifest;
}

} // namespace assetgen
