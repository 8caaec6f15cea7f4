/*
 * Reads ZIP archives through minizip. Opening walks the central directory once and records each
 * entry with its position; reads then look a name up and jump straight to it. All reads share one
 * handle and its current entry, so open must succeed first and reads cannot overlap. Failures
 * return false and leave their reason in error_, and both reading and extracting enforce size
 * limits given by the caller.
 */
#include "engine/ZipReader.h"

#include <unzip.h>

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace engine {

ZipReader::~ZipReader() { close(); }

bool ZipReader::fail(const std::string& why) {
    error_ = path_.empty() ? why : path_ + ": " + why;
    return false;
}

// Can be called repeatedly, since the handle is cleared. path_ and error_ are left alone, so open
// can close first and still report a failure with the archive's path.
void ZipReader::close() {
    if (handle_) unzClose(static_cast<unzFile>(handle_));
    handle_ = nullptr;
    entries_.clear();
    index_.clear();
    positions_.clear();
}

bool ZipReader::open(const std::string& path) {
    close();
    path_ = path;
    error_.clear();
    std::string full = FileSystem::shared().fullPath(path);
    if (full.empty()) return fail("file not found");
    unzFile zf = unzOpen64(full.c_str());
    if (!zf) return fail("not a ZIP archive");
    handle_ = zf;
    int rc = unzGoToFirstFile(zf);
    while (rc == UNZ_OK) {
        // Checked before the entry is added, so the lists never grow beyond kMaxEntries.
        if (entries_.size() >= kMaxEntries) {
            close();
            return fail("more than " + std::to_string(kMaxEntries) + " entries");
        }
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(zf, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) {
            close();
            return fail("broken central directory");
        }
        // minizip writes no terminator when the name fills the buffer, so this test must come
        // before `name` is used as a string.
        if (info.size_filename >= sizeof(name)) {
            close();
            return fail("an entry name is too long");
        }
        unz64_file_pos pos{};
        unzGetFilePos64(zf, &pos);
        Entry e;
        e.name = name;
        e.size = info.uncompressed_size;
        e.compressedSize = info.compressed_size;
        e.isDirectory = !e.name.empty() && e.name.back() == '/';
        // With duplicate names emplace keeps the first index: lookups by name find the first
        // entry, while entryNames lists both.
        index_.emplace(e.name, entries_.size());
        entries_.push_back(std::move(e));
        // Kept in step with entries_, so one index from index_ serves both lists.
        positions_.emplace_back(pos.pos_in_zip_directory, pos.num_of_file);
        rc = unzGoToNextFile(zf);
    }
    // Reaching the end of the list is the normal way out of the loop; another code means the
    // directory could not be walked to its end.
    if (rc != UNZ_END_OF_LIST_OF_FILE && rc != UNZ_OK) {
        close();
        return fail("broken central directory");
    }
    return true;
}

std::vector<std::string> ZipReader::entryNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

const ZipReader::Entry* ZipReader::entry(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

bool ZipReader::read(const std::string& name, std::vector<uint8_t>& out, uint64_t maxSize) {
    out.clear();
    if (!handle_) return fail("not open");
    auto it = index_.find(name);
    if (it == index_.end()) return fail("no entry " + name);
    const Entry& e = entries_[it->second];
    // Tested before the reserve below, so a huge declared size is refused without allocating for
    // it.
    if (e.size > maxSize) return fail("entry " + name + " is larger than " + std::to_string(maxSize) + " bytes");
    unzFile zf = static_cast<unzFile>(handle_);
    unz64_file_pos pos{positions_[it->second].first, positions_[it->second].second};
    if (unzGoToFilePos64(zf, &pos) != UNZ_OK || unzOpenCurrentFile(zf) != UNZ_OK) {
        return fail("cannot open entry " + name);
    }
    out.reserve(static_cast<size_t>(e.size));
    uint8_t buffer[16384];
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zf, buffer, sizeof(buffer));
        if (n < 0) {
            ok = fail("entry " + name + " is corrupt");
            break;
        }
        if (n == 0) break;
        // Checked before the append, so `out` never holds more than maxSize: with a limit of
        // 20000, a first block of 16384 fits and a second of 4000 is refused.
        if (out.size() + static_cast<size_t>(n) > maxSize) {
            // The declared size lied: stop at the limit rather than inflate without end.
            ok = fail("entry " + name + " inflates beyond " + std::to_string(maxSize) + " bytes");
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    // Closing checks the CRC once the whole entry was read.
    int closeRc = unzCloseCurrentFile(zf);
    // An earlier failure keeps its own message, and a failed read hands back no partial data.
    if (ok && closeRc != UNZ_OK) ok = fail("entry " + name + " fails its checksum");
    if (!ok) out.clear();
    return ok;
}

bool ZipReader::extractAll(const std::string& folder, uint64_t maxEntrySize, uint64_t maxTotalSize) {
    if (!handle_) return fail("not open");
    uint64_t total = 0;
    // Every name and declared size is checked before anything is written, so an archive refused
    // here leaves the folder untouched.
    for (const auto& e : entries_) {
        // The path check gets a directory without its trailing slash: "images/" is tested as
        // "images".
        std::string name = e.isDirectory ? e.name.substr(0, e.name.size() - 1) : e.name;
        if (!FileSystem::isSafeRelativePath(name)) return fail("unsafe entry name \"" + e.name + "\"");
        if (e.size > maxEntrySize) return fail("entry " + e.name + " is too large");
        total += e.size;
        if (total > maxTotalSize) return fail("archive is larger than " + std::to_string(maxTotalSize) + " bytes");
    }
    auto& files = FileSystem::shared();
    // "maps" becomes "maps/", while an empty folder stays empty instead of turning into the root
    // "/".
    std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (!files.createDirectory(base)) return fail("cannot make " + base);
    for (const auto& e : entries_) {
        if (e.isDirectory) {
            if (!files.createDirectory(base + e.name)) return fail("cannot make " + base + e.name);
            continue;
        }
        std::vector<uint8_t> bytes;
        // read has already set the error. Files written before a failure stay on disk.
        if (!read(e.name, bytes, maxEntrySize)) return false;
        std::string target = base + e.name;
        // An archive need not list its directories, so the parent of each file is made here before
        // writing.
        std::string parent = std::filesystem::path(target).parent_path().string();
        if (!parent.empty() && !files.createDirectory(parent)) return fail("cannot make " + parent);
        if (!files.writeBytes(target, bytes)) return fail("cannot write " + target);
    }
    return true;
}

}  // namespace engine
