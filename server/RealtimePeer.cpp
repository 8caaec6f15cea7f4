/*
 * Runs a Python script as a child process and reads its port from the first line it writes to a
 * pipe. The pid kept by start() lets stop(), and so the destructor, end and reap the child. A
 * start that gets no valid line stops the child itself.
 */
#include "RealtimePeer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

RealtimePeer::~RealtimePeer() { stop(); }

int RealtimePeer::start(const std::string& script, int port, const std::string& signUrl) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    std::string portText = std::to_string(port);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return -1;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The signal mask survives fork and exec, so a SIGTERM blocked in the parent would stay
        // blocked in the script and stop() would wait on it.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        // Debian's interpreter: another python3 first on PATH may lack Debian's modules.
        ::execl("/usr/bin/python3", "python3", script.c_str(), "--port", portText.c_str(), "--sign-url",
                signUrl.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    pid_ = pid;
    // The peer prints "realtime <port>" once it listens.
    std::string line;
    char c = 0;
    pollfd p{out[0], POLLIN, 0};
    while (line.size() < 200) {
        // The 20 seconds apply to each byte, not to the whole line.
        if (::poll(&p, 1, 20000) <= 0) break;
        ssize_t n = ::read(out[0], &c, 1);
        if (n <= 0 || c == '\n') break;
        line += c;
    }
    ::close(out[0]);
    const std::string mark = "realtime ";
    if (line.rfind(mark, 0) != 0) {
        stop();
        return -1;
    }
    // "realtime 8123" gives 8123, read from offset 9.
    return std::atoi(line.c_str() + mark.size());
}

void RealtimePeer::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // A second stop(), such as the destructor's, then does nothing.
    pid_ = -1;
}
