/*
 * Turns pixels into PNG files behind the caller's back. write() begins the file on the calling
 * thread and queues a job, run() takes the jobs in order, writeOut() encodes and completes each,
 * and settle() records how it went. A failure can land in two lists: one that finish() empties and
 * logs, one that takeFailure() searches by path. _mutex guards the queue and both lists but not
 * _encoders, which only the thread that encodes touches.
 */
#include "engine/image/PictureFileWriter.h"

#include "engine/base/Log.h"
#include "engine/base/WorkThreads.h"

#include <algorithm>
#include <utility>

namespace engine {

PictureFileWriter& PictureFileWriter::shared() {
    static PictureFileWriter writer;
    return writer;
}

PictureFileWriter::PictureFileWriter(ByteOutput output) : _output(std::move(output)) {}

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
    // Widening `width` first makes the product a std::size_t, not an int. A 2 x 2 picture must
    // bring 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        why = "empty picture";
        return false;
    }
    Job job{path, WholeFile(), width, height, std::move(rgba), level, filter};
    if (!job.file.begin(path, why)) {
        // Whoever waits for the file hears of it too; the caller, told now, logs it.
        std::lock_guard lock(_mutex);
        // settle() gets a copy, so the caller's `why` keeps the reason.
        settle(path, why, false);
        return false;
    }
    if (!kWorkThreads) {
        // Written now; a failure is still told by finish(), as with the thread.
        std::string failed = writeOut(job);
        std::lock_guard lock(_mutex);
        settle(path, std::move(failed), true);
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable())
            _thread = std::thread([this] { run(); });
    }
    // The writer and whoever waits for an empty queue share _changed; waking just one could wake
    // the wrong one.
    _changed.notify_all();
    return true;
}

std::vector<PictureFileWriter::Failure> PictureFileWriter::finish() {
    std::vector<Failure> failures;
    {
        std::unique_lock lock(_mutex);
        // An empty queue is not enough: run() takes a job off before writing it, and _busy covers
        // that time.
        _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
        failures.swap(_unlogged);
    }
    for (const Failure& failure : failures)
        Log::error("image", "cannot write \"" + failure.path + "\": " + failure.why);
    return failures;
}

std::string PictureFileWriter::takeFailure(const std::string& path) {
    // Must come before the lock below, since finish() locks the same mutex, which is not
    // recursive.
    finish();
    std::lock_guard lock(_mutex);
    auto kept =
        std::find_if(_kept.begin(), _kept.end(), [&path](const Failure& f) { return f.path == path; });
    if (kept == _kept.end())
        return {};
    std::string why = std::move(kept->why);
    _kept.erase(kept);
    return why;
}

void PictureFileWriter::settle(const std::string& path, std::string why, bool toLog) {
    // The latest try at a file is the one told: an older failure of it is not this one's.
    std::erase_if(_kept, [&path](const Failure& f) { return f.path == path; });
    if (why.empty())
        return;
    if (toLog)
        _unlogged.push_back({path, why});
    // The 65th failure pushes out the first. A new failure of a path already kept pushes out none,
    // its old one being erased above.
    if (_kept.size() == kMostKeptFailures)
        _kept.pop_front();
    _kept.push_back({path, std::move(why)});
}

PngEncoder& PictureFileWriter::encoderFor(int level, PngRowFilter filter) {
    for (const std::unique_ptr<PngEncoder>& encoder : _encoders)
        if (encoder->level() == level && encoder->filter() == filter)
            return *encoder;
    // Held by pointer, so an encoder stays where it is when the vector grows.
    return *_encoders.emplace_back(std::make_unique<PngEncoder>(level, filter));
}

std::string PictureFileWriter::writeOut(Job& job) {
    PngEncoder& encoder = encoderFor(job.level, job.filter);
    if (std::string why = encoder.encode(job.width, job.height, job.rgba.data()); !why.empty()) {
        job.file.abandon();
        return why;
    }
    return job.file.complete(encoder.file(), _output);
}

void PictureFileWriter::run() {
    runBehindTheGame();
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Woken with no jobs means stopping; jobs still queued are written first.
        if (_jobs.empty())
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        std::string why = writeOut(job);
        job.rgba = {};
        lock.lock();
        // Recorded before _busy falls, so finish() cannot return without this outcome.
        settle(job.path, std::move(why), true);
        _busy = false;
        _changed.notify_all();
    }
}

} // namespace engine
