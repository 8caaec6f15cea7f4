/*
 * Gives a fuzz run one scratch folder and points the program's writes at it. The first call to
 * `shared` builds the folder, the settings variable and the file-system paths, so a target must
 * make that call before code that reads settings or files. The folder is deleted at process exit.
 */
#include "support/FuzzEnvironment.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace fuzz {

FuzzEnvironment& FuzzEnvironment::shared() {
    static FuzzEnvironment environment;
    return environment;
}

FuzzEnvironment::FuzzEnvironment() {
    std::string pattern = (fs::temp_directory_path() / "mivy-fuzz-XXXXXX").string();
    // `mkdtemp` replaces the X characters in place, so `pattern` names the real folder afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern + "/";
    engine::Log::setThreshold(engine::LogLevel::Silent);
    // Read on the settings' first use: a development file (and key pair) of the run's own.
    setenv("MIVY_SETTINGS", (folder_ + "settings.json").c_str(), 1);
    auto& files = engine::FileSystem::shared();
    files.setWritablePath(folder_);
    files.setCachesPath(folder_);
}

FuzzEnvironment::~FuzzEnvironment() {
    // With an error code, `remove_all` reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

std::string FuzzEnvironment::write(const std::string& name, const uint8_t* data, size_t size) const {
    fs::path path = fs::path(folder_) / name;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

void FuzzEnvironment::remove(const std::string& name) const {
    std::error_code ec;
    fs::remove_all(fs::path(folder_) / name, ec);
}

}  // namespace fuzz
