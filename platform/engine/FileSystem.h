#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The game's view of files. Relative names are looked up through the search paths under three
// roots, in this order: the writable folder, the caches folder, the package's assets; absolute
// names are used as given. Relative names given to writing calls land in the writable folder.
// Folder paths handed out end with '/'. Safe to call from worker threads.
class FileSystem {
public:
    static FileSystem& shared();

    // roots
    // The writable folder: MIVY_WRITABLE_PATH, else $XDG_DATA_HOME/mivy, else ~/.local/share/mivy.
    std::string writablePath() const;
    void setWritablePath(const std::string& path);
    // The caches folder: MIVY_CACHES_PATH, else $XDG_CACHE_HOME/mivy, else ~/.cache/mivy.
    std::string cachesPath() const;
    void setCachesPath(const std::string& path);
    // The package's assets: MIVY_ASSETS_PATH, else ../../assets beside the program, else the
    // source tree's assets folder. Empty when none exists.
    std::string assetsPath() const;
    void setAssetsPath(const std::string& path);
    // Back to the defaults of the environment, search paths emptied.
    void resetToDefaults();

    // Folders tried, in order, before the bare roots. A relative entry is tried under each root;
    // an absolute one as it stands. The list may be empty.
    std::vector<std::string> searchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);

    // lookup
    // The absolute path of an existing file or folder, or "" when there is none.
    std::string fullPath(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    bool directoryExists(const std::string& name) const;
    // Whether a name from outside data stays inside the folder it is joined to: not empty, not
    // absolute, no ".." component, no backslash, no NUL.
    static bool isSafeRelativePath(const std::string& name);

    // reading ("" / empty when missing or unreadable; the bool forms tell the two apart)
    std::string readText(const std::string& name) const;
    std::vector<uint8_t> readBytes(const std::string& name) const;
    bool readText(const std::string& name, std::string& out) const;
    bool readBytes(const std::string& name, std::vector<uint8_t>& out) const;

    // writing. Whole-file writes go to a temporary name first and are renamed over the target,
    // so an interrupted write never leaves a truncated file. The parent folder must exist.
    bool writeText(const std::string& name, const std::string& text);
    bool writeBytes(const std::string& name, const std::vector<uint8_t>& bytes);
    // The same, readable and writable by the owner alone (0600), also while it is written.
    bool writePrivateText(const std::string& name, const std::string& text);
    bool appendText(const std::string& name, const std::string& text);
    bool createDirectory(const std::string& name);  // with its parents; true when it exists
    bool removeFile(const std::string& name);
    bool removeDirectory(const std::string& name);  // with everything inside
    bool renameFile(const std::string& from, const std::string& to);
    // The names inside a folder (not paths), sorted; folders end with '/'. Empty when missing.
    std::vector<std::string> listDirectory(const std::string& name) const;

    // The path a writing call uses for `name`: itself when absolute, else under the writable root.
    std::string writePath(const std::string& name) const;

private:
    FileSystem();
    std::string resolve(const std::string& name, bool wantDirectory, bool wantFile) const;
    bool writeWhole(const std::string& name, const char* data, size_t size, bool ownerOnly);

    mutable std::mutex mutex_;
    std::string writable_;
    std::string caches_;
    std::string assets_;
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
