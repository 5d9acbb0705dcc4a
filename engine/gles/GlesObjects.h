#pragma once

#include <GLES2/gl2.h>

namespace engine {

// A new RGBA texture of width × height (its pixels undefined), clamped to its edge and filtered by
// `filter`, left bound; 0 when GL cannot make it.
GLuint makeGlTexture(int width, int height, GLint filter);

} // namespace engine
