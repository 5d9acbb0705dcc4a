#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace velvira_test {

// Makes a folder refuse new files while it lives. Its mode says so; root, whom the mode does not stop, is
// stopped by the file system's immutable mark where it has one. holds() tells whether either worked.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        std::filesystem::permissions(
            _folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                         std::filesystem::perms::group_read | std::filesystem::perms::group_exec);
        if (refusesFiles())
            return;
        _immutable = setImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (_immutable)
            setImmutable(false);
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool holds() { return refusesFiles(); }

  private:
    bool refusesFiles() const {
        const std::string probe = (_folder / ".probe").string();
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    bool setImmutable(bool on) const {
        const int fd = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::filesystem::path _folder;
    bool _immutable = false;
};

} // namespace velvira_test
