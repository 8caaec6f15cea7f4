#pragma once

#include <string>

namespace engine {

// A folder held open for reading many of its files: each file is then opened by its own name
// in the folder, and the open walks that name alone instead of the folder's whole path from
// the root again (for the hundred-odd cache files of a start, the walk was half of a read).
// Reads from several threads at once are safe.
class Folder {
public:
    // No folder: every read fails.
    Folder() = default;
    // Opens the folder at `path`; isOpen() is false when there is none.
    explicit Folder(const std::string& path);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    ~Folder();

    bool isOpen() const { return fd_ >= 0; }
    // The whole file `name` (relative to the folder) into `out`; false, with `out` empty, when
    // it is missing, not a regular file (a folder, a pipe, a device) or cannot be read whole.
    bool readText(const char* name, std::string& out) const;
    // The same for a path from the working folder or the root.
    static bool readFile(const std::string& path, std::string& out);

private:
    static bool readAt(int folder, const char* name, std::string& out);

    int fd_ = -1;
};

}  // namespace engine
