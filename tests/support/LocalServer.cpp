/*
 * Runs the game server as a child process and steers it over HTTP on the loopback address. start()
 * forks, reads the chosen ports from the child's output and confirms with a ping;
 * pointSettingsHere() then turns the game's settings to it, and stop() or kill() ends and reaps
 * it. The control calls each open a short-lived client and report failure by their return value.
 * Two file-wide variables record which server the game talks to and how often something happened
 * that may alter its held replies.
 */
#include "support/LocalServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <httplib.h>
#include <rapidjson/document.h>

#include "engine/Settings.h"

#ifndef MIVY_GAME_SERVER
#error "MIVY_GAME_SERVER names the game_server binary (tests/CMakeLists.txt)"
#endif

namespace support {
namespace {

// Reads one line from the child's output, waiting at most the given time for it.
bool readLine(int fd, std::string& line, int timeoutMs) {
    line.clear();
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (line.size() < 256) {
        // Zero means the wait ran out and a negative value an error. Either way the partial line
        // stays in the buffer, and start() quotes it when the port line fails.
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        // One byte at a time, so nothing past the newline is taken: the real-time line may already
        // be in the pipe for the next call.
        ssize_t n = ::read(fd, &c, 1);
        if (n <= 0) return false;
        if (c == '\n') return true;
        line += c;
    }
    return false;
}

// A control call is an outside wait: a reset rewrites every account, which on a loaded machine
// under the sanitizers takes seconds (httplib's own read timeout is 5 s).
constexpr int kControlTimeoutSeconds = 120;

httplib::Client controlClient(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(kControlTimeoutSeconds, 0);
    client.set_read_timeout(kControlTimeoutSeconds, 0);
    client.set_write_timeout(kControlTimeoutSeconds, 0);
    return client;
}

// The server the game talks to (LocalServer::serving).
const LocalServer* gServing = nullptr;
// Counts the calls that may change which replies a server holds back (LocalServer::changes).
unsigned gChanges = 0;

}  // namespace

LocalServer::LocalServer() : LocalServer(Options{}) {}

LocalServer::LocalServer(Options options) : options_(std::move(options)) {}

// Ends the child with its owner, so a server does not outlive the object that started it.
LocalServer::~LocalServer() { stop(); }

std::string LocalServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

std::string LocalServer::baseUrl() const { return "http://" + host(); }

bool LocalServer::start() {
    // A second start keeps the running child and its ports.
    if (running()) return true;
    // Both processes use one settings file, hence one key pair.
    std::string settingsPath = engine::Settings::shared().path();
    std::string dataDir = options_.dataDir.empty() ? std::string(MIVY_SERVER_DATA_DIR) : options_.dataDir;
    int out[2];
    if (::pipe(out) != 0) {
        error_ = "pipe failed";
        return false;
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        error_ = "fork failed";
        return false;
    }
    if (pid == 0) {
        // The server goes when the test process goes, even when it crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        // The list holds bare pointers, so the strings behind them must live until execv. Port 0
        // leaves the choice of a free port open, and the number is read back from the output.
        std::vector<const char*> args = {"game_server", "--port", "0", "--data", dataDir.c_str(), "--settings",
                                         settingsPath.c_str(), "--control"};
        if (options_.realtime) args.insert(args.end(), {"--realtime-port", "0"});
        if (!options_.stateDir.empty()) args.insert(args.end(), {"--state", options_.stateDir.c_str()});
        // Declared outside the condition so that its text outlives the if statement and is still
        // there for execv.
        const std::string defaultUuid = "fixture-" + options_.defaultAccount;
        if (!options_.defaultAccount.empty()) args.insert(args.end(), {"--default-account", defaultUuid.c_str()});
        for (const std::string& argument : options_.arguments) args.push_back(argument.c_str());
        // execv finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        ::execv(MIVY_GAME_SERVER, const_cast<char* const*>(args.data()));
        // Reached only when execv fails. _Exit skips the exit handlers and static destructors that
        // the child copied from the test process.
        std::_Exit(127);
    }
    ::close(out[1]);
    // Stored before the first read, because the failure paths below call stop(), which needs the
    // pid.
    pid_ = pid;
    // The parent's write end is closed by now, so a child that dies early ends the read at once
    // instead of using up the whole wait.
    std::string line;
    const std::string listening = "listening 127.0.0.1:";
    // rfind with position 0 tests for a prefix: the line has to begin with the expected words.
    if (!readLine(out[0], line, 20000) || line.rfind(listening, 0) != 0) {
        ::close(out[0]);
        error_ = "the server did not report its port (" + line + ")";
        stop();
        return false;
    }
    port_ = std::atoi(line.c_str() + listening.size());
    // The real-time line is read second from the same pipe, so the child has to print it after the
    // port line.
    if (options_.realtime) {
        const std::string realtime = "realtime 127.0.0.1:";
        if (!readLine(out[0], line, 30000) || line.rfind(realtime, 0) != 0) {
            ::close(out[0]);
            error_ = "the real-time peer did not start";
            stop();
            return false;
        }
        realtimePort_ = std::atoi(line.c_str() + realtime.size());
    }
    ::close(out[0]);
    // The port is bound and listening once it is printed; one answered ping confirms it.
    httplib::Client client = controlClient(port_);
    auto res = client.Get("/__control/ping");
    if (!res || res->status != 200) {
        error_ = "the server does not answer";
        stop();
        return false;
    }
    return true;
}

// The pointer is const because the const method pointSettingsHere() stores it; the cast gives
// callers back a server they can control.
LocalServer* LocalServer::serving() { return const_cast<LocalServer*>(gServing); }

// Meant for comparing two readings for a difference. The counter also moves when a call fails or
// the server is not running.
unsigned LocalServer::changes() { return gChanges; }

void LocalServer::stop() {
    // Forgotten before the child is signalled, so serving() does not name a server that is going
    // down.
    if (gServing == this) gServing = nullptr;
    ++gChanges;
    // Also keeps 0 and -1 away from the system's kill, where they would address a whole process
    // group or every process within reach.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // waitpid blocks until the child is gone and reaps it, so no zombie is left.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

// Unlike stop(), sends a signal the child cannot handle, so it ends without running any clean-up
// of its own.
void LocalServer::kill() {
    if (gServing == this) gServing = nullptr;
    ++gChanges;
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void LocalServer::pointSettingsHere() const {
    auto& settings = engine::Settings::shared();
    settings.setApiHost(host());
    settings.setDownloadHost(host());
    // The port is above zero only after a start with the real-time option; otherwise the real-time
    // settings stay as they were.
    if (realtimePort_ > 0) settings.setRealtime("127.0.0.1", realtimePort_);
    // The hosts are set either way, but only a running server becomes the serving one.
    if (running()) gServing = this;
    ++gChanges;
}

bool LocalServer::script(const std::string& path, const std::string& repliesJson) {
    ++gChanges;
    if (!running()) return false;
    rapidjson::Document check;
    check.Parse(repliesJson.c_str());
    // Checked alone before being spliced in: text like [],"x":1 would fit into the body below and
    // still not be an array.
    if (check.HasParseError() || !check.IsArray()) return false;
    httplib::Client client = controlClient(port_);
    rapidjson::Document body;
    std::string text = "{\"path\":\"" + path + "\",\"replies\":" + repliesJson + "}";
    body.Parse(text.c_str());
    if (body.HasParseError()) return false;  // a path that needs escaping is no endpoint anyway
    auto res = client.Post("/__control/script", text, "application/json");
    return res && res->status == 200;
}

bool LocalServer::openGate(const std::string& gate) {
    ++gChanges;
    if (!running()) return false;
    httplib::Client client = controlClient(port_);
    // The gate's name is the whole request body, as plain text.
    auto res = client.Post("/__control/open", gate, "text/plain");
    return res && res->status == 200;
}

bool LocalServer::reset() {
    ++gChanges;
    if (!running()) return false;
    httplib::Client client = controlClient(port_);
    auto res = client.Post("/__control/reset", "", "text/plain");
    return res && res->status == 200;
}

bool LocalServer::clearRecords() {
    ++gChanges;
    if (!running()) return false;
    httplib::Client client = controlClient(port_);
    // The same endpoint as reset(); the body is what tells the two requests apart.
    auto res = client.Post("/__control/reset", "records", "text/plain");
    return res && res->status == 200;
}

// Status 0 stands for no server or no HTTP answer; any other status is passed on with its body,
// error replies included.
std::pair<int, std::string> LocalServer::control(const std::string& path, const std::string& body) {
    if (!running()) return {0, ""};
    httplib::Client client = controlClient(port_);
    auto res = client.Post(path, body, "text/plain");
    if (!res) return {0, ""};
    return {res->status, res->body};
}

bool LocalServer::setToday(const std::string& day) {
    if (!running()) return false;
    httplib::Client client = controlClient(port_);
    auto res = client.Post("/__control/today", day, "text/plain");
    return res && res->status == 200;
}

// An empty list can mean no requests, no server or an unreadable answer, so a test expecting none
// should know the server is up.
std::vector<LocalServer::Received> LocalServer::received() {
    std::vector<Received> out;
    if (!running()) return out;
    httplib::Client client = controlClient(port_);
    auto res = client.Get("/__control/requests");
    if (!res || res->status != 200) return out;
    rapidjson::Document d;
    d.Parse(res->body.c_str());
    if (d.HasParseError() || !d.IsArray()) return out;
    // A missing or wrongly typed field becomes an empty text, and the explicit length keeps any
    // zero bytes inside a string.
    auto str = [](const rapidjson::Value& o, const char* k) {
        return o.HasMember(k) && o[k].IsString() ? std::string(o[k].GetString(), o[k].GetStringLength()) : std::string();
    };
    auto num = [](const rapidjson::Value& o, const char* k) { return o.HasMember(k) && o[k].IsInt() ? o[k].GetInt() : 0; };
    for (const auto& e : d.GetArray()) {
        if (!e.IsObject()) continue;
        Received r;
        r.method = str(e, "method");
        r.path = str(e, "path");
        r.userAgent = str(e, "userAgent");
        // An absent or non-boolean value counts as false.
        r.digestOk = e.HasMember("digestOk") && e["digestOk"].IsBool() && e["digestOk"].GetBool();
        r.data = str(e, "data");
        r.query = str(e, "query");
        r.code = num(e, "code");
        r.httpStatus = num(e, "httpStatus");
        out.push_back(std::move(r));
    }
    return out;
}

// -1 means the count could not be had, which keeps it apart from 0, nothing held.
int LocalServer::held() {
    if (!running()) return -1;
    httplib::Client client = controlClient(port_);
    auto res = client.Get("/__control/held");
    if (!res || res->status != 200) return -1;
    return std::atoi(res->body.c_str());
}

std::vector<LocalServer::Received> LocalServer::received(const std::string& path) {
    std::vector<Received> out;
    for (auto& r : received()) {
        // The path must match exactly; the query is a separate field.
        if (r.path == path) out.push_back(std::move(r));
    }
    return out;
}

// Reads the default data folder on disk, not the running server or the dataDir option. Own ids 3
// and 7 give 8, and no readable account gives 1. A missing accounts folder makes the directory
// iterator throw.
int LocalServer::nextNewAccountOwnId() {
    int highest = 0;
    const std::filesystem::path accounts = std::filesystem::path(MIVY_SERVER_DATA_DIR) / "accounts";
    for (const auto& entry : std::filesystem::directory_iterator(accounts)) {
        std::ifstream in(entry.path() / "account.json");
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document account;
        account.Parse(text.str().c_str());
        // A folder without account.json yields empty text, which does not parse to an object, so
        // it is passed over here.
        if (account.IsObject() && account.HasMember("own_id") && account["own_id"].IsInt()) {
            highest = std::max(highest, account["own_id"].GetInt());
        }
    }
    return highest + 1;
}

}  // namespace support
