#pragma once

#include <string>

// The socket.io peer of the real-time tests: Debian's python3-socketio server (realtime_peer.py
// beside this program), started as a child process and stopped with it.
class RealtimePeer {
public:
    RealtimePeer() = default;
    ~RealtimePeer();
    RealtimePeer(const RealtimePeer&) = delete;
    RealtimePeer& operator=(const RealtimePeer&) = delete;

    // Starts the script on the port (0: a free one) and waits until it reports its port; the
    // frames it relays are signed through signUrl. The bound port, or -1.
    int start(const std::string& script, int port, const std::string& signUrl);
    void stop();

private:
    int pid_ = -1;
};
