/*
 * Joins names to a folder that gets a closing '/' when it lacks one: "se" becomes "se/", empty
 * stays empty.
 */
#include "audio/FileBinder.h"

#include "engine/FileSystem.h"

namespace audio {

FileBinder::FileBinder(std::string directory) : directory_(std::move(directory)) {
    if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

std::string FileBinder::resolve(const std::string& name) const {
    if (!engine::FileSystem::isSafeRelativePath(name)) return "";
    return directory_ + name;
}

}  // namespace audio
