/*
 * Writes a stereo mix piece by piece and reads it back through the decoder while the writer is
 * still open, so the sizes in the header must be right after each append, not just at the end. A
 * path that cannot be opened must leave a writer that says so and still accepts samples.
 */
#include "engine/audio/WavWriter.h"
#include "engine/audio/WavDecoder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::vector<std::int16_t> readBack(const std::string& path, int& rate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto stream = engine::openWav(std::move(bytes), error);
    EXPECT_NE(stream, nullptr) << error;
    if (!stream)
        return {};
    EXPECT_EQ(stream->channels(), 2);
    rate = stream->sampleRate();
    return engine::readToEnd(*stream);
}

TEST(WavWriter, IsAWholeFileAfterEveryPieceWithItsSamplesClipped) {
    velvira_test::TempFolder folder("wav-writer");
    const std::string path = folder.file("mix.wav");
    engine::WavWriter writer(path, 48000);
    ASSERT_TRUE(writer.isOpen());
    const float first[] = {0.0f, 0.5f, -0.5f, 1.0f};
    writer.append(first, 2);
    int rate = 0;
    // Two frames are four samples. Full scale is 32767, and 0.5 * 32767 = 16383.5 is rounded away
    // from zero to 16384.
    EXPECT_EQ(readBack(path, rate), (std::vector<std::int16_t>{0, 16384, -16384, 32767}));
    EXPECT_EQ(rate, 48000);
    const float second[] = {1.5f, -3.0f};
    writer.append(second, 1);
    // The new frame follows the old ones; -3 is clipped to -1 and so gives -32767, not -32768.
    EXPECT_EQ(readBack(path, rate), (std::vector<std::int16_t>{0, 16384, -16384, 32767, 32767, -32767}));
}

TEST(WavWriter, SaysWhenItCannotWrite) {
    velvira_test::TempFolder folder("wav-writer");
    engine::WavWriter writer(folder.file("no/such/folder/mix.wav"), 48000);
    EXPECT_FALSE(writer.isOpen());
    const float samples[] = {0.1f, 0.2f};
    writer.append(samples, 1); // nothing happens
}

} // namespace
