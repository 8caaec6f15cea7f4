/*
 * Keeps settings in memory, read from a property list on first use and written back only by
 * flush(). Reads go through find and writes through put or remove, and each of these calls
 * ensureLoaded first. Loading replaces values_, so changes not yet flushed are dropped by reload()
 * or a change of path.
 */
#include "engine/UserDefaults.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

// Lists and maps are not scalars: a typed getter answers its fallback for them, although hasKey
// says true.
bool isScalar(const Value& v) {
    return v.isNumber() || v.type() == Value::Type::Bool || v.type() == Value::Type::String;
}

}  // namespace

UserDefaults& UserDefaults::shared() {
    static UserDefaults instance;
    return instance;
}

std::string UserDefaults::filePath() const {
    if (!customPath_.empty()) return customPath_;
    return FileSystem::shared().writablePath() + kFileName;
}

void UserDefaults::setFilePath(const std::string& path) {
    customPath_ = path;
    // Nothing is read here; the next access loads from the new path.
    loaded_ = false;
}

void UserDefaults::ensureLoaded() {
    std::string path = filePath();
    // The path is compared as well, so a changed writable path is noticed without a call to
    // setFilePath.
    if (loaded_ && path == loadedPath_) return;
    values_.clear();
    dirty_ = false;
    loadFailed_ = false;
    // Set before the read, so a missing or unreadable file is not tried again on each access.
    loaded_ = true;
    loadedPath_ = path;
    auto& files = FileSystem::shared();
    if (!files.fileExists(path)) return;
    std::string error;
    Value root = PropertyList::readFile(path, &error);
    if (root.type() != Value::Type::Map) {
        loadFailed_ = true;
        logf(LogLevel::Error, "defaults", "cannot read {} ({}); starting empty, the file is kept as {}.broken",
             path, error.empty() ? "not a dictionary" : error, path);
        return;
    }
    values_ = std::move(root.asValueMap());
}

void UserDefaults::reload() {
    loaded_ = false;
    ensureLoaded();
}

// The pointer leads into values_; use it before the next change or load.
const Value* UserDefaults::find(const std::string& key) {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefaults::put(const std::string& key, Value value) {
    ensureLoaded();
    values_[key] = std::move(value);
    dirty_ = true;
}

std::string UserDefaults::stringFor(const std::string& key, const std::string& fallback) {
    const Value* v = find(key);
    if (!v || !isScalar(*v)) return fallback;
    return v->asString();
}

int UserDefaults::intFor(const std::string& key, int fallback) {
    const Value* v = find(key);
    return v && isScalar(*v) ? v->asInt() : fallback;
}

int64_t UserDefaults::int64For(const std::string& key, int64_t fallback) {
    const Value* v = find(key);
    return v && isScalar(*v) ? v->asInt64() : fallback;
}

bool UserDefaults::boolFor(const std::string& key, bool fallback) {
    const Value* v = find(key);
    return v && isScalar(*v) ? v->asBool() : fallback;
}

float UserDefaults::floatFor(const std::string& key, float fallback) {
    const Value* v = find(key);
    return v && isScalar(*v) ? v->asFloat() : fallback;
}

double UserDefaults::doubleFor(const std::string& key, double fallback) {
    const Value* v = find(key);
    return v && isScalar(*v) ? v->asDouble() : fallback;
}

bool UserDefaults::hasKey(const std::string& key) { return find(key) != nullptr; }

void UserDefaults::setString(const std::string& key, const std::string& value) { put(key, Value(value)); }
void UserDefaults::setInt(const std::string& key, int value) { put(key, Value(value)); }
void UserDefaults::setInt64(const std::string& key, int64_t value) { put(key, Value(value)); }
void UserDefaults::setBool(const std::string& key, bool value) { put(key, Value(value)); }
// A double holds any float exactly, so widening loses nothing.
void UserDefaults::setFloat(const std::string& key, float value) { put(key, Value(static_cast<double>(value))); }
void UserDefaults::setDouble(const std::string& key, double value) { put(key, Value(value)); }

void UserDefaults::remove(const std::string& key) {
    ensureLoaded();
    // Removing an absent key changes nothing and leaves dirty_ as it was.
    if (values_.erase(key)) dirty_ = true;
}

bool UserDefaults::flush() {
    ensureLoaded();
    auto& files = FileSystem::shared();
    if (loadFailed_) {
        // Keep what could not be read: it may be recoverable by hand, and replacing it silently
        // would lose it for good.
        files.renameFile(loadedPath_, loadedPath_ + ".broken");
        // Cleared so that a second flush does not move the file written below over the one kept as
        // .broken.
        loadFailed_ = false;
    }
    // The whole map is written, even when dirty_ is false. On failure dirty_ stays as it was, and
    // the values remain in memory for another flush.
    if (!PropertyList::writeFile(Value(values_), loadedPath_)) {
        logf(LogLevel::Error, "defaults", "cannot write {}", loadedPath_);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
