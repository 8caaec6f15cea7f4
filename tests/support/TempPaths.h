#pragma once

#include <string>
#include <vector>

namespace support {

// A fresh writable and caches folder for one test: made on construction, handed to the file
// system (search paths emptied), and removed with everything inside on destruction, when the
// previous roots and search paths come back.
class TempPaths {
public:
    TempPaths();
    ~TempPaths();
    TempPaths(const TempPaths&) = delete;
    TempPaths& operator=(const TempPaths&) = delete;

    // Both end with '/'.
    const std::string& writable() const { return writable_; }
    const std::string& caches() const { return caches_; }
    const std::string& root() const { return root_; }

    // Writes `text` at `relative` under the root (parents made); returns the absolute path.
    std::string writeFile(const std::string& relative, const std::string& text) const;
    // The bytes of any file, "" when it cannot be read.
    static std::string readFile(const std::string& path);

private:
    std::string root_;
    std::string writable_;
    std::string caches_;
    std::string oldWritable_;
    std::string oldCaches_;
    std::vector<std::string> oldSearchPaths_;
};

}  // namespace support
