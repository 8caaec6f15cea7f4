#pragma once

#include <string>

#include "engine/Value.h"

namespace engine {

// The persistent key-value store. Changes live in memory until `flush` writes them to a property
// list under the writable folder (or the file set for tests); the file is read on first use and
// read again whenever the file's path changes (a test pointing the writable folder elsewhere).
// Main thread only.
class UserDefaults {
public:
    static UserDefaults& shared();
    static constexpr const char* kFileName = "UserDefaults.plist";

    // reading: a missing key, or one of another kind that does not convert, gives the default
    std::string stringFor(const std::string& key, const std::string& fallback = "");
    int intFor(const std::string& key, int fallback = 0);
    int64_t int64For(const std::string& key, int64_t fallback = 0);
    bool boolFor(const std::string& key, bool fallback = false);
    float floatFor(const std::string& key, float fallback = 0);
    double doubleFor(const std::string& key, double fallback = 0);
    bool hasKey(const std::string& key);

    // writing
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, int64_t value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void remove(const std::string& key);
    // Writes every value out; true when the file now holds them.
    bool flush();
    // Drops unflushed changes and reads the file again.
    void reload();

    // The file: "" means kFileName under the writable folder.
    void setFilePath(const std::string& path);
    std::string filePath() const;
    bool hasUnflushedChanges() const { return dirty_; }

private:
    UserDefaults() = default;
    void ensureLoaded();
    const Value* find(const std::string& key);
    void put(const std::string& key, Value value);

    std::string customPath_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool dirty_ = false;
    // A file that could not be read is kept aside before the first flush replaces it.
    bool loadFailed_ = false;
    ValueMap values_;
};

}  // namespace engine
