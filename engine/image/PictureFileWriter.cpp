#include "engine/image/PictureFileWriter.h"

#include "engine/base/Log.h"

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
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back({path, fd, width, height, std::move(rgba), level, filter});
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

void PictureFileWriter::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        PngEncoder& encoder = encoderFor(job.level, job.filter);
        std::string why = encoder.encode(job.width, job.height, job.rgba.data());
        if (why.empty())
            why = writeAndClose(job.fd, encoder.file());
        else
            ::close(job.fd);
        job.rgba = {};
        lock.lock();
        if (!why.empty())
            _failures.push_back({job.path, why});
        _busy = false;
        _changed.notify_all();
    }
}

} // namespace engine
