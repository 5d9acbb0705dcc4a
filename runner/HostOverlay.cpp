#include "HostOverlay.h"

#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

constexpr Color4B kNoticeBox{40, 20, 50, 220};
constexpr Color4B kVideoCover{10, 5, 20, 240};
constexpr Color4B kButton{200, 40, 120, 255};
constexpr float kFadeSeconds = 0.5f;

} // namespace

// A game 768 wide gets a 26-pixel font; at 320 the formula gives 11 and the floor of 14 applies.
HostOverlay::HostOverlay(SDL_Window* window, float gameWidth, float gameHeight, const std::string& fontFile)
    : _window(window), _width(gameWidth), _height(gameHeight) {
    // Text a little larger than the game's own on a big window, never unreadably small.
    const int pixels = std::max(14, static_cast<int>(std::lround(26.0f * gameWidth / 768.0f)));
    // TTF_Init and TTF_Quit stay paired: a font that fails to open quits at once, so the
    // destructor quits only when _font is set. Without a font textSprite() returns null, and
    // callers show their boxes bare.
    if (!fontFile.empty() && TTF_Init() == 0) {
        _font = TTF_OpenFont(fontFile.c_str(), pixels);
        if (!_font) {
            std::fprintf(stderr, "velvira: cannot open the font \"%s\": %s\n", fontFile.c_str(),
                         TTF_GetError());
            TTF_Quit();
        }
    }
    _root = Node::create();
    _root->setContentSize({gameWidth, gameHeight});
    Director::getInstance().setOverlay(_root);
}

HostOverlay::~HostOverlay() {
    // Another overlay may have been set since; only our own is taken down.
    if (Director::getInstance().getOverlay() == _root)
        Director::getInstance().setOverlay(nullptr);
    if (_font) {
        TTF_CloseFont(_font);
        TTF_Quit();
    }
}

