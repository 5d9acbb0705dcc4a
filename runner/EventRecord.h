#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace engine {
class RecordingHost;
}

// Everything the game did that leaves the scene graph, with its time: host calls, sound calls, log lines
// and files written. It listens to the engine while it lives; with a file it writes each event there as
// one JSON line: that file is the whole record. In memory it keeps only the events since the last dump
// took them, and of those at most kMostKeptEvents, so a long run does not grow.
class EventRecord {
  public:
    // `host` may be null; the installed audio engine is listened to when it records its calls.
    EventRecord(engine::RecordingHost* host, const std::string& recordFile);
    ~EventRecord();
    EventRecord(const EventRecord&) = delete;
    EventRecord& operator=(const EventRecord&) = delete;

    // False when the record file could not be opened.
    bool isWriting() const { return _out.is_open() || _recordFile.empty(); }
    // The events since the last take.
    const nlohmann::ordered_json& events() const { return _events; }
    // How many events since the last take were past kMostKeptEvents and are only in the file.
    std::size_t eventsLeftOut() const { return _leftOut; }
    // Hands over the events since the last take, and starts again from none.
    nlohmann::ordered_json takeEvents();
    void addFileWritten(const std::string& path);

    static constexpr std::size_t kMostKeptEvents = 100000;

  private:
    void add(const char* kind, nlohmann::ordered_json fields);

    engine::RecordingHost* _host;
    std::string _recordFile;
    std::ofstream _out;
    nlohmann::ordered_json _events = nlohmann::ordered_json::array();
    std::size_t _leftOut = 0;
};
