#pragma once

#include "assets/generator/Canvas.h"
#include "assets/generator/Drawing.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace assetgen {

// Draws text with SDL2_ttf from one font file. Without a font file it draws nothing, so a machine
// without the font still builds a pack (with no labels).
class TextPainter {
  public:
    // Throws ManifestError when a font file is given but cannot be opened.
    explicit TextPainter(const std::string& fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool available() const { return !_fontFile.empty(); }
    void draw(Canvas& canvas, const TextItem& item);

  private:
    TTF_Font* font(int pixels, int outline);
    // Lays the rendered line's alpha, tinted with colour, centred on centre.
    void lay(Canvas& canvas, TTF_Font* face, const std::string& text, Point centre, const Rgba& colour);

    std::string _fontFile;
    std::map<std::pair<int, int>, TTF_Font*> _fonts;
};

} // namespace assetgen
