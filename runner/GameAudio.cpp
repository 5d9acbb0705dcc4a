#include "GameAudio.h"

#include "engine/audio/RecordingAudioEngine.h"

#include <cstdio>

void installGameAudio(bool headless) {
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    if (!headless)
        std::fputs("velvira: no sound backend in this build: the game is silent\n", stderr);
}
