#include "lib/FileUtils.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/FileSystem.h"

namespace qfn::FileUtils {

namespace {

bool ensureDirectoryOf(const std::string& path) {
    auto& files = engine::FileSystem::shared();
    const std::string dir = getDirName(path);
    if (dir.empty() || dir == path) return true;  // no folder part: the writable folder itself
    if (files.directoryExists(files.writePath(dir))) return true;
    return files.createDirectory(files.writePath(dir));
}

bool byteCount(size_t elementSize, size_t count, size_t& total) {
    if (elementSize != 0 && count > std::numeric_limits<size_t>::max() / elementSize) return false;
    total = elementSize * count;
    return true;
}

bool write(const void* bytes, size_t elementSize, size_t count, const std::string& path, bool append) {
    size_t total = 0;
    if (path.empty() || !byteCount(elementSize, count, total) || (total > 0 && !bytes)) return false;
    if (!ensureDirectoryOf(path)) return false;
    auto& files = engine::FileSystem::shared();
    const auto* begin = static_cast<const uint8_t*>(bytes);
    if (append) return files.appendText(path, std::string(reinterpret_cast<const char*>(begin), total));
    return files.writeBytes(path, std::vector<uint8_t>(begin, begin + total));
}

}  // namespace

std::string getDirName(const std::string& path) {
    size_t pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(0, pos);
}

bool writeToFile(const void* bytes, size_t elementSize, size_t count, const std::string& path) {
    return write(bytes, elementSize, count, path, false);
}

bool writeToFile(const std::string& text, const std::string& path) {
    return write(text.data(), 1, text.size(), path, false);
}

bool writeToFile(const std::vector<uint8_t>& data, const std::string& path) {
    return write(data.data(), 1, data.size(), path, false);
}

bool appendToFile(const void* bytes, size_t elementSize, size_t count, const std::string& path) {
    return write(bytes, elementSize, count, path, true);
}

bool appendToFile(const std::string& text, const std::string& path) {
    return write(text.data(), 1, text.size(), path, true);
}

bool appendToFile(const std::vector<uint8_t>& data, const std::string& path) {
    return write(data.data(), 1, data.size(), path, true);
}

std::string readFromFile(const std::string& path) {
    if (path.empty()) return {};
    auto& files = engine::FileSystem::shared();
    std::string text;
    return files.readText(files.writePath(path), text) ? text : std::string();
}

std::string readFromFile(const std::string& path, size_t maxBytes) {
    if (path.empty()) return {};
    auto& files = engine::FileSystem::shared();
    std::error_code error;
    const auto size = std::filesystem::file_size(files.writePath(path), error);
    if (error || size > maxBytes) return {};
    return readFromFile(path);
}

bool isFileExists(const std::string& path) {
    if (path.empty()) return false;
    auto& files = engine::FileSystem::shared();
    return files.fileExists(files.writePath(path));
}

bool removeFile(const std::string& path) {
    if (!isFileExists(path)) return false;
    auto& files = engine::FileSystem::shared();
    return files.removeFile(files.writePath(path));
}

FILE* openFile(const std::string& path, const std::string& mode) {
    if (path.empty() || mode.empty()) return nullptr;
    auto& files = engine::FileSystem::shared();
    const std::string full = files.writePath(path);
    if (mode.find_first_of("wa") != std::string::npos) {
        const std::string dir = getDirName(path);
        if (dir.empty() || dir == path) return nullptr;
        if (!ensureDirectoryOf(path)) return nullptr;
    }
    return std::fopen(full.c_str(), mode.c_str());
}

std::string getDocumentsPath() {
    return engine::FileSystem::shared().writablePath() + "Documents/";
}

std::string getAppSupportPath() {
    return engine::FileSystem::shared().writablePath() + "AppSupport/";
}

std::string getCachesPath() {
    return engine::FileSystem::shared().writablePath() + "Caches/";
}

void setup(const std::string&) {
    auto& files = engine::FileSystem::shared();
    files.createDirectory(getDocumentsPath());
    files.createDirectory(getAppSupportPath());
    files.createDirectory(getCachesPath());
}

}  // namespace qfn::FileUtils
