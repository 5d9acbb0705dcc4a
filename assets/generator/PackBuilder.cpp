/*
 * Builds the pack in two stages: it first loads the manifests and claims the output names, then
 * writes. A bad manifest or a name claimed twice thus stops the run before the folder is created.
 * A failure while writing leaves the files finished so far in place. One text painter serves all
 * the pictures.
 */
#include "assets/generator/PackBuilder.h"

#include "assets/generator/Canvas.h"
#include "assets/generator/Manifest.h"
#include "assets/generator/Rasterizer.h"
#include "assets/generator/TextPainter.h"
#include "assets/generator/ToneWriter.h"
#include "engine/image/PngCodec.h"

#include <map>

namespace assetgen {
namespace fs = std::filesystem;
namespace {

// Which source claimed each pack file, so that a second claim names both.
class Claims {
  public:
    void claim(const std::string& output, const std::string& source) {
        // emplace leaves an existing entry untouched, so on a second claim it->second still holds
        // the first source.
        auto [it, fresh] = _owners.emplace(output, source);
        if (!fresh)
            throw ManifestError(source + ": \"" + output + "\" is already made by " + it->second);
    }

  private:
    std::map<std::string, std::string> _owners;
};

void drawPicture(const PictureSpec& picture, const std::string& source, TextPainter& text,
                 const fs::path& path) {
    Canvas canvas(picture.width, picture.height);
    // The order matters, as each drawable is blended over the earlier ones.
    for (const Drawable& drawable : picture.drawables) {
        if (const auto* shape = std::get_if<Shape>(&drawable))
            drawShape(canvas, *shape);
        else
            text.draw(canvas, std::get<TextItem>(drawable));
    }
    std::vector<std::uint8_t> rgba = canvas.toRgba8();
    // The encoder returns its problem as text, empty on success; picture and source are added here
    // so that the message can be traced to a manifest entry.
    std::string failure = engine::encodePngFile(path.string(), picture.width, picture.height, rgba.data());
    if (!failure.empty())
        throw ManifestError(source + ": \"" + picture.name + "\": " + failure);
}

} // namespace

PackSummary buildPack(const PackOptions& options) {
    std::vector<Manifest> manifests;
    for (const fs::path& file : options.manifests)
        manifests.push_back(loadManifest(file));

    Claims claims;
    for (const Manifest& manifest : manifests) {
        const std::string source = manifest.file.filename().string();
        for (const PictureSpec& picture : manifest.pictures)
            claims.claim(picture.output, source);
        for (const SoundSpec& sound : manifest.sounds)
            claims.claim(sound.output, source);
    }
    // The source includes the parent folder because the bare file name equals the output and would
    // not tell two copies apart: "a/x.json" and "b/x.json" both claim "x.json".
    for (const fs::path& file : options.copies)
        claims.claim(file.filename().string(),
                     file.parent_path().filename().string() + "/" + file.filename().string());

    std::error_code ec;
    // A folder that already exists is no error, so a pack can be rebuilt in place. Files left
    // there by an earlier build are not removed.
    fs::create_directories(options.outDir, ec);
    if (ec)
        throw ManifestError(options.outDir.string() + ": " + ec.message());

    PackSummary summary;
    TextPainter text(options.fontFile);
    for (const Manifest& manifest : manifests) {
        for (const PictureSpec& picture : manifest.pictures) {
            drawPicture(picture, manifest.file.filename().string(), text, options.outDir / picture.output);
            ++summary.pictures;
        }
        for (const SoundSpec& sound : manifest.sounds) {
            std::string failure = writeWav((options.outDir / sound.output).string(), synthesizeTone(sound));
            if (!failure.empty())
                throw ManifestError(manifest.file.filename().string() + ": \"" + sound.name +
                                    "\": " + failure);
            ++summary.sounds;
        }
    }
    for (const fs::path& file : options.copies) {
        // Without overwrite_existing, a second build into the same folder would fail on the files
        // copied by the first.
        fs::copy_file(file, options.outDir / file.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec)
            throw ManifestError(file.string() + ": " + ec.message());
        ++summary.copies;
    }
    return summary;
}

} // namespace assetgen
