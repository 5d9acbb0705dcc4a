/*
 * Serves asset files straight out of a zip archive through libzip. `open` makes the archive handle
 * and hands it to the object, which owns it until destruction. Callers turn an asset name into a
 * full name with `located`, then pass that to the queries. These take the one mutex, resolve the
 * name to an index with `indexOf` and ask libzip by index. A name that is not there gives no value
 * silently, while `read` logs an entry it finds but cannot deliver.
 */
#include "engine/assets/ZipFileSource.h"

#include "engine/base/Log.h"

#include <zip.h>

namespace engine {

namespace {
constexpr const char* kTag = "files";

std::string errorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a std::string here because zip_error_fini frees the text that libzip built for
    // the error.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}
} // namespace

std::unique_ptr<ZipFileSource> ZipFileSource::open(const std::string& archivePath, const std::string& folder,
                                                   std::string& error) {
    int code = 0;
    zip* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        error = "cannot open the archive \"" + archivePath + "\": " + errorText(code);
        return nullptr;
    }
    // Brought to the form `located` relies on, so that it can simply join: "assets", "assets/" and
    // "assets//" all become "assets/", while "" and "/" become "", the archive's top.
    std::string root = folder;
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    if (!root.empty())
        root += '/';
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<ZipFileSource>(new ZipFileSource(archive, archivePath, root));
}

ZipFileSource::ZipFileSource(zip* archive, std::string archivePath, std::string folder)
    : _archive(archive), _archivePath(std::move(archivePath)), _folder(std::move(folder)) {}

ZipFileSource::~ZipFileSource() {
    zip_discard(_archive); // opened read-only: nothing to write back
}

std::string ZipFileSource::located(const std::string& name) const {
    return _folder + name;
}

// Call with `_mutex` held: it uses the archive but takes no lock itself, since a std::mutex cannot
// be locked twice by one thread.
long long ZipFileSource::indexOf(const std::string& fullName) const {
    if (fullName.empty() || fullName.back() == '/') // a folder's entry
        return -1;
    return zip_name_locate(_archive, fullName.c_str(), 0);
}

bool ZipFileSource::isFile(const std::string& fullName) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return indexOf(fullName) >= 0;
}

std::optional<std::uintmax_t> ZipFileSource::size(const std::string& fullName) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const long long index = indexOf(fullName);
    zip_stat_t stat;
    // libzip marks in `valid` which fields it filled in, so the size counts only when its bit is
    // set.
    if (index < 0 || zip_stat_index(_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return stat.size;
}

std::optional<std::size_t> ZipFileSource::read(const std::string& fullName, char* out,
                                               std::size_t size) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const long long index = indexOf(fullName);
    if (index < 0)
        return std::nullopt;
    const std::string entry = "entry \"" + fullName + "\" of \"" + _archivePath + "\"";
    zip_stat_t stat;
    // Tells an unsupported method apart from damage before anything is opened. If the method
    // cannot be learnt, the entry goes on to zip_fopen_index, which has its own failure path.
    if (zip_stat_index(_archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE &&
        stat.comp_method != ZIP_CM_DEFLATE) {
        Log::warning(kTag, entry + " is compressed with method " + std::to_string(stat.comp_method) +
                               ", neither stored nor deflated: not read");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        Log::warning(kTag, "cannot read the " + entry + ": " + zip_strerror(_archive));
        return std::nullopt;
    }
    std::size_t done = 0;
    bool failed = false;
    // zip_fread may give fewer bytes than asked, so it is called until `size` is reached, the
    // entry ends (0) or an error comes (negative). An entry shorter than `size` is no failure: the
    // smaller count is returned.
    while (done < size) {
        const zip_int64_t got = zip_fread(file, out + done, size - done);
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    // Reading on to the end lets the archive check the entry's checksum.
    char past = 0;
    // Anything but 0 here fails the read, so `size` must cover the whole entry: asking for 50
    // bytes of a 100-byte entry returns no value.
    if (!failed && done == size)
        failed = zip_fread(file, &past, 1) != 0;
    // Logged before zip_fclose, because the error text belongs to the open file.
    if (failed)
        Log::warning(kTag, "the " + entry + " is damaged: " + zip_file_strerror(file));
    zip_fclose(file);
    if (failed)
        return std::nullopt;
    return done;
}

} // namespace engine
