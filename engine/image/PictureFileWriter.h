#pragma once

#include "engine/base/WholeFile.h"
#include "engine/image/PngEncoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes PNG files on a thread of its own, so that the frame that takes a photo or a screenshot pays
// only for reading the picture back (in a build without threads, at once on the caller's). The file is begun
// at once beside its name (an error in the path is known there and then); encoding and writing follow on the
// writer's thread, and the file takes its name only once complete (WholeFile): one that fails leaves nothing,
// not even the empty file a host made to hold its name. Whoever needs the file complete (the host's save,
// share and e-mail calls, a script's next step) calls finish() or takeFailure() first. Only the engine's main
// thread calls them.
class PictureFileWriter {
  public:
    struct Failure {
        std::string path;
        std::string why;
    };

    static PictureFileWriter& shared();
    // `output` writes the encoded bytes (tests stand in a full disk).
    explicit PictureFileWriter(ByteOutput output = writeAllBytes);
    ~PictureFileWriter();

    // Takes over the pixels (width × height × 4 bytes of RGBA, first row = top). False, with `why`
    // set and nothing written, when the file cannot be begun (takeFailure() tells it as well).
    bool write(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba, int level,
               PngRowFilter filter, std::string& why);
    // Waits until every file handed over is complete; the ones that failed since the last call, each also
    // logged as an error.
    std::vector<Failure> finish();
    // Waits as finish() does; why the file last handed over for `path` could not be written, empty when it
    // was (or never was handed over). Each failure is told to one asker: whoever waits for that file.
    std::string takeFailure(const std::string& path);

    // Failures kept for their askers; past this the oldest are forgotten (finish() still logs every one).
    static constexpr std::size_t kMostKeptFailures = 64;

  private:
    struct Job {
        std::string path;
        WholeFile file;
        int width;
        int height;
        std::vector<std::uint8_t> rgba;
        int level;
        PngRowFilter filter;
    };

    void run();
    // Encodes and writes one file; why it failed, empty on success.
    std::string writeOut(Job& job);
    // Under the lock: the outcome of the latest try at `path` (`why` empty: written). `toLog`: for finish()
    // to log; a caller told at once logs it itself.
    void settle(const std::string& path, std::string why, bool toLog);
    PngEncoder& encoderFor(int level, PngRowFilter filter);

    ByteOutput _output;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _busy = false; // a job taken off the queue is being written
    bool _stopping = false;
    std::vector<Failure> _unlogged;                     // since the last finish()
    std::deque<Failure> _kept;                          // for takeFailure(), the latest kMostKeptFailures
    std::vector<std::unique_ptr<PngEncoder>> _encoders; // the writer's, one per setting
    std::thread _thread;
};

} // namespace engine
