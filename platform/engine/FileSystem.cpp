/*
 * Turns names into paths and does the reading, writing and deleting behind them. Lookups and reads
 * go through resolve, which tries the search paths and then the bare roots, while writes, deletes
 * and renames go through writePath and start from the writable folder. An absolute name skips both
 * searches. The roots and search paths are shared state under one mutex, which is released before
 * the disk is touched, so slow file work holds up no other thread. The mutex is not recursive:
 * code that holds it must not call another method that locks.
 */
#include "engine/FileSystem.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Folder.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// An empty path stays empty instead of becoming "/", the root of the disk; resolve relies on this
// to skip a root that is not set.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// A variable that is set but empty counts as unset.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

std::string homeDir() {
    std::string home = envOr("HOME");
    return home.empty() ? std::string("/tmp") : home;
}

// The program's own variable is used as it stands, while the shared XDG folder gets a subfolder:
// "/data" gives "/data/", but XDG "/x" gives "/x/mivy/".
std::string defaultWritable() {
    std::string p = envOr("MIVY_WRITABLE_PATH");
    if (!p.empty()) return withSlash(p);
    std::string xdg = envOr("XDG_DATA_HOME");
    if (!xdg.empty()) return withSlash(xdg) + "mivy/";
    return homeDir() + "/.local/share/mivy/";
}

std::string defaultCaches() {
    std::string p = envOr("MIVY_CACHES_PATH");
    if (!p.empty()) return withSlash(p);
    std::string xdg = envOr("XDG_CACHE_HOME");
    if (!xdg.empty()) return withSlash(xdg) + "mivy/";
    return homeDir() + "/.cache/mivy/";
}

std::string defaultAssets() {
    std::error_code ec;
    std::string p = envOr("MIVY_ASSETS_PATH");
    if (!p.empty()) return withSlash(p);
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two levels up from the program's folder: /app/build/bin/game looks for /app/assets.
        fs::path beside = exe.parent_path() / ".." / ".." / "assets";
        if (fs::is_directory(beside, ec)) return withSlash(fs::weakly_canonical(beside, ec).string());
    }
#ifdef MIVY_SOURCE_ASSETS_DIR
    if (fs::is_directory(MIVY_SOURCE_ASSETS_DIR, ec)) return withSlash(MIVY_SOURCE_ASSETS_DIR);
#endif
    return {};
}

// A failure is dropped here and the path is kept all the same; it shows later, when a write cannot
// open its file.
void ensureFolder(const std::string& path) {
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(path, ec);
}

bool isAbsolute(const std::string& name) { return !name.empty() && name[0] == '/'; }

}  // namespace

FileSystem& FileSystem::shared() {
    // Built on the first call; the language makes that first call safe from several threads at
    // once.
    static FileSystem instance;
    return instance;
}

FileSystem::FileSystem() { resetToDefaults(); }

void FileSystem::resetToDefaults() {
    // Environment lookups and folder creation come before the lock. The members then change
    // together, so a resolve running meanwhile sees the old set or the new one, never a mix.
    std::string w = defaultWritable(), c = defaultCaches(), a = defaultAssets();
    ensureFolder(w);
    ensureFolder(c);
    std::lock_guard<std::mutex> lock(mutex_);
    writable_ = w;
    caches_ = c;
    assets_ = a;
    searchPaths_.clear();
}

std::string FileSystem::writablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writable_;
}

void FileSystem::setWritablePath(const std::string& path) {
    std::string p = withSlash(path);
    ensureFolder(p);
    std::lock_guard<std::mutex> lock(mutex_);
    writable_ = p;
}

std::string FileSystem::cachesPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return caches_;
}

void FileSystem::setCachesPath(const std::string& path) {
    std::string p = withSlash(path);
    ensureFolder(p);
    std::lock_guard<std::mutex> lock(mutex_);
    caches_ = p;
}

std::string FileSystem::assetsPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return assets_;
}

// Unlike the setters of the other two roots, this creates no folder; lookups under a missing one
// simply find nothing.
void FileSystem::setAssetsPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    assets_ = withSlash(path);
}

std::vector<std::string> FileSystem::searchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileSystem::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string p = withSlash(path);
    // Compared after the slash is added, so "en" and "en/" are one entry. A path already listed
    // keeps its place, even when front is asked for.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), p) != searchPaths_.end()) return;
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), p);
    } else {
        searchPaths_.push_back(p);
    }
}

// The first match wins. With the search path "en/", the name "a.png" is tried as en/a.png under
// the writable, caches and assets folders in turn, and only then as a.png under each of them. The
// two flags say which kinds count, so a folder does not hide a file of the same name further on
// when only files are wanted.
std::string FileSystem::resolve(const std::string& name, bool wantDirectory, bool wantFile) const {
    if (name.empty()) return {};
    std::error_code ec;
    auto fits = [&](const std::string& candidate) {
        fs::file_status st = fs::status(candidate, ec);
        if (ec) return false;
        return (wantFile && fs::is_regular_file(st)) || (wantDirectory && fs::is_directory(st));
    };
    if (isAbsolute(name)) return fits(name) ? name : std::string();

    // Copied under the lock and searched after it, so the many status calls below run unlocked.
    std::vector<std::string> roots, paths;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto* r : {&writable_, &caches_, &assets_}) {
            if (!r->empty()) roots.push_back(*r);
        }
        paths = searchPaths_;
    }
    for (const auto& sp : paths) {
        if (isAbsolute(sp)) {
            if (fits(sp + name)) return sp + name;
            continue;
        }
        for (const auto& root : roots) {
            std::string candidate = root + sp + name;
            if (fits(candidate)) return candidate;
        }
    }
    for (const auto& root : roots) {
        std::string candidate = root + name;
        if (fits(candidate)) return candidate;
    }
    return {};
}

