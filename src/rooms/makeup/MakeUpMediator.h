#pragma once

#include "toolkit/PagedRoomMediator.h"
#include "toolkit/SidePanel.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The makeup room: a strip of eleven pages of makeup tools under the girl and a side panel at the
// right edge that slides in with a list of hair styles, earrings or necklaces. Brushes and pencils are
// lifted by holding or flicking them and paint the girl's face layers at their tips.
class MakeUpMediator : public PagedRoomMediator {
  public:
    static MakeUpMediator* create();
    MakeUpMediator() : PagedRoomMediator(11, MenuWhileTouchesOff::Offered) {}
    ~MakeUpMediator() override;
    const char* getClassName() const override { return "MakeUpMediator"; }

    void onEnter() override;
    void onExit() override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    // Set-up, pages and the side panel.
    void onRun();
    void onInitPage();
    void decodePage(bool movedRight) override;
    void jiaziMoveIn();
    bool jiaziMoveOut(engine::Touch* touch);
    void decodePrintScreenFace();

    // Touch handling.
    bool moveJudge(engine::Touch* touch) const;
    void decodeGameEffect(engine::Touch* touch);
    void touchEnd(engine::Touch* touch) override;
    int touchEndFunc(engine::Touch* touch, const std::string& name, int index);
    void onClickToJump(engine::Node* node);
    void onClickToJumpCallBack(engine::Node* node);

    // Painting tools and the resets.
    void toolsFuncYanxian(engine::Touch* touch);
    void toolsFuncYanmei(engine::Touch* touch);
    void toolsFuncJiemao(engine::Touch* touch);
    void toolsFuncYanying(engine::Touch* touch);
    void toolsFuncSaihong(engine::Touch* touch);
    void toolsFuncChuncai(engine::Touch* touch);
    void refresh();
    void clearSaihong();
    void clearEye();
    void cleaMouth();

    // Lists, jewellery and reward locks.
    void initListContent(int kind);
    // The icons of the side panel's list of that kind, in list order.
    static std::vector<std::string> listPictures(int kind);
    void onListClick(engine::Sprite* sprite, int position);
    void dressUp(const char* name, const char* format, int number, bool withSound);
    void addJewel();
    void initRewardNode();
    static void addRewardIcon();
    static void listRewardIconRefresh();

    // The page strip of the room on stage.
    static engine::Node* _node;
    // The makeup room on stage, or null.
    static MakeUpMediator* makeupMediatorInstance;

    std::vector<int> _necklaceRewardIndex;
    std::vector<int> _hairRewardIndex;
    engine::Node* _bottomNode = nullptr;
    bool _isSlideWaiting = false;
    bool _isPageChanged = false;
    bool _isRefresh = false;
    int _eyelinerIndex = 0;

  protected:
    int eyelinerIndex() const override { return _eyelinerIndex; }

  private:
    // The touch's way down through the room (PagedRoomMediator::onTouchBegan).
    engine::Node* pageStrip() const override;
    engine::Node* pagesFrame() const override;
    bool touchAbovePages(engine::Touch* touch) override;
    bool isTappedOnly(const std::string& name) const override;
    bool touchOwnTool(engine::Node* tool) override;
    // A face layer of the girl, found as the painting handlers and the resets find it.
    engine::Sprite* faceLayer(const char* name) const;
    // Feeds one brush point, `dx` left of and `dy` above the finger in the copy's scale, to the stroke.
    void paintAt(engine::Touch* touch, const char* layer, float dx, float dy);
    void resetLayer(const char* layer, const char* blank);
    // Makes the applicator `prefix` + number on the box's page hop.
    void hopApplicator(engine::Node* box, const std::string& applicator);
    // The release of a reward-locked tool: unlocks it and asks for a video; false when the tool
    // carries no badge after all.
    bool unlockRewardTool(engine::Node* tool);

    // The side panel at the right with its list area.
    SidePanel _sidePanel;
};
