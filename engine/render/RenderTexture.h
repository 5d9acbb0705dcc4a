#pragma once

#include "engine/image/Image.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Renderer;
class Texture2D;

// An off-screen picture of a fixed pixel size. Between begin() and end(), visit(node) draws a node and
// its subtree at its world transform, the picture's lower-left corner standing at the world origin.
// As a node it draws its picture centred on its own position.
class RenderTexture : public Node {
  public:
    using SaveObserver = std::function<void(const std::string& fullPath)>;

    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    ~RenderTexture() override;
    const char* getTypeName() const override { return "RenderTexture"; }

    // Starts a new, transparent picture.
    void begin();
    using Node::visit;
    void visit(Node* node);
    // Reads the picture back; it is what the node draws and what saveToFile writes from now on.
    void end();

    const Image& getImage() const { return _image; }
    Texture2D* getTexture() const { return _texture; }
    int getPixelsWide() const { return _image.getWidth(); }
    int getPixelsHigh() const { return _image.getHeight(); }

    // Writes the picture as a PNG with alpha at a full path: opened now, encoded and written on the
    // engine's picture writer thread, complete once PictureFileWriter::shared().finish() returns.
    // False, with a logged reason, when the file cannot be opened.
    bool saveToFile(const std::string& fullPath) const;
    // Told of every file saveToFile starts, for the runner's event record.
    static void setSaveObserver(SaveObserver observer);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  public:
    RenderTexture();

  private:
    Image _image;
    Texture2D* _texture = nullptr;
    Renderer* _drawing = nullptr; // the renderer between begin() and end()
};

} // namespace engine
