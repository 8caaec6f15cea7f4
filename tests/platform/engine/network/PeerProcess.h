#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace nettest {

// The Python socket.io peer (sio_peer.py beside this file), run with Debian's interpreter for the
// length of one test. It is stopped by its own process id when this object goes away.
class PeerProcess {
public:
    explicit PeerProcess(const std::vector<std::string>& arguments = {});
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // The loopback port the peer listens on, 0 when it did not come up.
    int port() const { return port_; }
    // What the peer printed before it failed to come up (for the test's message).
    const std::string& output() const { return output_; }
    std::string url(const std::string& nameSpace) const;

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string output_;
};

}  // namespace nettest
