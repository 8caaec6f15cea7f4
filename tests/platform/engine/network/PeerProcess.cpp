#include "PeerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

extern char** environ;

namespace nettest {

namespace {

std::string scriptPath() {
    return (std::filesystem::path(MIVY_SOURCE_DIR) / "tests/platform/engine/network/sio_peer.py").string();
}

}  // namespace

PeerProcess::PeerProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;

    std::vector<std::string> words = {"/usr/bin/python3", scriptPath()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        pid_ = -1;
        ::close(pipeEnds[0]);
        return;
    }

    // The interpreter needs a moment to import its modules; the bound is generous for slow CI.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (::poll(&readable, 1, 200) <= 0) continue;
        char chunk[256];
        ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (got <= 0) break;
        output_.append(chunk, static_cast<size_t>(got));
        size_t line = output_.find("PORT ");
        if (line != std::string::npos && output_.find('\n', line) != std::string::npos)
            port_ = std::stoi(output_.substr(line + 5));
    }
    ::close(pipeEnds[0]);
}

PeerProcess::~PeerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // A peer that does not stop on request within a few seconds is killed outright.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            return;
        }
        pollfd none{-1, 0, 0};
        ::poll(&none, 1, 5);
    }
}

std::string PeerProcess::url(const std::string& nameSpace) const {
    return "http://127.0.0.1:" + std::to_string(port_) + nameSpace;
}

}  // namespace nettest
