#include "FrameDriver.h"

#include "engine/director/Director.h"

bool HeadlessFrames::advanceFrame() {
    engine::Director::getInstance().step();
    return true;
}
