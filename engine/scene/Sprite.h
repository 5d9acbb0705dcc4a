#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture2D;

// Shows a picture. Its content size is the picture's pixel size; flips change only how the picture is
// drawn. A missing picture gives an empty sprite (size 0) and a warning, never a crash.
class Sprite : public Node {
  public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    ~Sprite() override;
    const char* getTypeName() const override { return "Sprite"; }

    // Replaces the texture and sets the content size to the new picture's size.
    void setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    // The file name of the picture shown, or empty.
    const std::string& getPictureName() const { return _pictureName; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    BlendMode getBlendMode() const { return _blendMode; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  public:
    Sprite();

  protected:
    Texture2D* _texture = nullptr;
    std::string _pictureName;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendMode _blendMode = BlendMode::Alpha;
};

} // namespace engine
