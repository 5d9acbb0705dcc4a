#include "engine/openal/Mp3Decoder.h"

#include <mpg123.h>

namespace engine {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// A decoder fed the whole file, giving 16-bit samples at the file's own rate and channels.
Handle newDecoder(std::string& error) {
    static const bool initialised = mpg123_init() == MPG123_OK;
    int status = MPG123_OK;
    Handle handle(initialised ? mpg123_new(nullptr, &status) : nullptr);
    if (!handle) {
        error = std::string("no MPEG decoder: ") + mpg123_plain_strerror(status);
        return nullptr;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return handle;
}

class Mp3Stream : public SoundStream {
  public:
    Mp3Stream(Handle handle, std::vector<std::uint8_t> bytes, int channels, int rate)
        : SoundStream(channels, rate), _handle(std::move(handle)), _bytes(std::move(bytes)) {}

    std::size_t read(std::int16_t* out, std::size_t frames) override {
        const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels());
        auto* at = reinterpret_cast<unsigned char*>(out);
        std::size_t want = frames * frameBytes;
        std::size_t got = 0;
        while (!_over && got < want) {
            std::size_t done = 0;
            const int status = mpg123_read(_handle.get(), at + got, want - got, &done);
            got += done;
            // The whole file was fed: needing more is its end, as is a damaged frame.
            if (status != MPG123_NEW_FORMAT && (status != MPG123_OK || done == 0))
                _over = true;
        }
        return got / frameBytes;
    }

    void rewind() override {
        std::string ignored;
        _over = !feed(_handle.get(), _bytes, ignored);
    }

    // Opens the feed and gives it the whole file; false when it does not take it.
    static bool feed(mpg123_handle* handle, const std::vector<std::uint8_t>& bytes, std::string& error) {
        mpg123_close(handle);
        if (mpg123_open_feed(handle) != MPG123_OK ||
            mpg123_feed(handle, bytes.data(), bytes.size()) != MPG123_OK) {
            error = mpg123_strerror(handle);
            return false;
        }
        return true;
    }

  private:
    Handle _handle;
    std::vector<std::uint8_t> _bytes;
    bool _over = false;
};

} // namespace

std::unique_ptr<SoundStream> openMp3(std::vector<std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    Handle handle = newDecoder(error);
    if (!handle || !Mp3Stream::feed(handle.get(), bytes, error))
        return nullptr;
    // The format is known once the first frame was found; what was decoded is read again after rewind.
    unsigned char first[4608];
    std::size_t done = 0;
    const int status = mpg123_read(handle.get(), first, sizeof first, &done);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (status != MPG123_NEW_FORMAT ||
        mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) {
        error = "no MPEG audio frame in it";
        return nullptr;
    }
    // Held to the first frame's format: a file that changes it mid-way is converted, not misread.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), rate, channels, MPG123_ENC_SIGNED_16);
    auto stream =
        std::make_unique<Mp3Stream>(std::move(handle), std::move(bytes), channels, static_cast<int>(rate));
    stream->rewind();
    return stream;
}

} // namespace engine
