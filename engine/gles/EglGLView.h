#pragma once

#include "engine/gles/EglContext.h"
#include "engine/gles/GlesGLView.h"

namespace engine {

// A GLES view with an EGL context of its own and no display: headless runs, tests and benchmarks.
class EglGLView : public GlesGLView {
  public:
    // Null, with the reason logged, when EGL gives no context.
    static EglGLView* create(const std::string& name, int width, int height);
    ~EglGLView() override;
    // Ends the context, as a phone's host loses its surface, and makes a new one current in its place.
    // The renderer still holds the names of the old one until it is told: getRenderer().contextLost().
    // False, with the reason logged, when no new context could be made.
    bool remakeContext();

  private:
    EglGLView(const std::string& name, std::unique_ptr<EglContext> context);
    std::unique_ptr<EglContext> _context;
};

// Makes EglGLView the view that GLView::create gives.
void useEglGLView(int width, int height);

} // namespace engine
