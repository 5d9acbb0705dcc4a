#pragma once

#include "engine/image/Image.h"
#include "engine/image/PixelRect.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawTypes.h"
#include "paint/PaintImages.h"
#include "paint/RectSpans.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// The painting surface: the picture being painted (init image), the colours a tool puts on (draw
// image), an optional mask (range image), their caches, the queued rectangles and the upload of the
// painted picture to the sprite that shows it. An invisible node.
class DrawManager : public engine::Node {
  public:
    ~DrawManager() override;

    virtual engine::Image* getInitImage() const { return _initImage; }
    virtual void setInitImage(engine::Image* image) { _initImage = image; }
    virtual engine::Image* getDrawImage() const { return _drawImage; }
    virtual void setDrawImage(engine::Image* image) { _drawImage = image; }
    virtual engine::Image* getRangeImage() const { return _rangeImage; }
    virtual void setRangeImage(engine::Image* image) { _rangeImage = image; }
    virtual bool getIsAuto() const { return _isAuto; }
    virtual void setIsAuto(bool isAuto) { _isAuto = isAuto; }
    virtual int getRadius() const { return _radius; }
    virtual void setRadius(int radius) { _radius = radius; }
    virtual DRAWTYPE getDrawType() const { return _drawType; }
    virtual void setDrawType(DRAWTYPE type) { _drawType = type; }
    // The sprite the current stroke paints, or null.
    engine::Sprite* getSprite() const { return _sprite; }

    // Cached by file name; a miss loads the file and caches the result even when loading fails.
    engine::Image* getInitImageIcon(std::string name);
    engine::Image* getDrawImageIcon(std::string name);
    // Null, with nothing cached, for a name that is empty or has no ".png" in it.
    engine::Image* getRangeImageIcon(std::string name);
    // Throws away all painting on the init images of that name by reloading them.
    void initDrawImage(std::string name);
    // The init images loaded so far, painted or not.
    const std::vector<DrawImageIcon>& initIcons() const { return _initIcons; }
    // Takes a picture painted earlier as the init image of that name (adding a reference to it).
    void adoptInitImage(const std::string& name, engine::Image* image);
    bool getIsRange(int x, int y);
    // Shows the painted picture on the sprite, once, after a walk that changed pixels: a texture the
    // surface made before takes only the rows and columns the walk changed.
    void addSpriteTexture();

  protected:
    DrawManager() = default;

    // Walks every rectangle of _workRects with one operation, given as
    // paintSpan(images, rect, y, firstX, lastX) -> whether it wrote a pixel.
    template <typename PaintSpan> void walkWorkRects(PaintSpan paintSpan);
    // One pixel, as a walk would process it, for a brush centred on (centerX, centerY).
    template <typename PaintSpan>
    void paintPixel(int x, int y, int centerX, int centerY, PaintSpan paintSpan);

    std::vector<DrawRect> _workRects;
    std::deque<DrawRect> _pendingRects;
    std::vector<DrawImageIcon> _initIcons;
    std::vector<DrawImageIcon> _drawIcons;
    std::vector<DrawImageIcon> _rangeIcons;
    bool _isDirty = false;
    // The pixels the walks since the last upload may have changed, in the picture's top-down rows.
    engine::PixelRect _changedRegion;
    engine::Sprite* _sprite = nullptr;
    engine::Image* _initImage = nullptr;
    engine::Image* _drawImage = nullptr;
    engine::Image* _rangeImage = nullptr;
    bool _isAuto = false;
    int _radius = 0;
    DRAWTYPE _drawType = DRAW_COPY;

    static void releaseIcons(std::vector<DrawImageIcon>& icons);

  private:
    static engine::Image* findOrLoad(std::vector<DrawImageIcon>& icons, const std::string& name);
    // Nothing to walk without both pictures.
    std::optional<PaintImages> paintImages() const;
    template <typename PaintSpan> void paintRect(const DrawRect& rect, PaintSpan& paintSpan);

    // The texture this surface last gave the sprite; refreshed in place while the sprite alone shows it.
    std::uint64_t _uploadedTextureId = 0;
};

template <typename PaintSpan> void DrawManager::walkWorkRects(PaintSpan paintSpan) {
    _isDirty = false;
    _changedRegion = {};
    for (const DrawRect& rect : _workRects)
        paintRect(rect, paintSpan);
}

template <typename PaintSpan>
void DrawManager::paintPixel(int x, int y, int centerX, int centerY, PaintSpan paintSpan) {
    paintRect(DrawRect{x, x, y, y, centerX, centerY, false}, paintSpan);
}

template <typename PaintSpan> void DrawManager::paintRect(const DrawRect& rect, PaintSpan& paintSpan) {
    const std::optional<PaintImages> images = paintImages();
    if (!images)
        return;
    RectSpans spans(rect, *images);
    for (int y = spans.firstRow(); y <= spans.lastRow(); ++y) {
        int firstX = 0;
        int lastX = 0;
        if (spans.columns(y, firstX, lastX) && paintSpan(*images, rect, y, firstX, lastX)) {
            _isDirty = true;
            _changedRegion = _changedRegion.united({firstX, images->height - y, lastX - firstX + 1, 1});
        }
    }
}
