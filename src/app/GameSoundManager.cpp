/*
 * Forwards music and effects to the audio engine unless the pause flag is set, and remembers the
 * effects started by playLoopEffect() with their ids. That list lets stopLoopEffect() find a sound
 * by its file name; effects started by playEffect() are not in it. Requests made while paused are
 * dropped, not queued, so resuming brings back the paused music and nothing that was asked for
 * meanwhile.
 */
#include "app/GameSoundManager.h"

#include "app/GameStatics.h"
#include "engine/audio/AudioEngine.h"

#include <algorithm>

using engine::AudioEngine;

namespace {

// Compares the text, not the pointers, so two copies of a name match. The file must not be null;
// the callers test that first.
std::vector<LOOP_EFFECT>::iterator findLoop(std::vector<LOOP_EFFECT>& list, const char* file) {
    return std::find_if(list.begin(), list.end(), [file](const LOOP_EFFECT& e) { return e.name == file; });
}

} // namespace

GameSoundManager* GameSoundManager::getInstance() {
    static GameSoundManager* instance = new GameSoundManager();
    return instance;
}

void GameSoundManager::playBgSound(const char* file) {
    if (getIsPauseSound() || !file)
        return;
    AudioEngine::getInstance().playBackgroundMusic(file, true);
}

void GameSoundManager::playEffect(const char* file) {
    if (getIsPauseSound() || !file)
        return;
    AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void GameSoundManager::playLoopEffect(const char* file, bool loop) {
    if (getIsPauseSound() || !file || findLoop(_loopEffects, file) != _loopEffects.end())
        return;
    unsigned int id = AudioEngine::getInstance().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
    _loopEffects.push_back({file, id});
}

void GameSoundManager::stopLoopEffect(const char* file) {
    if (!file)
        return;
    auto it = findLoop(_loopEffects, file);
    if (it == _loopEffects.end())
        return;
    AudioEngine::getInstance().stopEffect(it->soundId);
    // Erased last, because the id is read through the same iterator.
    _loopEffects.erase(it);
}

// The looping effects are forgotten, not stopped: the audio engine of the next run starts silent.
static const GameStatics::Join joinSound([] {
    GameSoundManager* sound = GameSoundManager::getInstance();
    sound->forgetLoopEffects();
    sound->setIsPauseSound(false);
});

void GameSoundManager::stopAllEffect() {
    for (const LOOP_EFFECT& effect : _loopEffects)
        AudioEngine::getInstance().stopEffect(effect.soundId);
    _loopEffects.clear();
}

void GameSoundManager::stopAllAllEffect() {
    AudioEngine::getInstance().stopAllEffects();
}

void GameSoundManager::pauseSound() {
    // The flag only blocks new sounds: effects already playing go on, and the music needs its own
    // pause below.
    setIsPauseSound(true);
    AudioEngine::getInstance().pauseBackgroundMusic();
}

void GameSoundManager::resumeSound() {
    setIsPauseSound(false);
    AudioEngine::getInstance().resumeBackgroundMusic();
}

void GameSoundManager::DidEnterBackground() {
    AudioEngine::getInstance().pauseBackgroundMusic();
    AudioEngine::getInstance().pauseAllEffects();
}

void GameSoundManager::WillEnterForeground() {
    // Returning to the game must not restart the music while the pause flag is set.
    if (!getIsPauseSound())
        AudioEngine::getInstance().resumeBackgroundMusic();
}
