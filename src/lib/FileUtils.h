#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qfn {

// Writing files with their folders made on the way, and the app's standard folders under the
// writable path. Relative paths land in the writable folder.
namespace FileUtils {

// The path up to, not including, its last "/" or "\\"; the whole path when it has neither.
std::string getDirName(const std::string& path);

// Whole-file writes replace the file through a temporary name, so a failed write never leaves
// a truncated file. True only when every element was written.
bool writeToFile(const void* bytes, size_t elementSize, size_t count, const std::string& path);
bool writeToFile(const std::string& text, const std::string& path);
bool writeToFile(const std::vector<uint8_t>& data, const std::string& path);
bool appendToFile(const void* bytes, size_t elementSize, size_t count, const std::string& path);
bool appendToFile(const std::string& text, const std::string& path);
bool appendToFile(const std::vector<uint8_t>& data, const std::string& path);

// Reads, tests and removals of a file under the writable path (an absolute path as it stands).
// Unlike the engine's lookup they never fall back on the caches or the assets, so a file the
// game wrote is the only one they see. "" when the file is missing or unreadable.
std::string readFromFile(const std::string& path);
// The same, and "" as well for a file larger than maxBytes (a budget on a file from outside).
std::string readFromFile(const std::string& path, size_t maxBytes);
bool isFileExists(const std::string& path);
// False when the file was not there or could not be removed.
bool removeFile(const std::string& path);

// A C file handle, or null for an empty path or mode; writing and appending modes make the
// file's folder first (and refuse a path without one).
FILE* openFile(const std::string& path, const std::string& mode);

// The writable path followed by "Documents/", "AppSupport/" and "Caches/".
std::string getDocumentsPath();
std::string getAppSupportPath();
std::string getCachesPath();
// Makes the three folders above.
void setup(const std::string& name);

}  // namespace FileUtils
}  // namespace qfn
