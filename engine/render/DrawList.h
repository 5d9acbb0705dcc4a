#pragma once

#include "engine/render/CellQuads.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// What a scene draws in a frame, kept and then drawn into the frame's renderer. Nothing is drawn that
// cannot be seen, as a software rasteriser would fill it for nothing: what is drawn before the last opaque
// picture or colour that covers the whole frame, unclipped, is left out; so is what lies wholly outside
// the frame (or the off-screen picture being drawn) or its clip, and what lies wholly under an upright
// opaque colour or the opaque cells of an upright unfaded picture drawn later. Parts of a picture under
// such covers are told to the renderer with the draw. The renderer is told every picture the frame
// shows before the first draw, so that it can upload them all ahead of it. Off-screen drawing cannot wait for
// the frame's end: once a node starts it, the list hands over what it holds and passes everything on as it
// comes.
class DrawList : public Renderer {
  public:
    // A frame of `frameSize` world units (its lower-left corner at the world origin) for `target`.
    void begin(Renderer& target, const Size& frameSize);
    // Draws what is kept into the target, from the last cover on, and forgets it.
    void end();
    // Draws left out by the last frame.
    std::size_t leftOut() const { return _leftOut; }

    void drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                     const Color4B& tint, bool flipX, bool flipY, BlendMode blend) override;
    void drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) override;
    void beginOffscreen(int width, int height) override;
    void endOffscreen(Image& pixels) override;

  protected:
    void clipChanged() override;

  private:
    enum class Kind { Texture, SolidRect, Clip };
    struct Command {
        Kind kind;
        const Texture2D* texture;
        AffineTransform nodeToWorld;
        Size size;
        Color4B color; // the tint of a texture
        bool flipX;
        bool flipY;
        BlendMode blend;
        bool clipping; // the clip in force from here on (for Clip) or over the draw
        Rect clip;
        Rect box;                // what the draw may reach of the world
        std::size_t laterCovers; // the first of _covers that lie over it
        bool hidden;
        bool offView;
    };
    bool coversTheFrame(const AffineTransform& nodeToWorld, const Size& size) const;
    // The world's box around the node's box, as far as the clip in force lets it through.
    Rect reach(const AffineTransform& nodeToWorld, const Size& size) const;
    void keep(Command command, bool cover);
    void findHidden();
    void addCovers(const Command& command);
    void drawKept();
    void play(const Command& command);
    void passOverKept(const Command& command);
    void popTargetClips();

    Renderer* _target = nullptr;
    Size _frameSize;
    std::vector<Command> _kept;
    std::vector<Size> _views{}; // the frame, then each off-screen picture open
    std::vector<Rect> _covers;  // of the kept draws, from the last one back
    CellQuads _cellQuads;
    std::size_t _firstShown = 0; // the last cover's place in _kept
    bool _passingOn = false;
    std::vector<int> _targetClips{0}; // clips pushed on the target, per off-screen picture open
    std::size_t _leftOut = 0;
};

} // namespace engine