std::string FileSystem::fullPath(const std::string& name) const { return resolve(name, true, true); }

bool FileSystem::fileExists(const std::string& name) const { return !resolve(name, false, true).empty(); }

bool FileSystem::directoryExists(const std::string& name) const {
    return !resolve(name, true, false).empty();
}

// Works on the text alone and does not look at the disk, so symbolic links are not considered.
bool FileSystem::isSafeRelativePath(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Checks one component at a time, so "a/../b" is refused while "a..b" passes. The <= lets a
    // trailing slash end on an empty component: for "a/" the second round starts at 2, the name's
    // size, which compare still accepts.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string FileSystem::readText(const std::string& name) const {
    std::string out;
    readText(name, out);
    return out;
}

std::vector<uint8_t> FileSystem::readBytes(const std::string& name) const {
    std::vector<uint8_t> out;
    readBytes(name, out);
    return out;
}

bool FileSystem::readText(const std::string& name, std::string& out) const {
    // A full path needs no search, and its open checks what resolve's stat would (a regular
    // file): one path walk a file instead of two.
    return Folder::readFile(isAbsolute(name) ? name : resolve(name, false, true), out);
}

// Goes through a string, so the content is briefly held twice. The output is cleared first and
// stays empty on failure.
bool FileSystem::readBytes(const std::string& name, std::vector<uint8_t>& out) const {
    std::string text;
    out.clear();
    if (!readText(name, text)) return false;
    out.assign(text.begin(), text.end());
    return true;
}

// An empty name gives the writable folder itself, which is why the calls that change files refuse
// empty names before coming here.
std::string FileSystem::writePath(const std::string& name) const {
    if (isAbsolute(name)) return name;
    std::lock_guard<std::mutex> lock(mutex_);
    return writable_ + name;
}

bool FileSystem::writeWhole(const std::string& name, const char* data, size_t size, bool ownerOnly) {
    if (name.empty()) return false;
    static std::atomic<unsigned> counter{0};
    std::string target = writePath(name);
    // The temporary file sits beside its target because a rename replaces a file in one step only
    // within one file system. The process id and the counter keep two processes, or two threads,
    // writing the same target from sharing a temporary: "save.txt" may become "save.txt.tmp412-0",
    // then "save.txt.tmp412-1".
    std::string temp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            logf(LogLevel::Warning, "files", "cannot write {}", target);
            return false;
        }
        if (ownerOnly) {
            // Narrowed while still empty, so the text is never readable by others, not even for
            // a moment; the rename keeps the mode.
            std::error_code ec;
            fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
            if (ec) {
                out.close();
                fs::remove(temp, ec);
                logf(LogLevel::Warning, "files", "cannot make {} private", target);
                return false;
            }
        }
        if (size > 0) out.write(data, static_cast<std::streamsize>(size));
        // Flushed before the check, since a full disk may show only when the buffered data goes
        // out.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            logf(LogLevel::Warning, "files", "writing {} failed", target);
            return false;
        }
    }
    // The stream was closed at the end of the block above, so the rename moves a finished file. On
    // failure the old target is left as it was and the temporary is removed.
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        logf(LogLevel::Warning, "files", "cannot replace {}", target);
        return false;
    }
    return true;
}

bool FileSystem::writeText(const std::string& name, const std::string& text) {
    return writeWhole(name, text.data(), text.size(), false);
}

bool FileSystem::writePrivateText(const std::string& name, const std::string& text) {
    return writeWhole(name, text.data(), text.size(), true);
}

bool FileSystem::writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    return writeWhole(name, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false);
}

// Writes straight to the target, creating it when missing; without a temporary file, a failure can
// leave part of the text appended.
bool FileSystem::appendText(const std::string& name, const std::string& text) {
    if (name.empty()) return false;
    std::ofstream out(writePath(name), std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

bool FileSystem::createDirectory(const std::string& name) {
    if (name.empty()) return false;
    std::error_code ec;
    std::string path = writePath(name);
    fs::create_directories(path, ec);
    // Asks the disk instead of using create_directories' result, which is false for a folder that
    // already existed.
    return fs::is_directory(path, ec);
}

bool FileSystem::removeFile(const std::string& name) {
    if (name.empty()) return false;
    std::error_code ec;
    std::string path = writePath(name);
    // Looks at the name itself, not through a link: removing a link leaves what it points to, and
    // a dangling link can be removed too. Folders are refused.
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) && !fs::is_symlink(fs::symlink_status(path, ec))) {
        return false;
    }
    return fs::remove(path, ec) && !ec;
}

bool FileSystem::removeDirectory(const std::string& name) {
    // Without this check an empty name would delete the whole writable folder.
    if (name.empty()) return false;
    std::error_code ec;
    std::string path = writePath(name);
    if (!fs::is_directory(fs::symlink_status(path, ec))) return false;
    fs::remove_all(path, ec);
    return !ec;
}

// Both names go through writePath, so a relative source found only in the caches or assets is not
// seen. An existing target file is replaced.
bool FileSystem::renameFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    std::error_code ec;
    fs::rename(writePath(from), writePath(to), ec);
    return !ec;
}

std::vector<std::string> FileSystem::listDirectory(const std::string& name) const {
    std::vector<std::string> names;
    // Only the first folder that matches is listed; folders of the same name under other roots are
    // not merged in.
    std::string path = resolve(name, true, false);
    if (path.empty()) return names;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (it->is_directory(ec)) entry += '/';
        names.push_back(entry);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
