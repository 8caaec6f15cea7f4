#pragma once

#include <string>

namespace audio {

// A folder that relative sound file names are read from instead of the package's assets.
class FileBinder {
public:
    explicit FileBinder(std::string directory);

    const std::string& directory() const { return directory_; }
    // The absolute path of `name` inside the folder, or "" when the name would leave it.
    std::string resolve(const std::string& name) const;

private:
    std::string directory_;
};

}  // namespace audio
