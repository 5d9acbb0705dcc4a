#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/image/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/scheduler/Scheduler.h"

#include <cstdint>
#include <memory>

namespace engine {

class GLView;
class Renderer;
class Scene;

// Runs the frames. A frame: the pending scene change, queued input, the host call-backs handed over
// from other threads (MainThreadQueue), the scheduler (timers, then actions) with dt = the frame
// interval, the audio engine's update, the release pool, then the running scene is drawn.
class Director {
  public:
    static Director& getInstance();

    Scheduler& getScheduler() { return *_scheduler; }
    ActionManager& getActionManager() { return *_actionManager; }
    EventDispatcher& getEventDispatcher() { return *_eventDispatcher; }
    TextureCache& getTextureCache() { return *_textureCache; }

    GLView* getOpenGLView() const { return _glView; }
    // Takes the window size from the view.
    void setOpenGLView(GLView* view);
    Size getWinSize() const { return _winSize; }
    Size getVisibleSize() const { return _winSize; }
    void setWinSize(const Size& size) { _winSize = size; }

    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }

    // Both take effect at the start of the next frame; until then the old scene is the running one.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    // A node drawn over every scene, outside it (the desktop host's notices): scenes, touches and dumps
    // never see it. Retained; null takes it away.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return _overlay; }
    Scene* getNextScene() const { return _nextScene; }
    bool isInTransition() const;

    // One frame. While the frame loop is stopped it only runs the host call-backs handed over.
    void step();
    // Draws the running scene with the view's renderer, now.
    void drawScene();
    // Off: frames advance without drawing (a headless run draws only when it takes a picture).
    void setDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
    bool drawsEveryFrame() const { return _drawsEveryFrame; }
    double getTotalTime() const { return _totalTime; }
    std::uint64_t getFrameCount() const { return _frames; }

    // Ends the running scene and frees everything the engine holds: for the end of a run and between tests.
    void reset();

  private:
    Director();
    void applyNextScene();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<TextureCache> _textureCache;
    DrawList _drawList; // of the frame being drawn, kept for its buffers
    GLView* _glView = nullptr;
    Size _winSize{768, 1024};
    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    bool _drawsEveryFrame = true;
    Scene* _runningScene = nullptr;
    Node* _overlay = nullptr;
    Scene* _nextScene = nullptr;
    double _totalTime = 0;
    std::uint64_t _frames = 0;
};

} // namespace engine
