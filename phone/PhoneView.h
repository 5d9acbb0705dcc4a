#pragma once

// Makes GLView::create give the phone's view, of the director's window size: the GLES renderer drawing
// each frame straight into the surface of the GL context the host made current on its rendering thread.
// Without a current context (a host that draws nothing) the frames are drawn into no pixels.
void usePhoneView();
