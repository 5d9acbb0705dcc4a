#pragma once

namespace engine {
class GLView;
}

// The phone's view: the GLES renderer drawing each frame straight into the surface of the GL context the
// host made current on its rendering thread. Without a current context (a host that draws nothing) the
// frames are drawn into no pixels.
void usePhoneView(int width, int height);
