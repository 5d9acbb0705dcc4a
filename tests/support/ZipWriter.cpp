/*
 * Builds a zip archive with libzip. The constructor opens it, add and addFolder queue entries in
 * memory, and finish writes them all to the file. The open archive is the shared state: a
 * successful finish clears it, so entries must be added before that, and the destructor discards
 * an archive that was not written.
 */
#include "support/ZipWriter.h"

#include "engine/assets/FileUtils.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace velvira_test {
namespace fs = std::filesystem;

ZipWriter::ZipWriter(const std::string& path) {
    int error = 0;
    _archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!_archive)
        throw std::runtime_error("cannot make the archive " + path);
}

ZipWriter::~ZipWriter() {
    if (_archive)
        zip_discard(_archive);
}

void ZipWriter::add(const std::string& name, const std::string& bytes, ZipEntryMethod method) {
    // The archive frees its copy when it is written.
    void* copy = std::malloc(bytes.size() + 1);
    std::memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* source = zip_source_buffer(_archive, copy, bytes.size(), 1);
    const zip_int64_t index =
        zip_file_add(_archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    // libzip takes over the source only when the entry was added; after a failure it is still ours
    // to free, and the copied bytes go with it.
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error("cannot add " + name + ": " + zip_strerror(_archive));
    }
    zip_set_file_compression(_archive, static_cast<zip_uint64_t>(index),
                             method == ZipEntryMethod::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
}

void ZipWriter::addFolder(const std::string& folder, const std::string& prefix) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        // With the prefix "assets/", the file ui/a.png inside the folder becomes
        // "assets/ui/a.png"; generic_string gives the forward slashes zip names use.
        const std::string name = prefix + fs::relative(entry.path(), folder).generic_string();
        add(name, engine::FileUtils::getInstance().getStringFromFile(fs::absolute(entry.path()).string()),
            entry.path().extension() == ".png" ? ZipEntryMethod::Stored : ZipEntryMethod::Deflated);
    }
}

bool ZipWriter::finish() {
    const bool written = zip_close(_archive) == 0;
    // When zip_close fails the archive stays open, so the pointer is kept for the destructor to
    // discard.
    if (written)
        _archive = nullptr;
    return written;
}

} // namespace velvira_test
