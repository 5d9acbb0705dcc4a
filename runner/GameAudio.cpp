/*
 * The recording engine serves both headless runs and a window whose sound device does not open;
 * the early return keeps an opened SDL engine from being replaced.
 */
#include "GameAudio.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/sdl/SdlAudioEngine.h"

#include <cstdio>
#include <string>

void installGameAudio(bool headless) {
    if (!headless) {
        std::string whyNot;
        if (auto sdl = engine::SdlAudioEngine::open(whyNot)) {
            engine::AudioEngine::setInstance(std::move(sdl));
            return;
        }
        std::fprintf(stderr, "velvira: no sound device (%s): the game is silent\n", whyNot.c_str());
    }
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
}
