/*
 * Swaps the shared file system's roots and search paths for a throwaway folder and puts the saved
 * ones back on destruction. Each instance saves what it finds, so nested instances must end in
 * reverse order of construction.
 */
#include "support/TempPaths.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/FileSystem.h"

namespace fs = std::filesystem;

namespace support {

TempPaths::TempPaths() {
    std::string pattern = (fs::temp_directory_path() / "mivy-test-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so pattern must be writable and afterwards holds the
    // folder's real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern + "/";
    writable_ = root_ + "writable/";
    caches_ = root_ + "caches/";
    fs::create_directories(writable_);
    fs::create_directories(caches_);

    auto& files = engine::FileSystem::shared();
    oldWritable_ = files.writablePath();
    oldCaches_ = files.cachesPath();
    oldSearchPaths_ = files.searchPaths();
    files.setWritablePath(writable_);
    files.setCachesPath(caches_);
    files.setSearchPaths({});
}

TempPaths::~TempPaths() {
    auto& files = engine::FileSystem::shared();
    files.setWritablePath(oldWritable_);
    files.setCachesPath(oldCaches_);
    files.setSearchPaths(oldSearchPaths_);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ec);
}

std::string TempPaths::writeFile(const std::string& relative, const std::string& text) const {
    // An absolute `relative` would replace the root in this join.
    fs::path path = fs::path(root_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path.string();
}

std::string TempPaths::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace support
