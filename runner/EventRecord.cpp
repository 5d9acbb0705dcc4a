/*
 * Gathers what the game does into one list of JSON events in the order they happen. The
 * constructor sets observers on the host, the audio engine, the log and the saving of render
 * textures; they all end in add, which stamps the event with the game's time, writes it to the
 * file if one is open and keeps it for takeEvents.
 */
#include "EventRecord.h"

#include "SceneDump.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/host/RecordingHost.h"
#include "engine/render/RenderTexture.h"

using namespace engine;
using nlohmann::ordered_json;

namespace {
// Null when another kind of audio engine is in use; no sounds are recorded then.
RecordingAudioEngine* recordingAudio() {
    return dynamic_cast<RecordingAudioEngine*>(&AudioEngine::getInstance());
}
} // namespace

EventRecord::EventRecord(RecordingHost* host, const std::string& recordFile)
    : _host(host), _recordFile(recordFile) {
    if (!recordFile.empty())
        _out.open(recordFile, std::ios::binary | std::ios::trunc);
    if (_host)
        _host->setObserver([this](const HostCall& call) {
            add("host", {{"class", call.className}, {"method", call.methodName}});
        });
    if (RecordingAudioEngine* audio = recordingAudio())
        audio->setObserver([this](const SoundCall& call) {
            add("sound", {{"operation", call.operation},
                          {"file", call.file},
                          {"loop", call.loop},
                          {"id", call.id},
                          {"volume", dumpNumber(call.volume)}});
        });
    Log::setObserver([this](const LogLine& line) { add("log", {{"tag", line.tag}, {"text", line.text}}); });
    RenderTexture::setSaveObserver([this](const std::string& path) { addFileWritten(path); });
}

// The observers hold a pointer to this object, so they are taken off before it goes. The host
// passed in must still exist here.
EventRecord::~EventRecord() {
    RenderTexture::setSaveObserver(nullptr);
    Log::setObserver(nullptr);
    if (RecordingAudioEngine* audio = recordingAudio())
        audio->setObserver(nullptr);
    if (_host)
        _host->setObserver(nullptr);
}

void EventRecord::addFileWritten(const std::string& path) {
    add("file", {{"path", path}});
}

void EventRecord::add(const char* kind, ordered_json fields) {
    ordered_json event;
    event["t"] = dumpNumber(Director::getInstance().getTotalTime());
    event["kind"] = kind;
    // Copied after "t" and "kind", so a field with one of those names would replace it.
    for (auto& [key, value] : fields.items())
        event[key] = value;
    if (_out.is_open())
        _out << jsonText(event) << '\n' << std::flush;
    // The limit applies to memory only: an event past it is still written to the file, and is
    // counted here.
    if (_events.size() < kMostKeptEvents)
        _events.push_back(std::move(event));
    else
        ++_leftOut;
}

ordered_json EventRecord::takeEvents() {
    ordered_json taken = ordered_json::array();
    taken.swap(_events);
    // The count belongs to the events just taken, so it starts again with the empty list.
    _leftOut = 0;
    return taken;
}
