/*
 * Steps the game one frame per call until a stop signal arrives.
 */
#include "FrameDriver.h"

#include "GameInput.h"
#include "StopSignals.h"

bool HeadlessFrames::advanceFrame() {
    if (stopSignal() != 0)
        return false;
    _input.stepFrame();
    return true;
}
