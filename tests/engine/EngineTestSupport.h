#pragma once

// Shared helpers for the engine and game tests: a fixture that gives every test a fresh engine, a
// renderer that records what is drawn, a view around it, probe nodes that record their lifecycle,
// and frame stepping.

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/host/NativeBridge.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace enginetest {

// Puts the engine back to how a run starts: no scene, no view, a 768 x 1024 window, 1/60 s frames,
// an empty log (not echoed), the default random seed and a host without methods.
void resetEngine();

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }

    engine::Director& director() { return engine::Director::getInstance(); }
    // Runs n whole frames.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance().step();
    }
    // Makes `scene` the running scene (it takes effect on the next frame, which this runs).
    engine::Scene* runScene(engine::Scene* scene) {
        engine::Director::getInstance().runWithScene(scene);
        engine::Director::getInstance().step();
        return scene;
    }
    engine::Scene* runNewScene() { return runScene(engine::Scene::create()); }
};

// One thing a renderer was asked to draw.
struct DrawCall {
    std::string what; // "texture" or "rect"
    engine::AffineTransform transform;
    engine::Size size;
    engine::Color4B color;
};

class RecordingRenderer : public engine::Renderer {
  public:
    void drawTexture(const engine::Texture2D&, const engine::AffineTransform& t, const engine::Size& size,
                     const engine::Color4B& tint, bool, bool, engine::BlendMode) override {
        calls.push_back({"texture", t, size, tint});
    }
    void drawSolidRect(const engine::AffineTransform& t, const engine::Size& size,
                       const engine::Color4B& color) override {
        calls.push_back({"rect", t, size, color});
    }
    std::vector<DrawCall> calls;
};

// A view whose renderer records; counts its frames.
class RecordingView : public engine::GLView {
  public:
    static RecordingView* create(const engine::Size& size) {
        auto* view = new RecordingView();
        view->_size = size;
        view->_viewName = "recording";
        view->autorelease();
        return view;
    }
    engine::Size getFrameSize() const override { return _size; }
    engine::Renderer& getRenderer() override { return renderer; }
    void beginFrame() override {
        ++frames;
        renderer.calls.clear();
    }
    RecordingRenderer renderer;
    int frames = 0;

  private:
    engine::Size _size;
};

// A shared, ordered record of what happened, for checking the order of lifecycle events.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A node that writes its draws, entries, exits, clean-ups and destruction into the journal and
// records its draws into a list it is given.
class ProbeNode : public engine::Node {
  public:
    static ProbeNode* create(const std::string& name, std::vector<std::string>* draws = nullptr) {
        auto* node = new ProbeNode();
        node->init();
        node->setName(name);
        node->_draws = draws;
        node->autorelease();
        return node;
    }
    ~ProbeNode() override { journal().push_back("delete " + _name); }
    void onEnter() override {
        journal().push_back("enter " + _name);
        Node::onEnter();
    }
    void onExit() override {
        journal().push_back("exit " + _name);
        Node::onExit();
    }
    void cleanup() override {
        journal().push_back("cleanup " + _name);
        Node::cleanup();
    }
    void draw(engine::Renderer&, const engine::AffineTransform&) override {
        if (_draws)
            _draws->push_back(_name);
    }

  private:
    std::vector<std::string>* _draws = nullptr;
};

// A scene that writes its lifecycle into the journal.
class ProbeScene : public engine::Scene {
  public:
    static ProbeScene* create(const std::string& name) {
        auto* scene = new ProbeScene();
        scene->init();
        scene->setName(name);
        scene->autorelease();
        return scene;
    }
    ~ProbeScene() override { journal().push_back("delete " + _name); }
    void onEnter() override {
        journal().push_back("enter " + _name);
        Scene::onEnter();
    }
    void onExit() override {
        journal().push_back("exit " + _name);
        Scene::onExit();
    }
    void cleanup() override {
        journal().push_back("cleanup " + _name);
        Scene::cleanup();
    }
};

// The number of frames at 1/60 s after which `seconds` have passed (the first frame whose end
// time reaches it). The tolerance absorbs the rounding of decimal durations to float.
inline int framesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-4));
}

// Approximate comparison of points.
inline ::testing::AssertionResult near(const engine::Vec2& actual, const engine::Vec2& expected,
                                       float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

} // namespace enginetest
