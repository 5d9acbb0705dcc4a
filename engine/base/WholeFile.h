#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Writes all of `bytes` to the open file `fd` (which stays open); why it failed, empty on success.
using ByteOutput = std::function<std::string(int fd, const std::vector<std::uint8_t>& bytes)>;
std::string writeAllBytes(int fd, const std::vector<std::uint8_t>& bytes);

// A file that appears under its name whole or not at all. It is written under a hidden name of its own in
// the same folder and takes its name only once complete, so a failure (a full disk, a picture that cannot be
// encoded) leaves no partial file, and a complete file already standing under the name stays as it was. An
// empty file standing there (the number a host took for a photo) is removed when the file fails: an empty
// picture is nobody's. A link at the name is refused, never written through.
class WholeFile {
  public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(WholeFile&& other) noexcept;
    WholeFile& operator=(WholeFile&& other) noexcept;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the hidden file beside `path`. False, with `why` set, when it cannot be made; the empty file
    // standing under the name is then removed as on any failure.
    bool begin(const std::string& path, std::string& why);
    // Writes `bytes` through `output`, closes the file and gives it its name. Why it failed, empty on
    // success; on failure nothing of it is left.
    std::string complete(const std::vector<std::uint8_t>& bytes, const ByteOutput& output = writeAllBytes);
    // Gives the file up: nothing of it is left.
    void abandon();

  private:
    std::string _path;
    std::string _hidden;
    int _fd = -1;
};

} // namespace engine
