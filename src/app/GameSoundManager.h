#pragma once

#include <string>
#include <vector>

// One looping effect now playing: its file name and the id the audio engine gave it.
struct LOOP_EFFECT {
    std::string name; // a copy, so the caller's string may go away
    unsigned int soundId = 0;
};

// The game's one way to the audio engine. Adds a pause flag that silences every new sound, and the list
// of looping effects now playing, so that one is never started twice and can be stopped by file name.
class GameSoundManager {
  public:
    static GameSoundManager* getInstance();

    virtual bool getIsPauseSound() const { return _isPauseSound; }
    virtual void setIsPauseSound(bool paused) { _isPauseSound = paused; }

    void playBgSound(const char* file);
    void playEffect(const char* file);
    // Ignored while a listed effect has the same name.
    void playLoopEffect(const char* file, bool loop);
    void stopLoopEffect(const char* file);
    // Stops the listed effects and empties the list; other effects keep playing.
    void stopAllEffect();
    // Empties the list without stopping anything.
    void forgetLoopEffects() { _loopEffects.clear(); }
    // Stops every effect the audio engine plays; the list stays as it is.
    void stopAllAllEffect();
    void pauseSound();
    void resumeSound();
    void DidEnterBackground();
    void WillEnterForeground();

    // In start order.
    const std::vector<LOOP_EFFECT>& getLoopEffects() const { return _loopEffects; }

  protected:
    GameSoundManager() = default;
    // Never destroyed: it lives as long as the process.
    ~GameSoundManager() = default;

    std::vector<LOOP_EFFECT> _loopEffects;
    bool _isPauseSound = false;
};
