/*
 * Draws nodes off-screen through the current renderer and keeps the result twice, as an image and
 * as a texture. begin() stores the renderer, visit() draws through it, and end() reads the pixels
 * back, refreshes both and clears the pointer, which doubles as the flag that a drawing is open.
 * Outside such a pair visit() and end() do nothing.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/image/PictureFileWriter.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

RenderTexture::SaveObserver& saveObserver() {
    static RenderTexture::SaveObserver observer;
    return observer;
}

// The view's renderer gives real pixels; without a view the picture stays transparent.
Renderer& rendererInUse() {
    static NullRenderer none;
    GLView* view = Director::getInstance().getOpenGLView();
    return view ? view->getRenderer() : none;
}

} // namespace

RenderTexture::RenderTexture() {
    _anchorPoint = {0.5f, 0.5f};
}

RenderTexture::~RenderTexture() {
    // Closes an open drawing so that the renderer's begin and end calls stay matched; end()
    // updates _texture, so this comes before the release.
    if (_drawing)
        end();
    if (_texture)
        _texture->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    if (texture->initWithSize(width, height)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!_image.initWithSize(width, height))
        return false;
    _texture = new Texture2D();
    _texture->initWithImage(&_image);
    setContentSize(_texture->getContentSize());
    return true;
}

void RenderTexture::begin() {
    if (_drawing)
        return;
    // Remembered so that end() closes the drawing on the renderer that opened it, even if the view
    // has changed since.
    _drawing = &rendererInUse();
    _drawing->beginOffscreen(_image.getWidth(), _image.getHeight());
}

void RenderTexture::visit(Node* node) {
    if (!_drawing || !node)
        return;
    // The parent's transform places the node where it stands in its scene; a node without a parent
    // starts from the identity.
    Node* parent = node->getParent();
    node->visit(*_drawing, parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::end() {
    if (!_drawing)
        return;
    Image picture;
    _drawing->endOffscreen(picture);
    _drawing = nullptr;
    // A picture of another size is not taken: the earlier image stays, and the texture is updated
    // from that.
    if (picture.getWidth() == _image.getWidth() && picture.getHeight() == _image.getHeight())
        _image.initWithRawData(picture.getData(), picture.getWidth(), picture.getHeight());
    _texture->updateWithData(_image.getData(), _image.getWidth(), _image.getHeight());
}

bool RenderTexture::saveToFile(const std::string& fullPath) const {
    const std::uint8_t* pixels = _image.getData();
    std::string why;
    if (!PictureFileWriter::shared().write(fullPath, _image.getWidth(), _image.getHeight(),
                                           {pixels, pixels + _image.getDataLen()}, kPhotoLevel, kPhotoFilter,
                                           why)) {
        Log::error("image", "cannot write \"" + fullPath + "\": " + why);
        return false;
    }
    // No observer may be set, and calling an empty std::function throws.
    if (saveObserver())
        saveObserver()(fullPath);
    return true;
}

void RenderTexture::setSaveObserver(SaveObserver observer) {
    saveObserver() = std::move(observer);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The node's own colour and opacity tint the picture at each draw, leaving the stored pixels
    // as they are.
    renderer.drawTexture(*_texture, nodeToWorld, _contentSize, {_color.r, _color.g, _color.b, _opacity},
                         false, false, BlendMode::Alpha);
}

} // namespace engine
