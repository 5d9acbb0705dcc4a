#pragma once

#include "toolkit/PagedRoomMediator.h"

#include <string>

namespace engine {
class Event;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

// Which blinking outline on the girl's face shows where a patch sticks.
enum xuxianKinds {
    XUXIAN_NOSE_STRIP = 0,
    XUXIAN_EYELID_STICKER = 1,
};

// The skin-care room: a strip of five pages of tools under the girl. Tools are lifted by holding or
// flicking them up and work on her face where their working end is.
class ButtonMediator : public PagedRoomMediator {
  public:
    static ButtonMediator* create();
    ButtonMediator() : PagedRoomMediator(5, MenuWhileTouchesOff::Refused) {}
    ~ButtonMediator() override;
    const char* getClassName() const override { return "ButtonMediator"; }

    void onEnter() override;
    void onExit() override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    // Set-up and pages.
    void onRun();
    void onInitPage();
    void decodePage(bool movedRight) override;
    void initParticleEffect();
    void clearMianMo();
    void refreshClear();
    void setZhiArrowPosition();

    // Touch handling.
    int decodeGameEffect(engine::Touch* touch);
    void touchEnd(engine::Touch* touch) override;
    int touchEndFunc(engine::Touch* touch, const std::string& name, int index);
    void onClickToJump(engine::Node* node);
    void onClickToJumpCallBack(engine::Node* node);

    // Brushes, sprays and wipes.
    void toolsFuncMianmo(engine::Touch* touch);
    void toolsFuncMianmo1(engine::Touch* touch);
    void toolsFuncMianmopentou(engine::Touch* touch);
    void toolsFuncYanbujinghua(engine::Touch* touch);
    void toolsFuncRunchungao(engine::Touch* touch);
    void toolsFuncRunfulu(engine::Touch* touch);
    void toolsFuncQuebanFenpu(engine::Touch* touch);
    void toolsFuncFendi(engine::Touch* touch);
    void toolsFuncZhenglianqi(engine::Touch* touch);
    void toolsFuncZhi(engine::Touch* touch);
    void toolsFuncEarMianbang(engine::Touch* touch);

    // Patches, stickers, spots and brows.
    void toolsFuncYanmo(engine::Touch* touch, bool isEyeMask);
    void checkLemonVisible() override;
    void checkYanmoVisible();
    void toolsFuncBitie(engine::Touch* touch);
    void toolsFuncShuangyanpi(engine::Touch* touch);
    void setBiziXuyingVisiable(xuxianKinds kind, bool visible);
    void setNodeOpcacity(engine::Node* node, std::uint8_t opacity);
    void yanyingZhengyan(int index);
    void toolsFuncAcne(engine::Touch* touch, bool isNeedle);
    void decodeZaMei(const engine::Vec2& point, engine::Node* tool);
    void toolsFuncNiezi(engine::Touch* touch);
    // The razor plucks like the tweezers, at its blade.
    void toolsFuncXiumeidao(engine::Touch* touch);

    // The page strip of the room on stage.
    static engine::Node* _node;

    bool _isEyelidStickerOn = false;
    bool _isMascaraPending = false;
    bool _isEyelinerPending = false;
    int _eyeShadowIndex = -1;
    engine::ParticleSystem* _sprayParticle = nullptr;
    engine::ParticleSystem* _powderParticle = nullptr;
    engine::ParticleSystem* _steamParticle = nullptr;
    bool _isSprayOn = false;
    bool _isPowderOn = false;
    bool _isSteamOn = false;
    engine::Node* _bottomNode = nullptr;
    bool _isRefresh = false;

  private:
    // The touch's way down through the room (PagedRoomMediator::onTouchBegan).
    engine::Node* pageStrip() const override;
    engine::Node* pagesFrame() const override;
    bool isTappedOnly(const std::string& name) const override;
    bool touchOwnTool(engine::Node* tool) override;
    // Lifts the click target; the eye essence, the lip balm and the sponge start their own strokes.
    void pickUpClickTarget(engine::Touch* touch) override;
    // The eye essence, the lip balm and the sponge register their own strokes when lifted.
    void startOwnStroke(engine::Touch* touch);
    void stopParticle(engine::ParticleSystem* particle);
};
