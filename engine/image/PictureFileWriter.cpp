#include "engine/image/PictureFileWriter.h"

#include "engine/base/Log.h"
#include "engine/base/WorkThreads.h"

#include <unistd.h>

#include <utility>

namespace engine {

PictureFileWriter& PictureFileWriter::shared() {
    static PictureFileWriter writer;
    return writer;
}

PictureFileWriter::~PictureFileWriter() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable())
        _thread.join();
}

bool PictureFileWriter::write(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba,
                              int level, PngRowFilter filter, std::string& why) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        why = "empty picture";
        return false;
    }
    const int fd = openForWriting(path, why);
    if (fd < 0)
        return false;
    Job job{path, fd, width, height, std::move(rgba), level, filter};
    if (!kWorkThreads) {
        // Written now; a failure is still told by finish(), as with the thread.
        if (std::string failed = writeOut(job); !failed.empty()) {
            std::lock_guard lock(_mutex);
            _failures.push_back({path, std::move(failed)});
        }
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable())
            _thread = std::thread([this] { run(); });
    }
    _changed.notify_all();
    return true;
}

std::vector<PictureFileWriter::Failure> PictureFileWriter::finish() {
    std::vector<Failure> failures;
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
        failures = std::exchange(_failures, {});
    }
    for (const Failure& failure : failures)
        Log::error("image", "cannot write \"" + failure.path + "\": " + failure.why);
    return failures;
}

PngEncoder& PictureFileWriter::encoderFor(int level, PngRowFilter filter) {
    for (const std::unique_ptr<PngEncoder>& encoder : _encoders)
        if (encoder->level() == level && encoder->filter() == filter)
            return *encoder;
    return *_encoders.emplace_back(std::make_unique<PngEncoder>(level, filter));
}

std::string PictureFileWriter::writeOut(const Job& job) {
    PngEncoder& encoder = encoderFor(job.level, job.filter);
    std::string why = encoder.encode(job.width, job.height, job.rgba.data());
    if (why.empty())
        return writeAndClose(job.fd, encoder.file());
    ::close(job.fd);
    return why;
}

void PictureFileWriter::run() {
    runBehindTheGame();
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        std::string why = writeOut(job);
        job.rgba = {};
        lock.lock();
        if (!why.empty())
            _failures.push_back({job.path, why});
        _busy = false;
        _changed.notify_all();
    }
}

} // namespace engine
