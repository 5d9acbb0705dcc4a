/*
 * Turns a sound name into a path, and a path into a decoding stream. resolve() asks FileUtils for
 * the path; open() checks the size before it reads the whole file into memory, then picks the
 * decoder by the leading bytes. Both report a failure through warnOnce().
 */
#include "engine/openal/SoundFiles.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/WavDecoder.h"
#include "engine/base/Log.h"
#include "engine/openal/Mp3Decoder.h"

namespace engine {
namespace {

// An ID3 tag or the sync bits of an MPEG audio frame header.
bool looksLikeMp3(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() >= 3 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3')
        return true;
    // The top three bits of the second byte complete the run of set bits: FF FB passes, since FB &
    // E0 is E0, while FF 1B does not.
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

} // namespace

void SoundFiles::warnOnce(const std::string& key, const std::string& text) {
    // insert() reports true just for a key not yet in the set, so a later failure under the same
    // key stays silent even with a different text.
    if (_warned.insert(key).second)
        Log::warning("audio", text);
}

std::string SoundFiles::resolve(const std::string& name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty())
        warnOnce(name, "missing sound \"" + name + "\"");
    return path;
}

std::unique_ptr<SoundStream> SoundFiles::open(const std::string& path) {
    if (std::string problem = FileUtils::sizeProblem(path); !problem.empty()) {
        warnOnce(path, problem);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
    std::string error;
    std::unique_ptr<SoundStream> stream;
    if (looksLikeWav(bytes))
        stream = openWav(std::move(bytes), error);
    else if (looksLikeMp3(bytes))
        stream = openMp3(std::move(bytes), error);
    else
        error = bytes.empty() ? "the file is empty" : "it is neither a WAV nor an MP3 file";
    if (!stream)
        warnOnce(path, "cannot decode sound \"" + path + "\": " + error);
    return stream;
}

} // namespace engine
