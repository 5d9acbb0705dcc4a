#pragma once

#include "toolkit/GameMediator.h"

#include <string>

namespace engine {
class Sprite;
class Touch;
} // namespace engine

// One entry of a list: a small layer showing a copy of the item's picture (tag 111), maybe a plate under
// it and an overlay (tag 121) or a reward badge (tag 1221). It hears no touches of its own: the list
// hands them on.
class ListIconMediator : public GameMediator {
  public:
    static constexpr int kPictureTag = 111;
    static constexpr int kOverlayTag = 121;
    static constexpr int kBadgeTag = 1221;
    static constexpr const char* kBadgePicture = "getfree.png";

    const char* getClassName() const override { return "ListIconMediator"; }

    virtual void onBeginTouch(engine::Touch* touch);
    virtual void onMoveTouch(engine::Touch* touch);
    virtual void onEndTouch(engine::Touch* touch);
    virtual void onClick();
    virtual const std::string& getFileName() const { return _fileName; }
    virtual void setFileName(std::string fileName) { _fileName = std::move(fileName); }

    // Lays the icon out around a copy of `sprite`; each call adds one more copy. Empty texts add nothing.
    // The overlay "getfree.png" is the reward badge, kept in the game data's list of shown overlays.
    void addFileName(engine::Sprite* sprite, const char* overlay, const char* top, const char* bottom);

    // Only the node's own: no listeners.
    void onEnter() override;
    void onExit() override;

  public:
    ListIconMediator() = default;

  protected:
    std::string _fileName;
};
