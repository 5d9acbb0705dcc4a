/*
 * Builds either of two shader programs that share one vertex shader and differ in where the
 * fragment shader takes its texture coordinate, then tells the program how target pixels map to
 * clip space. A build has to succeed before the other calls mean anything. Uniforms are written to
 * whichever program is current, so use() comes before setTarget(). The shader objects live only
 * during the build; what stays is the program's name and two uniform locations.
 */
#include "engine/gles/GlesProgram.h"

#include <vector>

namespace engine {
namespace {

const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_texMap;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec4 v_texMap;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_texMap = a_texMap;
}
)";

// A backdrop of a phone's size needs more than mediump's texture coordinates where the GPU has them.
const char* const kAlongTrianglesShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The texture coordinate from the pixel's own place, so that a picture cut into any quads samples as its
// whole quad does; that takes highp, without which it is interpolated.
const char* const kAtPixelsShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
varying vec4 v_texMap;
#else
precision mediump float;
varying vec2 v_texCoord;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
void main() {
#ifdef GL_FRAGMENT_PRECISION_HIGH
    vec2 texCoord = v_texMap.xy + v_texMap.zw * gl_FragCoord.xy;
#else
    vec2 texCoord = v_texCoord;
#endif
    gl_FragColor = texture2D(u_texture, texCoord) * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so that data() is a terminated string even when the driver reports
    // no log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    if (shader == 0) {
        error = "cannot make a shader (no GL context?)";
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = "shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

bool GlesProgram::build(TexCoords texCoords, std::string& error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (vertex == 0)
        return false;
    GLuint fragment =
        compile(GL_FRAGMENT_SHADER,
                texCoords == TexCoords::AtPixels ? kAtPixelsShader : kAlongTrianglesShader, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at linking, so they are bound before it. Every program then reads
    // the same vertex layout, and switching programs needs no new attribute pointers.
    glBindAttribLocation(program, Position, "a_position");
    glBindAttribLocation(program, Color, "a_color");
    glBindAttribLocation(program, TexCoord, "a_texCoord");
    glBindAttribLocation(program, TexMap, "a_texMap");
    glLinkProgram(program);
    // This only marks the shaders: GL keeps attached ones until the program itself is deleted, so
    // there is nothing to free later.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "shader program does not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // The members change only after a successful link; a failed build leaves them as they were.
    _program = program;
    _scale = glGetUniformLocation(program, "u_scale");
    _offset = glGetUniformLocation(program, "u_offset");
    // A uniform is set on the current program, hence the use here, which also leaves this program
    // current. The sampler reads texture unit 0, the one the renderer makes active.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return true;
}

void GlesProgram::release() {
    if (_program != 0)
        glDeleteProgram(_program);
    _program = 0;
}

void GlesProgram::use() const {
    glUseProgram(_program);
}

void GlesProgram::setTarget(int width, int height, bool rowsTopDown) const {
    // On a surface 200 pixels high, y = 0 gives 0 · (-2 / 200) + 1 = 1, the top of clip space, and
    // y = 200 gives -1; with `rowsTopDown` they give -1 and 1. Neither size may be zero, as both
    // divide.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // GL's first row is the bottom of clip space: an off-screen picture keeps its top row there.
    if (rowsTopDown) {
        glUniform2f(_scale, 2.0f / w, 2.0f / h);
        glUniform2f(_offset, -1.0f, -1.0f);
    } else {
        glUniform2f(_scale, 2.0f / w, -2.0f / h);
        glUniform2f(_offset, -1.0f, 1.0f);
    }
}

} // namespace engine
