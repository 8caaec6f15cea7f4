#include "engine/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

Folder::Folder(const std::string& path) {
    // A handle for naming files under, not for listing: no read permission is needed.
    fd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

Folder::Folder(Folder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Folder::~Folder() {
    if (fd_ >= 0) ::close(fd_);
}

bool Folder::readText(const char* name, std::string& out) const {
    out.clear();
    return fd_ >= 0 && readAt(fd_, name, out);
}

bool Folder::readFile(const std::string& path, std::string& out) {
    out.clear();
    return !path.empty() && readAt(AT_FDCWD, path.c_str(), out);
}

// One open (which never waits, should the name be a pipe), one status and the reads: a stream
// with its seeks costs several calls more per file.
bool Folder::readAt(int folder, const char* name, std::string& out) {
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (ok && done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // A file cut short while it is read fails, as a read error does.
            if (n <= 0) ok = false;
            else done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

}  // namespace engine
