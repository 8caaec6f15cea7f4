#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// What every fuzz target sets up once: a silent log (a reader may log every input), a fresh
// temporary folder as the writable and caches folders (removed when the run ends), and a
// development settings file of its own there, so that no target touches the checkout's.
class FuzzEnvironment {
public:
    static FuzzEnvironment& shared();

    // The temporary folder, ending with '/'.
    const std::string& folder() const { return folder_; }
    // Writes the input under `name` in the folder (parents made); returns its full path.
    std::string write(const std::string& name, const uint8_t* data, size_t size) const;
    // Removes `name` (a file or a folder with everything inside) from the folder.
    void remove(const std::string& name) const;

    FuzzEnvironment(const FuzzEnvironment&) = delete;
    FuzzEnvironment& operator=(const FuzzEnvironment&) = delete;

private:
    FuzzEnvironment();
    ~FuzzEnvironment();

    std::string folder_;
};

// The input as text.
inline std::string textOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
