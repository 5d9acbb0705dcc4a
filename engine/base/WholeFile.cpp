/*
 * Writes a file under a temporary name and renames it into place. begin() opens the temporary file
 * and remembers both names, complete() writes, closes and renames, and abandon() undoes what is
 * still pending. A descriptor of -1 with empty names means nothing is pending, so the destructor
 * can call abandon() even after a success.
 */
#include "engine/base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Hidden names tried for one file before giving up on its folder.
constexpr int kMostHiddenNames = 100;

// For pics/a.png, process 42 and number 3 this gives pics/.a.png.42-3.part. Staying in the same
// folder lets rename() put the file in place in one step.
std::string hiddenNameBeside(const std::string& path, int number) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + "." + std::to_string(::getpid()) + "-" +
           std::to_string(number) + ".part";
}

// The empty file a host made to hold the name goes with a file that failed.
void removeIfEmpty(const std::string& path) {
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) == 0 && S_ISREG(standing.st_mode) && standing.st_size == 0)
        ::unlink(path.c_str());
}

} // namespace

std::string writeAllBytes(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take just part of the bytes, so the loop goes on from `done`, and an
        // interrupted one is tried again. A write of 0 brings no errno of its own and is reported
        // as a full disk.
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return std::strerror(wrote < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(wrote);
    }
    return {};
}

WholeFile::~WholeFile() {
    abandon();
}

WholeFile::WholeFile(WholeFile&& other) noexcept
    : _path(std::move(other._path)), _hidden(std::move(other._hidden)), _fd(std::exchange(other._fd, -1)) {}

WholeFile& WholeFile::operator=(WholeFile&& other) noexcept {
    if (this != &other) {
        abandon();
        _path = std::move(other._path);
        _hidden = std::move(other._hidden);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

bool WholeFile::begin(const std::string& path, std::string& why) {
    abandon();
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) == 0 && S_ISLNK(standing.st_mode)) {
        why = "it is a link, not written through";
        return false;
    }
    // Shared by the whole process, so two threads writing the same path get different numbers.
    // O_EXCL refuses a name that already exists, and EEXIST moves on to the next number.
    static std::atomic<int> made{0};
    for (int tries = 0; tries < kMostHiddenNames; ++tries) {
        std::string hidden = hiddenNameBeside(path, made++);
        const int fd = ::open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            _path = path;
            _hidden = std::move(hidden);
            _fd = fd;
            return true;
        }
        if (errno != EEXIST) {
            why = std::strerror(errno);
            removeIfEmpty(path);
            return false;
        }
    }
    why = "no free name for the file being written beside it";
    removeIfEmpty(path);
    return false;
}

std::string WholeFile::complete(const std::vector<std::uint8_t>& bytes, const ByteOutput& output) {
    if (_fd < 0)
        return "no file was begun";
    std::string why = output(_fd, bytes);
    // Closed even when the output failed, and before the rename, since close() can be the first to
    // report a write error. The earliest reason is kept.
    if (::close(std::exchange(_fd, -1)) != 0 && why.empty())
        why = std::strerror(errno);
    if (why.empty() && ::rename(_hidden.c_str(), _path.c_str()) != 0)
        why = std::strerror(errno);
    if (why.empty()) {
        // With the names forgotten, a later abandon() cannot remove a file that was completed with
        // no bytes.
        _hidden.clear();
        _path.clear();
        return why;
    }
    abandon();
    return why;
}

void WholeFile::abandon() {
    if (_fd >= 0)
        ::close(std::exchange(_fd, -1));
    if (!_hidden.empty())
        ::unlink(_hidden.c_str());
    if (!_path.empty())
        removeIfEmpty(_path);
    _hidden.clear();
    _path.clear();
}

} // namespace engine
