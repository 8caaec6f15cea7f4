#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Reads a ZIP archive's entries. Archives come from downloads, so every read has a size limit
// (an entry's declared size can lie; reading stops at the limit either way) and extraction
// refuses names that would leave the target folder.
class ZipReader {
public:
    // An archive listing more entries is refused when it opens: each costs a directory read,
    // and a few bytes of central directory per entry must not buy millions of them.
    static constexpr size_t kMaxEntries = 4096;

    struct Entry {
        std::string name;
        uint64_t size = 0;            // uncompressed, as declared
        uint64_t compressedSize = 0;
        bool isDirectory = false;     // the name ends with '/'
    };

    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // opening (`path` goes through the file system's lookup)
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    // contents, in archive order
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> entryNames() const;
    bool hasEntry(const std::string& name) const { return index_.count(name) > 0; }
    const Entry* entry(const std::string& name) const;

    // Reads one entry's bytes; refuses (false, `out` empty) an entry larger than `maxSize`,
    // one that is missing, or one that fails its checksum.
    bool read(const std::string& name, std::vector<uint8_t>& out, uint64_t maxSize);
    // Writes every file entry below `folder` (made as needed). Refuses the whole archive, before
    // writing anything, when a name is unsafe (absolute, "..", backslashes), an entry exceeds
    // `maxEntrySize`, or the declared total exceeds `maxTotalSize`.
    bool extractAll(const std::string& folder, uint64_t maxEntrySize, uint64_t maxTotalSize);

    // Why the last call failed.
    const std::string& lastError() const { return error_; }

private:
    bool fail(const std::string& why);

    void* handle_ = nullptr;  // unzFile
    std::string path_;
    std::vector<Entry> entries_;
    std::map<std::string, size_t> index_;
    std::vector<std::pair<uint64_t, uint64_t>> positions_;  // minizip's per-entry offsets
    std::string error_;
};

}  // namespace engine
