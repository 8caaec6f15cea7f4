#pragma once

// The game binary and the local server as whole processes, for the benchmarks that time a launch
// from outside: the server on a free loopback port with a state folder of its own, and the game
// run headless against it with a settings file and writable folders of its own, so that one run
// finds what the run before left (its cache files) and nothing of anybody else's.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Settings.h"

#ifndef MIVY_BIN_DIR
#error "MIVY_BIN_DIR names the folder of the game and game_server binaries (bench/CMakeLists.txt)"
#endif

extern char** environ;

namespace bench {

// What one finished process cost: its wall time and its own processor time.
struct ProcessRun {
    int exitCode = -1;
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system
    std::string output;     // its standard output
};

class GameProcesses {
public:
    explicit GameProcesses(const std::string& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
    }
    ~GameProcesses() { stopServer(); }
    GameProcesses(const GameProcesses&) = delete;
    GameProcesses& operator=(const GameProcesses&) = delete;

    // Starts the server and writes the game's settings file naming it; false (with `error`) when
    // the server did not report its port.
    bool startServer(std::string& error) {
        const std::string settings = engine::Settings::shared().path();
        const std::string data = MIVY_SOURCE_DIR "/server/data";
        const std::string state = folder_ + "/server-state";
        std::filesystem::create_directories(state);
        int out[2];
        if (::pipe(out) != 0) return fail(error, "no pipe");
        const pid_t pid = ::fork();
        if (pid < 0) return fail(error, "no fork");
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const std::string binary = MIVY_BIN_DIR "/game_server";
            const char* args[] = {"game_server", "--port", "0",  "--data", data.c_str(), "--settings", settings.c_str(),
                                  "--state",     state.c_str(), nullptr};
            ::execv(binary.c_str(), const_cast<char* const*>(args));
            std::_Exit(127);
        }
        ::close(out[1]);
        server_ = pid;
        const std::string line = readLine(out[0]);
        ::close(out[0]);
        const std::string listening = "listening 127.0.0.1:";
        if (line.rfind(listening, 0) != 0) return fail(error, "the server did not report its port (" + line + ")");
        serverPort_ = std::atoi(line.c_str() + listening.size());
        const std::string host = "127.0.0.1:" + line.substr(listening.size());
        return writeSettings(settings, host, error);
    }

    // The loopback port the server listens on; 0 before it started.
    int serverPort() const { return serverPort_; }

    // The server's own processor time so far.
    double serverCpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(server_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The fields after the command's closing parenthesis; user and system time are the 12th
        // and 13th of them, in clock ticks.
        const size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        double ticks = 0;
        for (int i = 1; i <= 13 && fields >> field; ++i) {
            if (i >= 12) ticks += std::atof(field.c_str());
        }
        return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

    // Runs the game headless with these arguments and waits for it.
    ProcessRun runGame(const std::vector<std::string>& arguments) const {
        ProcessRun run;
        std::vector<std::string> words = {"game", "--headless"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables = {"MIVY_SETTINGS=" + folder_ + "/settings.json",
                                              "MIVY_WRITABLE_PATH=" + folder_ + "/game/",
                                              "MIVY_CACHES_PATH=" + folder_ + "/game-caches/"};
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("MIVY_", 0) != 0) variables.push_back(variable);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return run;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string binary = MIVY_BIN_DIR "/game";
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            return run;
        }
        char buffer[4096];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
        ::close(out[0]);
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // Forgets what the game keeps between runs (its cache files and user defaults).
    void clearGameFolders() const {
        std::error_code ec;
        std::filesystem::remove_all(folder_ + "/game", ec);
        std::filesystem::remove_all(folder_ + "/game-caches", ec);
    }

private:
    static bool fail(std::string& error, const std::string& what) {
        error = what;
        return false;
    }

    static double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

    // One line of the server's output, waiting at most half a minute for it.
    static std::string readLine(int fd) {
        std::string line;
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        while (line.size() < 256 && ::poll(&p, 1, 30000) > 0 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    // The development settings with the server's address and the key files by their full paths.
    bool writeSettings(const std::string& source, const std::string& host, std::string& error) const {
        std::ifstream in(source);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        if (!doc.IsObject() || !doc.HasMember("api") || !doc.HasMember("download") || !doc.HasMember("keys")) {
            return fail(error, "the settings file " + source + " is not as expected");
        }
        auto& allocator = doc.GetAllocator();
        auto set = [&](const char* object, const char* member, const std::string& value) {
            rapidjson::Value& owner = doc[object];
            rapidjson::Value copy(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
            if (owner.HasMember(member)) owner[member] = copy;
            else owner.AddMember(rapidjson::Value(member, allocator), copy, allocator);
        };
        set("api", "host", host);
        set("download", "host", host);
        set("keys", "publicKey", engine::Settings::shared().publicKeyFile());
        set("keys", "privateKey", engine::Settings::shared().privateKeyFile());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        doc.Accept(writer);
        std::ofstream(folder_ + "/settings.json") << buffer.GetString();
        return true;
    }

    void stopServer() {
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        int status = 0;
        ::waitpid(server_, &status, 0);
        server_ = -1;
    }

    std::string folder_;
    pid_t server_ = -1;
    int serverPort_ = 0;
};

}  // namespace bench
