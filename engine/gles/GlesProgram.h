#pragma once

#include "engine/base/Geometry.h"

#include <GLES2/gl2.h>

#include <string>

namespace engine {

// A corner of a quad as the programs take it: its place in the target's pixels (rows from the top), its
// colour and its texture coordinate; sampled at pixels, the texture coordinate at every pixel of the quad
// as texMap.xy + texMap.zw · (GL's window coordinates of the pixel), the same at each corner.
struct GlesVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
    float texMap[4];
};
static_assert(sizeof(GlesVertex) == 36, "vertex buffers take GlesVertex as it is");

// A shader program everything is drawn with: textured, coloured quads given in the target's pixels (rows
// from the top), placed by a scale and an offset into clip space. One interpolates texture coordinates
// along each triangle; the other finds each pixel's from its place, which upright pictures take.
class GlesProgram {
  public:
    enum Attribute : GLuint { Position = 0, Color = 1, TexCoord = 2, TexMap = 3 };
    enum class TexCoords { AlongTriangles, AtPixels };

    // False, with the driver's log in `error`, when it does not compile or link.
    bool build(TexCoords texCoords, std::string& error);
    // Deletes the program; the context it was made in must be current.
    void release();
    // Forgets the program of a context that is gone.
    void forget() { _program = 0; }
    bool isBuilt() const { return _program != 0; }
    void use() const;
    // Pixels (x from the left, y from the top) of a target width × height pixels; `rowsTopDown` when the
    // target's first row in memory is its top row (off-screen pictures), false for a surface shown as is.
    void setTarget(int width, int height, bool rowsTopDown) const;

  private:
    GLuint _program = 0;
    GLint _scale = -1;
    GLint _offset = -1;
};

} // namespace engine
