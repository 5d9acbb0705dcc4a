#pragma once

namespace engine {

// The environment variable that sends the game's sound into a WAV file instead of a sound card.
inline constexpr const char* kSoundCaptureVariable = "VELVIRA_AUDIO_CAPTURE";
// The capture's rate: 800 samples a frame at 60 frames a second.
inline constexpr int kSoundCaptureRate = 48000;

// Installs the OpenAL audio engine as the game's backend. With VELVIRA_AUDIO_CAPTURE naming a file,
// the mix is rendered on the game's clock through OpenAL's loopback device (no sound card) and
// written there as a 16-bit stereo WAV. Otherwise, when `useDevice`, the default sound device plays;
// if there is none the log says so once and the game goes on silent (the recording backend). Without
// either the recording backend is installed.
void installGameSoundOutput(bool useDevice);

} // namespace engine
