/*
 * Collects the rest of a stream into one buffer, growing it 4096 frames at a time because a stream
 * does not tell its length.
 */
#include "engine/audio/SoundStream.h"

namespace engine {

std::vector<std::int16_t> readToEnd(SoundStream& stream) {
    constexpr std::size_t kPieceFrames = 4096;
    const auto channels = static_cast<std::size_t>(stream.channels());
    std::vector<std::int16_t> samples;
    for (;;) {
        const std::size_t had = samples.size();
        samples.resize(had + kPieceFrames * channels);
        const std::size_t frames = stream.read(samples.data() + had, kPieceFrames);
        // Cuts off the unwritten tail: a stereo read of 1000 frames keeps 2000 of the 8192 new
        // samples.
        samples.resize(had + frames * channels);
        if (frames == 0)
            return samples;
    }
}

} // namespace engine
