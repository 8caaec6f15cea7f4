#pragma once

#include <memory>
#include <string>

namespace engine {

// A native library opened while the app runs, as a phone app opens a vendor's library that may
// not be installed: the library may be missing, and so may any entry point in it. Symbols are
// bound lazily, so a library whose own dependencies are incomplete still opens.
class SharedLibrary {
public:
    // A name without "/" is searched as the system's loader searches; null when it cannot be
    // opened (the reason is logged at debug level).
    static std::unique_ptr<SharedLibrary> open(const std::string& name);

    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address of an exported function or variable; null when the library has none.
    void* symbol(const std::string& name) const;
    const std::string& name() const { return name_; }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    void* handle_;
    std::string name_;
};

}  // namespace engine