Sprite* HostOverlay::textSprite(const std::string& text, int pixels) {
    if (!_font || text.empty())
        return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, text.c_str(), {255, 255, 255, 255});
    if (!rendered)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return nullptr;
    // Copied row by row because a surface's pitch may be larger than width × 4, while the image is
    // given tightly packed rows.
    std::vector<std::uint8_t> pixelsOut(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixelsOut[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    Image image;
    const bool made = image.initWithRawData(pixelsOut.data(), rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    if (!made)
        return nullptr;
    auto* texture = new Texture2D();
    Sprite* sprite = texture->initWithImage(&image) ? Sprite::createWithTexture(texture) : nullptr;
    // Released only after createWithTexture, so the texture is alive while the sprite is made;
    // this also frees our reference when no sprite came of it.
    texture->release();
    if (sprite) {
        // The font is opened at one size; other sizes are that text scaled.
        const float scale = static_cast<float>(pixels) / static_cast<float>(TTF_FontHeight(_font));
        // Shrinks text that would not leave 20 units free on each side, and never enlarges it: in
        // a game 768 wide, text 1000 wide gets 728 / 1000 = 0.728.
        const float fit = std::min(1.0f, (_width - 40) / (sprite->getContentSize().width * scale));
        sprite->setScale(scale * fit);
    }
    return sprite;
}

void HostOverlay::notify(const std::string&, const std::string& text) {
    // The console keeps the whole text, a photo's full path among it.
    std::fprintf(stderr, "velvira: %s\n", text.c_str());
    // A new notice replaces the one still showing, and the time starts over.
    if (_notice)
        _notice->removeFromParent();
    Sprite* label = textSprite(text, _font ? TTF_FontHeight(_font) : 0);
    // Without a label the box is half the game's width plus 40, and 48 high.
    const float textWidth = label ? label->getContentSize().width * label->getScaleX() : _width * 0.5f;
    const float textHeight = label ? label->getContentSize().height * label->getScaleY() : 24;
    const float boxWidth = std::min(_width - 20, textWidth + 40);
    const float boxHeight = textHeight + 24;
    LayerColor* box = LayerColor::create(kNoticeBox, boxWidth, boxHeight);
    box->setPosition((_width - boxWidth) * 0.5f, _height * 0.2f);
    if (label) {
        label->setPosition(boxWidth * 0.5f, boxHeight * 0.5f);
        box->addChild(label);
    }
    _root->addChild(box);
    _notice = box;
    _noticeLeft = kNoticeSeconds;
}

void HostOverlay::askToQuit(std::function<void()> quit) {
    // While a question is open a second one is ignored, and the first callback stays in force.
    if (_question)
        return;
    _quit = std::move(quit);
    _question = LayerColor::create(kVideoCover, _width, _height);
    _question->setOpacity(200);
    if (Sprite* text = textSprite("Do you want to quit the game?", _font ? TTF_FontHeight(_font) : 0)) {
        text->setPosition(_width * 0.5f, _height * 0.56f);
        _question->addChild(text);
    }
    const float width = _width * 0.36f;
    const float height = _height * 0.07f;
    // The same rectangles place the plates and are tested in takeClick(), so what is drawn and
    // what is clickable agree. At a width of 768, "Keep playing" spans 76.8 to 353.28 and "Quit"
    // 414.72 to 691.2.
    _keepPlaying = {_width * 0.1f, _height * 0.42f, width, height};
    _quitButton = {_width * 0.9f - width, _height * 0.42f, width, height};
    _question->addChild(button("Keep playing", _keepPlaying));
    _question->addChild(button("Quit", _quitButton));
    _root->addChild(_question);
}

Node* HostOverlay::button(const std::string& text, const Rect& box) {
    LayerColor* plate = LayerColor::create(kButton, box.size.width, box.size.height);
    plate->setPosition(box.origin);
    if (Sprite* label = textSprite(text, _font ? TTF_FontHeight(_font) : 0)) {
        label->setPosition(box.size.width * 0.5f, box.size.height * 0.5f);
        plate->addChild(label);
    }
    return plate;
}

// Needs an open question. It also drops _quit, so a caller that still wants to run it must copy it
// first.
void HostOverlay::endQuestion() {
    _question->removeFromParent();
    _question = nullptr;
    _quit = nullptr;
}

bool HostOverlay::takeBackKey() {
    if (!_question)
        return false;
    endQuestion();
    return true;
}

void HostOverlay::showRewardVideo(std::function<void()> watched) {
    if (_video) {
        // One video at a time; the game asking again while it plays gets it reported once.
        return;
    }
    _watched = std::move(watched);
    _video = LayerColor::create(kVideoCover, _width, _height);
    if (Sprite* title = textSprite("Reward video", _font ? TTF_FontHeight(_font) * 2 : 0)) {
        title->setPosition(_width * 0.5f, _height * 0.55f);
        _video->addChild(title);
    }
    _root->addChild(_video);
    _videoLeft = kVideoSeconds;
    // No countdown has the value -1, so the call below is sure to draw the first text.
    _countdownShown = -1;
    showVideoCountdown();
}

void HostOverlay::showVideoCountdown() {
    // Rounded up, so 3.98 s left still reads 4 and the text is rendered anew only when the whole
    // second changes.
    const int seconds = static_cast<int>(std::ceil(_videoLeft));
    if (seconds == _countdownShown)
        return;
    _countdownShown = seconds;
    if (_countdown)
        _countdown->removeFromParent();
    _countdown = textSprite("ends in " + std::to_string(seconds) + " s  -  click to skip",
                            _font ? TTF_FontHeight(_font) : 0);
    if (_countdown) {
        _countdown->setPosition(_width * 0.5f, _height * 0.45f);
        _video->addChild(_countdown);
    }
}

void HostOverlay::endVideo() {
    _video->removeFromParent();
    _video = nullptr;
    // The countdown is a child of the video node and went with it; only the pointer is left to
    // clear.
    _countdown = nullptr;
    _videoLeft = 0;
    std::function<void()> watched;
    // The callback is moved out and all state cleared before it runs, so it may call
    // showRewardVideo() again without its new video or callback being wiped here.
    watched.swap(_watched);
    if (watched)
        watched();
}

bool HostOverlay::takeClick(const Vec2& gamePoint) {
    if (_question) {
        // Copied because endQuestion() clears _quit. The question is already gone when the copy
        // runs. A click beside both buttons changes nothing but is still taken.
        std::function<void()> quit = _quit;
        const bool quits = _quitButton.containsPoint(gamePoint);
        if (quits || _keepPlaying.containsPoint(gamePoint))
            endQuestion();
        if (quits && quit)
            quit();
        return true;
    }
    if (!_video)
        return false;
    // Skipping goes the same way as running out, so a skipped video is reported as watched too.
    endVideo();
    return true;
}

void HostOverlay::stepFrame(float seconds) {
    if (_notice) {
        _noticeLeft -= seconds;
        if (_noticeLeft <= 0) {
            _notice->removeFromParent();
            _notice = nullptr;
        } else if (_noticeLeft < kFadeSeconds) {
            // With 0.25 s left this is 0.5: the box goes to 110 of its 220, the label to 127 of
            // 255. They are set apart because they start from different opacities.
            const float left = _noticeLeft / kFadeSeconds;
            _notice->setOpacity(static_cast<std::uint8_t>(kNoticeBox.a * left));
            for (Node* label : _notice->getChildren())
                label->setOpacity(static_cast<std::uint8_t>(255.0f * left));
        }
    }
    // The video keeps counting down even while the quit question is open.
    if (_video) {
        _videoLeft -= seconds;
        if (_videoLeft <= 0)
            endVideo();
        else
            showVideoCountdown();
    }
}
