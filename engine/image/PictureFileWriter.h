#pragma once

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
// only for reading the picture back. The file is opened at once (an error in the path is known
// there and then); encoding and writing follow on the writer's thread, and whoever needs the file
// complete (the host's save, share and e-mail calls, a script's next step) calls finish() first.
// Only the engine's main thread calls it.
class PictureFileWriter {
  public:
    struct Failure {
        std::string path;
        std::string why;
    };

    static PictureFileWriter& shared();
    ~PictureFileWriter();

    // Takes over the pixels (width × height × 4 bytes of RGBA, first row = top). False, with `why`
    // set and nothing written, when the file cannot be opened.
    bool write(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba, int level,
               PngRowFilter filter, std::string& why);
    // Waits until every file handed over is complete; the ones that could not be written since the
    // last call, each also logged as an error.
    std::vector<Failure> finish();

  private:
    struct Job {
        std::string path;
        int fd;
        int width;
        int height;
        std::vector<std::uint8_t> rgba;
        int level;
        PngRowFilter filter;
    };

    void run();
    PngEncoder& encoderFor(int level, PngRowFilter filter);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _busy = false; // a job taken off the queue is being written
    bool _stopping = false;
    std::vector<Failure> _failures;
    std::vector<std::unique_ptr<PngEncoder>> _encoders; // the writer thread's, one per setting
    std::thread _thread;
};

} // namespace engine
