#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

// The local game server (build/bin/game_server) for one test: started on a free loopback port
// with the same settings file as the test process, so both share the key pair; stopped on
// destruction. The test can point the settings' hosts at it, script the next replies of a path
// and read back what the server received.
class LocalServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string userAgent;
        bool digestOk = false;
        std::string data;   // the JSON text of the request parameters
        std::string query;
        int code = 0;       // the envelope's return code, 0 when none was sent
        int httpStatus = 0;
    };

    struct Options {
        bool realtime = false;   // also run the socket.io peer
        std::string dataDir;     // empty: the repository's server/data
        std::string stateDir;    // where the accounts are kept; empty: a temporary folder of its own
        std::vector<std::string> arguments;  // more of the server's options ("--today", "2030-05-10")
        // The fixture account of requests that name no account (a test that never registers a
        // device nor names an account plays it); empty: they are refused, as in play.
        std::string defaultAccount = "returning";
    };

    LocalServer();
    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // creation
    // Starts the server and waits until it answers. False (with the reason in error()) on failure.
    bool start();
    void stop();
    // Ends the server at once (SIGKILL), as a crash or a power-off of its process would: no
    // handler of it runs. start() again opens the same state when Options::stateDir names it.
    void kill();

    // state
    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    std::string host() const;        // "127.0.0.1:<port>"
    std::string baseUrl() const;     // "http://127.0.0.1:<port>"
    int realtimePort() const { return realtimePort_; }
    const std::string& error() const { return error_; }

    // The own id the server gives the first account it registers: one past the highest of the
    // fixture accounts (server/data/accounts/*/account.json), which issues add as they need them.
    static int nextNewAccountOwnId();

    // Points the shared settings' API, download and (when running) real-time hosts at this server,
    // which from then on is the one the game talks to.
    void pointSettingsHere() const;
    // The server the settings were last pointed at while it runs, or null.
    static LocalServer* serving();

    // control
    // Appends scripted replies for a path; replies is a JSON array (see the server's ReplyScript).
    bool script(const std::string& path, const std::string& repliesJson);
    // Lets the replies scripted with {"holdUntil": gate} go (until the next reset).
    bool openGate(const std::string& gate);
    // Forgets the scripts, the open gates and the requests received (held replies go), and puts
    // the accounts back as the fixtures have them.
    bool reset();
    // Forgets the scripts, the open gates and the records alone: the accounts stay, as a restart
    // of the app finds them.
    bool clearRecords();
    // Sets the server's clock to a day ("YYYY-MM-DD", the time of day running on from the
    // machine's); "" gives it the machine's date back.
    bool setToday(const std::string& day);
    // Any other request of the server's control routes (a path under /__control/, as the
    // real-time peer sends them): the HTTP status (0 when it does not answer) and the body.
    std::pair<int, std::string> control(const std::string& path, const std::string& body);
    std::vector<Received> received();
    std::vector<Received> received(const std::string& path);
    // Replies the server holds back now until a gate opens; -1 when it does not answer.
    int held();
    // Moves on with every call, to any server of the process, that may change which replies are
    // held back (a script, a gate, a reset, a server started, pointed at or stopped).
    static unsigned changes();

private:
    Options options_;
    int pid_ = -1;
    int port_ = 0;
    int realtimePort_ = 0;
    std::string error_;
};

}  // namespace support
