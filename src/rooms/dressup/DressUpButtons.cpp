// The category buttons down the left edge and their pressed looks.
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "toolkit/RoomList.h"

#include <cctype>

using namespace engine;

// The picture number comes from a child's place in the panel, so child 0 gets button1_dress.png. A
// child that is no Sprite is skipped but still uses up its number.
void DressUpMediator::refreshButton() {
    if (!_leftPanel)
        return;
    const std::vector<Node*>& buttons = _leftPanel->getChildren();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (Sprite* button = nodeCast<Sprite>(buttons[i]))
            button->setTexture(formatString("button%d_dress.png", static_cast<int>(i) + 1));
}

void DressUpMediator::touchDownButton(Node* button) {
    // Resetting the whole column first leaves at most one button looking pressed.
    refreshButton();
    Sprite* pressed = nodeCast<Sprite>(button);
    const std::string& name = button ? button->getName() : std::string();
    // sizeof counts the terminating zero, so this is 6, the index just after "button":
    // "button3_dress" yields '3' and then _button3_dress.png.
    constexpr std::size_t digit = sizeof("button") - 1;
    if (!pressed || name.size() <= digit || !std::isdigit(static_cast<unsigned char>(name[digit])))
        return;
    pressed->setTexture(DressUpKinds::pressedButtonPicture(name[digit] - '0'));
}

Node* DressUpMediator::buttonAt(const Vec2& point, int& kind) const {
    return RoomList::buttonAt(_leftPanel, point, DressUpKinds::kindOfButton, kind);
}
