#pragma once

#include "engine/scene/Layer.h"

// The common base of every screen part that owns a layout, receives touches and keys and drives
// the layout's nodes.
class GameMediator : public engine::Layer {
  public:
    ~GameMediator() override;
    const char* getClassName() const override { return "GameMediator"; }

    virtual engine::Node* getReaderNode() const { return _readerNode; }
    virtual void setReaderNode(engine::Node* node) { _readerNode = node; }
    virtual engine::Node* getCallBackNode() const { return _callBackNode; }
    virtual void setCallBackNode(engine::Node* node) { _callBackNode = node; }
    virtual engine::Node* getClickNode() const { return _clickNode; }
    virtual void setClickNode(engine::Node* node) { _clickNode = node; }

    // Registers a swallowing single-touch listener and a keyboard listener for this layer, then enters.
    void onEnter() override;
    void onExit() override;

  public:
    GameMediator() = default;

  protected:
    engine::Node* _readerNode = nullptr;
    engine::Node* _callBackNode = nullptr;
    engine::Node* _clickNode = nullptr;
};
