// The local game server. Tests start it on a free loopback port; scripts/run starts it for local
// play on the settings' port.
//   game_server [--port N] [--data DIR] [--state DIR] [--settings FILE] [--realtime-port N] [--local-play] [--control [--default-account UUID]] [--today YYYY-MM-DD] [--seed N]
// --control adds the routes through which tests script replies and read what arrived
// (/__control/*); never for play, where anyone on the machine could use them. With it,
// --default-account names the account that answers requests whose uuid names none (a test's
// device that never registered); without it such requests are refused.
// --today sets the day of the server's clock (login bonus, action points, campaign and event
// periods); --seed the random source of its draws. It refuses a port another process listens on.
// It prints "listening 127.0.0.1:<port>" once it accepts connections, and
// "realtime 127.0.0.1:<port>" when the socket.io peer runs. The players' accounts live in
// accounts.sqlite under the --state folder (kept from run to run, for local play), else in a
// fresh temporary folder that goes when the server stops (tests); never under the data folder.
#include <openssl/rand.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "GameServer.h"
#include "RealtimePeer.h"
#include "engine/Settings.h"

namespace fs = std::filesystem;

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: game_server [--port N] [--data DIR] [--state DIR] [--settings FILE] [--realtime-port N]"
                 " [--local-play] [--control [--default-account UUID]] [--today YYYY-MM-DD] [--seed N]\n");
}

bool readInt(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 0 || v > 65535) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = -1;
    int realtimePort = -1;
    bool localPlay = false;
    bool control = false;
    std::string dataDir;
    std::string stateDir;
    std::string today;
    std::optional<uint64_t> seed;
    std::string defaultAccount;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            if (!readInt(argv[++i], port)) return usage(), 2;
        } else if (arg == "--realtime-port" && hasValue) {
            if (!readInt(argv[++i], realtimePort)) return usage(), 2;
        } else if (arg == "--data" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--state" && hasValue) {
            stateDir = argv[++i];
        } else if (arg == "--settings" && hasValue) {
            ::setenv("MIVY_SETTINGS", argv[++i], 1);
        } else if (arg == "--today" && hasValue) {
            today = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            const unsigned long long value = std::strtoull(argv[++i], &end, 10);
            if (!end || *end) return usage(), 2;
            seed = value;
        } else if (arg == "--local-play") {
            localPlay = true;
        } else if (arg == "--control") {
            control = true;
        } else if (arg == "--default-account" && hasValue) {
            defaultAccount = argv[++i];
        } else {
            usage();
            return 2;
        }
    }

    if (!defaultAccount.empty() && !control) {
        std::fprintf(stderr, "game_server: --default-account is for tests, with --control\n");
        return 2;
    }
    auto& settings = engine::Settings::shared();
    if (settings.path().empty()) {
        std::fprintf(stderr, "game_server: no settings file could be read\n");
        return 1;
    }
    if (localPlay) {
        if (port < 0) port = static_cast<int>(settings.integer("server.port"));
        if (realtimePort < 0) realtimePort = settings.realtimePort();
    }
    if (port < 0) port = 0;
    if (dataDir.empty()) {
        std::string configured = settings.string("server.dataDir");
        fs::path candidate = configured.empty() ? fs::path() : fs::path(settings.baseDirectory()) / configured;
        std::error_code ec;
        dataDir = !configured.empty() && fs::is_directory(candidate, ec) ? candidate.string() : MIVY_SERVER_DATA_DIR;
    }

    // Whoever started the server may stop reading its output once the port is known.
    ::signal(SIGPIPE, SIG_IGN);
    // Signals are taken by one thread, which stops the server in an orderly way.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string temporaryState;
    if (stateDir.empty()) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "game_server-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "game_server: cannot make a folder for the accounts\n");
            return 1;
        }
        stateDir = temporaryState = pattern;
    } else {
        std::error_code ec;
        fs::create_directories(stateDir, ec);
    }
    // Declared before the server, so that it goes after the server has closed the store.
    struct TemporaryFolder {
        std::string path;
        ~TemporaryFolder() {
            std::error_code ec;
            if (!path.empty()) fs::remove_all(path, ec);
        }
    } removeOnExit{temporaryState};

    // The real-time peer alone may have frames signed outside tests: by a token it inherits.
    std::string signToken;
    if (realtimePort >= 0 && !control) {
        unsigned char bytes[16];
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            std::fprintf(stderr, "game_server: no random bytes for the real-time peer's token\n");
            return 1;
        }
        static const char* digits = "0123456789abcdef";
        for (unsigned char b : bytes) signToken += std::string{digits[b >> 4], digits[b & 15]};
        ::setenv("MIVY_SIGN_TOKEN", signToken.c_str(), 1);
    }
    GameServer server({dataDir, settings.privateKeyFile(), (fs::path(stateDir) / "accounts.sqlite").string(),
                       MIVY_CONVERSATION_SCRIPT_DIR, today, seed, (fs::path(stateDir) / "mail.txt").string(),
                       settings.storePublicKeyFile(), control, signToken, defaultAccount});
    std::string error;
    if (!server.setup(error)) {
        std::fprintf(stderr, "game_server: %s\n", error.c_str());
        return 1;
    }
    int bound = server.bind(port, error);
    if (bound <= 0) {
        std::fprintf(stderr, "game_server: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening 127.0.0.1:%d\n", bound);
    std::fflush(stdout);

    std::thread serving([&] { server.run(); });

    RealtimePeer peer;
    if (realtimePort >= 0) {
        std::string script = std::string(MIVY_SERVER_DIR) + "/realtime_peer.py";
        int rt = peer.start(script, realtimePort, "http://127.0.0.1:" + std::to_string(bound) + "/__control/sign");
        if (rt <= 0) {
            std::fprintf(stderr, "game_server: the real-time peer did not start\n");
        } else {
            std::printf("realtime 127.0.0.1:%d\n", rt);
            std::fflush(stdout);
        }
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    peer.stop();
    server.stop();
    serving.join();
    return 0;
}
