#pragma once

#include <string>

struct zip;

namespace velvira_test {

enum class ZipEntryMethod { Stored, Deflated };

// Writes zip archives for tests with libzip: named entries from bytes, or a whole folder of files.
class ZipWriter {
  public:
    // An empty archive at `path`, written when finished.
    explicit ZipWriter(const std::string& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void add(const std::string& name, const std::string& bytes,
             ZipEntryMethod method = ZipEntryMethod::Deflated);
    // Every file under `folder`, named `prefix` + its path inside the folder; pictures stored (as a
    // phone's application package holds them), everything else deflated.
    void addFolder(const std::string& folder, const std::string& prefix);
    // Writes the archive; false when it cannot be written.
    bool finish();

  private:
    ::zip* _archive = nullptr;
};

} // namespace velvira_test
