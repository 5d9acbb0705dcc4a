#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound, read a piece at a time: 16-bit signed samples, the channels of a frame interleaved.
// Effects are read whole once; music is read as it plays.
class SoundStream {
  public:
    virtual ~SoundStream() = default;

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }

    // Writes up to `frames` frames into `out` (room for frames × channels samples); returns the frames
    // written, fewer only at the end of the sound (0 once it is over).
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;
    // Back to the first frame, for music that loops.
    virtual void rewind() = 0;

  protected:
    SoundStream(int channels, int sampleRate) : _channels(channels), _sampleRate(sampleRate) {}

  private:
    int _channels;
    int _sampleRate;
};

// Every sample from the stream's current frame to its end.
std::vector<std::int16_t> readToEnd(SoundStream& stream);

} // namespace engine
