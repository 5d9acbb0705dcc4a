/*
 * Draws a line of text by having SDL2_ttf render it and blending the result's alpha into the
 * canvas in the wanted colour. The constructor starts the library and proves the font opens; draw
 * then fits the size to the width and lays plate, outline and text in that order. Opened fonts are
 * shared between calls through _fonts and closed by the destructor. With an empty font path the
 * library is never started.
 */
#include "assets/generator/TextPainter.h"

#include "assets/generator/Manifest.h"
#include "assets/generator/Rasterizer.h"

#include <cmath>
#include <memory>

namespace assetgen {
namespace {
// Text smaller than this many pixels cannot be read: it is left out.
constexpr int kSmallestText = 6;
const Rgba kPlate{1, 1, 1, 0.78};
} // namespace

TextPainter::TextPainter(const std::string& fontFile) : _fontFile(fontFile) {
    if (_fontFile.empty())
        return;
    if (TTF_Init() != 0)
        throw ManifestError(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
    try {
        // Opening one size now makes a bad font file fail here rather than at the first label.
        font(12, 0);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the library must be stopped
        // here.
        TTF_Quit();
        throw;
    }
}

TextPainter::~TextPainter() {
    // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [key, face] : _fonts)
        TTF_CloseFont(face);
    if (available())
        TTF_Quit();
}

// The outline is a setting of the opened font itself, so each pair of size and outline gets its
// own. _fonts owns the result; callers must not close it.
TTF_Font* TextPainter::font(int pixels, int outline) {
    auto found = _fonts.find({pixels, outline});
    if (found != _fonts.end())
        return found->second;
    TTF_Font* face = TTF_OpenFont(_fontFile.c_str(), pixels);
    if (!face)
        throw ManifestError("font " + _fontFile + ": " + TTF_GetError());
    TTF_SetFontOutline(face, outline);
    _fonts[{pixels, outline}] = face;
    return face;
}

void TextPainter::lay(Canvas& canvas, TTF_Font* face, const std::string& text, Point centre,
                      const Rgba& colour) {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr rendered(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}),
                        SDL_FreeSurface);
    if (!rendered)
        throw ManifestError("text \"" + text + "\": " + TTF_GetError());
    // This format puts the bytes in the order red, green, blue, alpha on any machine, so alpha is
    // at offset 3 below.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        throw ManifestError("text \"" + text + "\": " + SDL_GetError());
    const int left = static_cast<int>(std::lround(centre.x - rgba->w / 2.0));
    const int top = static_cast<int>(std::lround(centre.y - rgba->h / 2.0));
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            int cx = left + x, cy = top + y;
            // Rows are stepped by pitch, which may be more than four bytes times the width.
            std::uint8_t alpha = pixels[y * rgba->pitch + x * 4 + 3];
            // Text may hang over the canvas edge; the pixels outside are skipped.
            if (alpha && cx >= 0 && cy >= 0 && cx < canvas.width() && cy < canvas.height())
                canvas.blend(cx, cy, colour, alpha / 255.0);
        }
    }
}

void TextPainter::draw(Canvas& canvas, const TextItem& item) {
    if (!available())
        return;
    int pixels = static_cast<int>(std::lround(item.size));
    int width = 0, height = 0;
    TTF_SizeUTF8(font(pixels, 0), item.text.c_str(), &width, &height);
    if (width > item.maxWidth) {
        // Scales the size by the width's excess: 40 pixels measuring 300 wide with a limit of 150
        // become 20. The text is then measured again, because the plate needs the new size.
        pixels = static_cast<int>(std::floor(pixels * item.maxWidth / width));
        if (pixels < kSmallestText)
            return;
        TTF_SizeUTF8(font(pixels, 0), item.text.c_str(), &width, &height);
    }
    if (item.backdrop) {
        double padding = pixels * 0.3;
        // A corner of half the height gives the plate round ends. At 20 pixels the padding adds 6
        // on the left and right.
        Box plate{item.centre, {width / 2.0 + padding, height / 2.0}, height / 2.0};
        drawShape(canvas, Shape{{plate}, Paint{Paint::Kind::Solid, kPlate, kPlate}, std::nullopt});
    }
    // The outline goes down first so that the text's own colour lies over it. Its width is rounded
    // to whole pixels.
    if (item.outline)
        lay(canvas, font(pixels, static_cast<int>(std::lround(item.outline->width))), item.text, item.centre,
            item.outline->colour);
    lay(canvas, font(pixels, 0), item.text, item.centre, item.colour);
}

} // namespace assetgen
