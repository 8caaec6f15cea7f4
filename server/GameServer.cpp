#include "GameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <httplib.h>
#include <openssl/crypto.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "FormBody.h"
#include "RowJson.h"
#include "ServerClock.h"

namespace fs = std::filesystem;

namespace {

const char* kCommonKeys[] = {"uuid", "verUp_flg", "os_type", "update_flg", "change_day_flg", "mainte_flg"};

// A name from outside that must stay inside its folder: relative, no "..", no empty component.
bool safeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& w, const std::string& s) {
    w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
}

}  // namespace

GameServer::GameServer(Options options)
    : options_(std::move(options)),
      fixtures_(options_.dataDir),
      web_(options_.dataDir),
      tables_(options_.dataDir, crypto_),
      accounts_(options_.dataDir),
      characterRules_(options_.dataDir),
      giver_(options_.dataDir, accounts_, characterRules_),
      missions_(options_.dataDir, accounts_, giver_),
      records_(accounts_),
      actPoints_(accounts_),
      money_(accounts_),
      actRecover_(accounts_, options_.dataDir + "/tables/ini/item/ticket/item_id.json"),
      friends_(accounts_, tables_),
      tutorials_(accounts_, fixtures_, questResults_),
      loginBonus_(accounts_),
      loginDays_(accounts_),
      questResults_(accounts_, tables_, fixtures_, actPoints_),
      characters_(options_.dataDir, accounts_),
      stoneShop_(options_.dataDir, accounts_, fixtures_, storeKey_),
      questFlow_(accounts_, tables_),
      parties_(accounts_),
      events_(options_.dataDir, accounts_, giver_),
      rewards_(accounts_, giver_, missions_),
      shops_(options_.dataDir, accounts_, fixtures_),
      equipment_(options_.dataDir, accounts_),
      blackSmith_(options_.dataDir, accounts_),
      room_(options_.dataDir, accounts_),
      avatars_(options_.dataDir, accounts_),
      mainCharacter_(options_.dataDir, accounts_),
      equipmentWork_(options_.dataDir, accounts_),
      evolution_(options_.dataDir, accounts_, characterRules_),
      menus_(options_.dataDir, accounts_, crypto_),
      arena_(accounts_, tables_, giver_),
      land_(accounts_, tables_),
      testPlay_(accounts_),
      gacha_(options_.dataDir, accounts_, fixtures_, characterRules_, random_),
      synthesis_(options_.dataDir, accounts_, characterRules_),
      settings_(accounts_),
      invasions_(options_.dataDir, accounts_),
      home_(accounts_, fixtures_, missions_),
      ghosts_(accounts_, giver_),
      takeover_(accounts_, options_.mailFile),
      degrees_(accounts_),
      conversations_(options_.conversationScriptDir, accounts_),
      http_(std::make_unique<httplib::Server>()) {
    // A reply goes out as its head and then its body: with Nagle's algorithm the body waits for
    // the client's delayed acknowledgement of the head, some 40 ms a reply.
    http_->set_tcp_nodelay(true);
    // A connection holds a worker while it waits for its next request: enough workers, and short
    // waits, that clients that connect and say nothing cannot hold back the others.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_read_timeout(kReadTimeoutSeconds, 0);
    http_->set_keep_alive_timeout(kKeepAliveSeconds);
}

GameServer::~GameServer() = default;

bool GameServer::setup(std::string& error) {
    if (!crypto_.loadPrivateKey(options_.privateKeyPath)) {
        error = "cannot read the private key named in the settings";
        return false;
    }
    if (!accounts_.open(options_.accountStorePath, error)) return false;
    if (!missions_.load(error)) return false;
    if (!storeKey_.loadPublicKey(options_.storePublicKeyPath)) {
        std::fprintf(stderr, "game_server: no store key in the settings: no stone purchase will be credited\n");
    }
    if (!ServerClock::shared().setToday(options_.today)) {
        error = "\"" + options_.today + "\" is no day (YYYY-MM-DD)";
        return false;
    }
    if (options_.seed) random_.seed(*options_.seed);
    addRoutes();
    if (!routes_.duplicates().empty()) {
        error = "the path " + routes_.duplicates().front() + " has two routes";
        return false;
    }
    // Only a port nobody listens on: with the library's default reuse of ports, a second server
    // would share the port and split the requests between two stores.
    http_->set_socket_options([this](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    auto& s = *http_;
    // The control routes exist only for tests (--control): with them anyone on the machine could
    // script replies, reset the accounts or sign what they like.
    if (options_.control) {
        s.Get("/__control/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        s.Post("/__control/script", [this](const httplib::Request& req, httplib::Response& res) {
            std::string error;
            if (!script_.add(req.body, error)) {
                res.status = 400;
                res.set_content(error, "text/plain");
                return;
            }
            res.set_content("ok", "text/plain");
        });
        // The body is the gate's name.
        s.Post("/__control/open", [this](const httplib::Request& req, httplib::Response& res) {
            script_.open(req.body);
            res.set_content("ok", "text/plain");
        });
        // "records" keeps the accounts, as a restart of the app would find them; anything else also
        // puts the accounts back as the fixtures have them.
        s.Post("/__control/reset", [this](const httplib::Request& req, httplib::Response& res) {
            script_.clear();
            log_.clear();
            if (req.body != "records") {
                std::string error;
                if (!accounts_.resetToFixtures(error)) {
                    res.status = 500;
                    res.set_content(error, "text/plain");
                    return;
                }
                ServerClock::shared().setToday(options_.today);
                takeover_.forgetAttempts();
            }
            res.set_content("ok", "text/plain");
        });
        // The body is the clock's day ("YYYY-MM-DD") or moment ("YYYY-MM-DD HH:MM:SS"), or nothing
        // for the machine's time.
        s.Post("/__control/today", [](const httplib::Request& req, httplib::Response& res) {
            const bool set = ServerClock::shared().setToday(req.body);
            res.status = set ? 200 : 400;
            res.set_content(set ? "ok" : "no day", "text/plain");
        });
        // The body is the draws' seed, a whole number.
        s.Post("/__control/seed", [this](const httplib::Request& req, httplib::Response& res) {
            const std::optional<long long> seed = RowJson::wholeNumber(req.body);
            if (seed) random_.seed(static_cast<uint64_t>(*seed));
            res.status = seed ? 200 : 400;
            res.set_content(seed ? "ok" : "no seed", "text/plain");
        });
        // How many replies wait for a gate now.
        s.Get("/__control/held", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::to_string(script_.held()), "text/plain");
        });
        s.Get("/__control/requests", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(log_.json(), "application/json");
        });
        // The paths this server decides, each with its kind: {"/gacha/conf.php": "change", ...}, a
        // device's route marked so ("device read", "device change").
        s.Get("/__control/routes", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(routes_.json(), "application/json");
        });
    }
    // The real-time peer signs its frames here; the private key stays in this process. Outside
    // tests only the peer may, by the token it was started with.
    if (options_.control || !options_.signToken.empty()) {
        auto peerAllowed = [this](const httplib::Request& req, httplib::Response& res) {
            const std::string token = req.get_header_value("X-Sign-Token");
            const bool shown = token.size() == options_.signToken.size() &&
                               CRYPTO_memcmp(token.data(), options_.signToken.data(), token.size()) == 0;
            if (options_.control || shown) return true;
            res.status = 403;
            res.set_content("no", "text/plain");
            return false;
        };
        s.Post("/__control/sign", [this, peerAllowed](const httplib::Request& req, httplib::Response& res) {
            if (!peerAllowed(req, res)) return;
            res.set_content(crypto_.signPayload(req.body), "text/plain");
        });
        // The opening state of a room the world matching made, for the peer that plays it: the
        // same guard, since it shows two players' parties.
        s.Post("/__control/room", [this, peerAllowed](const httplib::Request& req, httplib::Response& res) {
            if (!peerAllowed(req, res)) return;
            const std::optional<std::string> state = arena_.roomState(req.body);
            if (!state) {
                res.status = 404;
                res.set_content("no such room", "text/plain");
                return;
            }
            res.set_content(*state, "application/json");
        });
        // How a matched room's battle ended, from the peer that played it: the result request is
        // paid by this, not by what the game claims.
        s.Post("/__control/room_result", [this, peerAllowed](const httplib::Request& req, httplib::Response& res) {
            if (!peerAllowed(req, res)) return;
            res.status = arena_.reportOutcome(req.body);
            res.set_content(res.status == 200 ? "ok" : "refused", "text/plain");
        });
    }
    s.Post("/resources/get_manifest.php", [this](const httplib::Request& req, httplib::Response& res) {
        handleManifest(req, res);
    });
    s.Get("/resources/get_file.php", [this](const httplib::Request& req, httplib::Response& res) { handleFile(req, res); });
    // The web site's pages, before the API's GET form takes every other ".php".
    auto page = [this](const httplib::Request& req, httplib::Response& res) { handlePage(req, res); };
    for (const char* path : {"/", "/tmp/index.php", "/info/index.php", R"(/event/[0-9]+\.html)"}) s.Get(path, page);
    auto api = [this](const httplib::Request& req, httplib::Response& res) { handleApi(req, res); };
    s.Post(R"(/[A-Za-z0-9_/\-]+\.php)", api);
    s.Get(R"(/[A-Za-z0-9_/\-]+\.php)", api);
    return true;
}

int GameServer::bind(int port, std::string& error) {
    const int bound = port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound > 0) {
        // The library listens with a queue of 5: a sixth client connecting at once waited out the
        // kernel's one-second retry of its handshake. Listening again only lengthens the queue.
        if (listenSocket_ >= 0) ::listen(listenSocket_, kListenQueue);
        return bound;
    }
    // Tell a port in use from other failures by trying it once more ourselves.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool inUse = probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
                       errno == EADDRINUSE;
    if (probe >= 0) ::close(probe);
    error = inUse ? "port " + std::to_string(port) + " is in use" : "cannot listen on 127.0.0.1:" + std::to_string(port);
    return -1;
}

void GameServer::run() { http_->listen_after_bind(); }

void GameServer::stop() {
    // The workers are joined on stop: none may stay held.
    script_.releaseAll();
    http_->stop();
}

bool GameServer::digestMatches(const std::string& digest, const std::string& data) const {
    if (digest.empty()) return false;
    std::string plain = crypto_.decryptDigest(digest);
    return !plain.empty() && plain == ServerCrypto::md5Hex(data);
}

std::string GameServer::envelope(int code, const std::string& result, bool badSignature) const {
    std::string signature = crypto_.signPayload(result);
    if (badSignature) {
        // Signs other bytes: a well-formed signature that does not match this payload.
        signature = crypto_.signPayload(result + " ");
    }
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    w.Key("c");
    w.Int(code);
    w.Key("r");
    writeString(w, ServerCrypto::base64Encode(result));
    w.Key("h");
    writeString(w, signature);
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

bool GameServer::applyTransportFault(const ReplyScript::Reply& reply, httplib::Response& res, RequestLog::Entry& entry) {
    if (reply.cut == ReplyScript::Cut::BeforeRoute) {
        // Nothing is made; the connection closes (CutOnReturn) before any reply.
        res.status = 200;
        entry.httpStatus = 0;
        log_.add(entry);
        return true;
    }
    if (reply.httpStatus != 0) {
        res.status = reply.httpStatus;
        res.set_content("scripted status", "text/plain");
    } else if (reply.empty) {
        res.status = 200;
        res.set_content("", "application/json");
    } else if (reply.raw) {
        res.status = 200;
        res.set_content(*reply.raw, "application/json");
    } else {
        return false;
    }
    entry.httpStatus = res.status;
    log_.add(entry);
    return true;
}

void GameServer::cutReply(httplib::Response& res, ReplyScript::Cut cut) {
    if (cut == ReplyScript::Cut::None) return;
    // The head goes out with the whole length announced; the body stops short and the
    // connection closes, as a network that fails mid-reply leaves it.
    const std::string body = res.body.empty() ? std::string("{}") : std::move(res.body);
    const size_t sent = cut == ReplyScript::Cut::Halfway ? body.size() / 2 : 0;
    res.body.clear();
    res.set_content_provider(body.size(), "application/json",
                             [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset < sent) sink.write(body.data() + offset, sent - offset);
                                 return false;
                             });
}

void GameServer::handleApi(const httplib::Request& req, httplib::Response& res) {
    RequestLog::Entry entry;
    entry.method = req.method;
    entry.path = req.path;
    entry.userAgent = req.get_header_value("User-Agent");
    auto form = FormBody::parse(req.method == "POST" ? req.body : std::string());
    if (req.method == "GET") {
        for (const auto& p : req.params) form[p.first] = p.second;
        for (const auto& p : req.params) entry.query += (entry.query.empty() ? "" : "&") + p.first + "=" + p.second;
    }
    entry.data = form["data"];
    const std::string digest = form["digest"];
    entry.digestOk = digestMatches(digest, entry.data);

    std::optional<ReplyScript::Reply> scripted = script_.next(req.path);
    if (scripted) script_.wait(*scripted);
    const CutOnReturn cutOnReturn{res, scripted ? scripted->cut : ReplyScript::Cut::None};
    if (scripted && applyTransportFault(*scripted, res, entry)) return;

    const bool badSignature = scripted && scripted->badSignature;
    auto answer = [&](int code, const std::string& result) {
        res.status = 200;
        res.set_content(envelope(code, result, badSignature), "application/json");
        entry.code = code;
        entry.httpStatus = 200;
        log_.add(entry);
    };
    auto refuse = [&](int code, const std::string& reason) {
        std::fprintf(stderr, "game_server: %s refused (code %d): %s\n", req.path.c_str(), code, reason.c_str());
        answer(code, "{}");
    };

    if (!entry.digestOk) return refuse(kCodeBadDigest, "the digest does not check");
    ApiRequest request(req.path, std::move(form), scripted ? &*scripted : nullptr);
    if (!request.wellFormed()) return refuse(kCodeBadRequest, "\"data\" is no JSON object");
    for (const char* key : kCommonKeys) {
        if (!request.has(key)) return refuse(kCodeBadRequest, std::string("the common parameter \"") + key + "\" is missing");
    }
    if (scripted && scripted->code && *scripted->code != kCodeSuccess) {
        // Code 6 carries the maintenance message as its result text.
        return answer(*scripted->code, *scripted->code == 6 ? scripted->message : std::string("{}"));
    }
    if (scripted && scripted->result) return answer(kCodeSuccess, Fixtures::applyTemplate(*scripted->result, entry.data));

    const RouteTable::Route* route = routes_.find(req.path);
    if (!route) return refuse(Answer::kCodeRefused, "no account logic answers this path here");
    const Answer answered = run(*route, request);
    if (!answered.ok()) return refuse(answered.code(), answered.reason());
    if (answered.isPlain()) {
        res.status = 200;
        res.set_content(answered.json(), "application/json");
        entry.code = kCodeSuccess;
        entry.httpStatus = 200;
        log_.add(entry);
        return;
    }
    answer(kCodeSuccess, answered.json());
}

Answer GameServer::run(const RouteTable::Route& route, ApiRequest& request) {
    // A read goes beside the others on a connection of its own; only a change takes the store
    // in turn (with every request holding it, 16 clients waited most of each reply for it).
    if (route.kind == RouteTable::Kind::Read) {
        AccountStore::Read read(accounts_);
        if (!read.ok()) return Answer::refused("the account store cannot begin a read");
        if (!resolveAccount(route, request)) return Answer::refused(Answer::kCodeRefused, "the uuid names no account");
        return route.handler(request);
    }
    AccountStore::Transaction transaction(accounts_);
    if (!transaction.ok()) return Answer::refused("the account store cannot begin a change");
    if (!resolveAccount(route, request)) return Answer::refused(Answer::kCodeRefused, "the uuid names no account");
    // A change is known by what the game sends with it (ApiRequest::identity).
    const bool change = route.kind == RouteTable::Kind::Change;
    const std::string key = change ? ServerCrypto::md5Hex(request.identity()) : std::string();
    if (change) {
        if (std::optional<AccountStore::RememberedReply> again = accounts_.rememberedReply(request.ownId(), key)) {
            std::fprintf(stderr, "game_server: %s sent again: its first reply, nothing changed\n", request.path().c_str());
            return again->plain ? Answer::plain(again->result) : Answer::result(again->result);
        }
    }
    const MissionBook::Mark before = missions_.mark(request.ownId(), request.path());
    const PlayRecordBook::Mark recordBefore = records_.mark(request.ownId(), request.path());
    Answer answer = route.handler(request);
    if (!answer.ok()) return answer;
    missions_.earn(request.ownId(), request.path(), before, answer.json());
    records_.earn(request.ownId(), request.path(), recordBefore);
    if (change && !accounts_.rememberReply(request.ownId(), key, {request.path(), answer.isPlain(), answer.json()})) {
        return Answer::refused("the account store cannot keep the reply");
    }
    if (!transaction.commit()) return Answer::refused("the account store did not keep the change");
    return answer;
}

bool GameServer::resolveAccount(const RouteTable::Route& route, ApiRequest& request) {
    if (route.caller != RouteTable::Caller::Account) return true;
    // The one place a request's account is found. The uuid is the account's only key, so a uuid
    // the store does not hold (or none) reads and changes nobody's account: the game's own road
    // sends nothing of an account before its registration has answered.
    const std::string sent = request.sentUuid();
    std::optional<AccountStore::Account> account = accounts_.find(sent);
    if (!account && !options_.defaultAccount.empty()) account = accounts_.find(options_.defaultAccount);
    if (!account) return false;
    request.setAccount(*account, account->uuid == sent);
    return true;
}

void GameServer::addRoutes() {
    auto reply = [](const std::vector<std::pair<std::string, std::string>>& strings, int ownId) {
        rapidjson::StringBuffer buf;
        rapidjson::Writer<rapidjson::StringBuffer> w(buf);
        w.StartObject();
        for (const auto& [key, value] : strings) {
            w.Key(key.c_str());
            writeString(w, value);
        }
        if (ownId > 0) {
            w.Key("own_id");
            w.Int(ownId);
        }
        w.EndObject();
        return std::string(buf.GetString(), buf.GetSize());
    };
    // No uuid: a new device, which gets a new account. A uuid the store does not know is refused
    // rather than given someone's account or a fresh one in its place. Every registration is a
    // start of the game, the player's login.
    routes_.deviceChanges(kRegistPath, [this, reply](const ApiRequest& r) {
        const std::string uuid = r.sentUuid();
        std::optional<AccountStore::Account> account = uuid.empty() ? accounts_.create() : accounts_.find(uuid);
        if (!account) return Answer::refused(kCodeUnknownAccount, "the store holds no account of the uuid");
        if (uuid.empty()) missions_.open(account->ownId);
        if (!(uuid.empty() ? loginDays_.open(account->ownId) : loginDays_.start(account->ownId))) {
            return Answer::refused("the account store did not keep the login");
        }
        return Answer::result(reply({{"uuid", account->uuid}}, account->ownId));
    });

    // The tables: master and rule tables are the game's, the same for everyone; user tables are
    // the account's.
    auto batch = [this](const ApiRequest& r, const TableFixtures::Lookup& lookup) {
        const ReplyScript::Reply* scripted = r.scripted();
        return tables_.batch(r.data(), lookup, scripted ? scripted->badTables : std::vector<std::string>(),
                             scripted ? scripted->omitTables : std::vector<std::string>(),
                             scripted ? scripted->brokenTables : std::vector<std::string>());
    };
    for (const char* kind : {"master", "ini"}) {
        routes_.deviceReads(kind == std::string("master") ? "/master/get_master_data_v2.php" : "/ini/get_ini_data_v2.php",
                            [this, batch, kind = std::string(kind)](const ApiRequest& r) {
                                return Answer::result(batch(r, [this, &kind](const std::string& name) {
                                    return tables_.tableJson(kind, name);
                                }));
                            });
    }
    auto userTable = [this](int ownId, const std::string& name) -> std::optional<std::string> {
        if (!TableFixtures::safeTableName(name)) return std::nullopt;
        return accounts_.tableJson(ownId, name);
    };
    routes_.reads("/user/get_user_data_v2.php", [batch, userTable](const ApiRequest& r) {
        return Answer::result(batch(r, [&](const std::string& name) { return userTable(r.ownId(), name); }));
    });
    routes_.reads("/user/get_user_data.php", [userTable](const ApiRequest& r) {
        std::optional<std::string> table = r.has("name") ? userTable(r.ownId(), r.text("name")) : std::nullopt;
        return Answer::orRefused(std::move(table), "the account has no such table");
    });

    // Replies that hold nothing of the player: the maintenance date, the home's banners and apps,
    // offers and line-ups, other players (supporters, ghosts, rankings, rooms, a friend's piece)
    // and the device's push token.
    for (const std::string& path : Fixtures::replyPaths()) {
        routes_.deviceReads(path, [this](const ApiRequest& r) {
            return Answer::orRefused(fixtures_.result(r.path(), r.data()), "the reply's file is missing");
        });
    }
    routes_.deviceReads("/user/update_check.php", [this](const ApiRequest&) { return Answer::result(tables_.updateTimes()); });

    tutorials_.addRoutes(routes_);
    loginBonus_.addRoutes(routes_);
    questResults_.addRoutes(routes_);
    characters_.addRoutes(routes_);
    stoneShop_.addRoutes(routes_);
    questFlow_.addRoutes(routes_);
    parties_.addRoutes(routes_);
    events_.addRoutes(routes_);
    rewards_.addRoutes(routes_);
    shops_.addRoutes(routes_);
    equipment_.addRoutes(routes_);
    blackSmith_.addRoutes(routes_);
    room_.addRoutes(routes_);
    avatars_.addRoutes(routes_);
    mainCharacter_.addRoutes(routes_);
    equipmentWork_.addRoutes(routes_);
    evolution_.addRoutes(routes_);
    menus_.addRoutes(routes_);
    arena_.addRoutes(routes_);
    land_.addRoutes(routes_);
    testPlay_.addRoutes(routes_);
    degrees_.addRoutes(routes_);
    friends_.addRoutes(routes_);
    conversations_.addRoutes(routes_);
    money_.addRoutes(routes_);
    actPoints_.addRoutes(routes_);
    gacha_.addRoutes(routes_);
    synthesis_.addRoutes(routes_);
    settings_.addRoutes(routes_);
    invasions_.addRoutes(routes_);
    home_.addRoutes(routes_);
    ghosts_.addRoutes(routes_);
    takeover_.addRoutes(routes_);
    actRecover_.addRoutes(routes_);
}

void GameServer::handleManifest(const httplib::Request& req, httplib::Response& res) {
    RequestLog::Entry entry;
    entry.method = req.method;
    entry.path = req.path;
    entry.userAgent = req.get_header_value("User-Agent");
    auto form = FormBody::parse(req.body);
    entry.data = form["data"];
    entry.digestOk = digestMatches(form["digest"], entry.data);
    std::optional<ReplyScript::Reply> scripted = script_.next(req.path);
    if (scripted) script_.wait(*scripted);
    const CutOnReturn cutOnReturn{res, scripted ? scripted->cut : ReplyScript::Cut::None};
    if (scripted && applyTransportFault(*scripted, res, entry)) return;
    if (!entry.digestOk) {
        res.status = 403;
        res.set_content("bad digest", "text/plain");
        entry.httpStatus = 403;
        log_.add(entry);
        return;
    }

    // manifest.json: {"manifestName", "storagePath", "compressed": [names]}; the assets are the
    // files under resources/files with their MD5 digests.
    fs::path root = fs::path(fixtures_.dataDir()) / "resources";
    rapidjson::Document config;
    config.Parse(Fixtures::readFile(root / "manifest.json").c_str());
    if (config.HasParseError() || !config.IsObject()) config.SetObject();
    auto text = [&](const char* key, const char* fallback) {
        return config.HasMember(key) && config[key].IsString() ? std::string(config[key].GetString()) : std::string(fallback);
    };
    std::vector<std::string> compressed;
    if (config.HasMember("compressed") && config["compressed"].IsArray()) {
        for (const auto& c : config["compressed"].GetArray()) {
            if (c.IsString()) compressed.emplace_back(c.GetString());
        }
    }
    std::string host = req.get_header_value("Host");
    if (host.empty()) host = "127.0.0.1";

    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    w.Key("manifestName");
    writeString(w, text("manifestName", "resources"));
    w.Key("requestURL");
    writeString(w, "http://" + host + "/resources/get_file.php");
    w.Key("storagePath");
    writeString(w, text("storagePath", "caches://res"));
    w.Key("assets");
    w.StartObject();
    fs::path files = root / "files";
    std::error_code ec;
    std::vector<std::string> names;
    if (fs::is_directory(files, ec)) {
        for (auto it = fs::recursive_directory_iterator(files, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), files, ec).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        w.Key(name.c_str());
        w.StartObject();
        w.Key("digest");
        writeString(w, ServerCrypto::md5Hex(Fixtures::readFile(files / name)));
        if (std::find(compressed.begin(), compressed.end(), name) != compressed.end()) {
            w.Key("compressed");
            w.Bool(true);
        }
        w.EndObject();
    }
    w.EndObject();
    w.EndObject();
    res.status = 200;
    res.set_content(std::string(buf.GetString(), buf.GetSize()), "application/json");
    entry.httpStatus = 200;
    log_.add(entry);
}

void GameServer::handlePage(const httplib::Request& req, httplib::Response& res) {
    const std::optional<std::string> page = web_.page(req.path, req.params);
    res.status = page ? 200 : 404;
    res.set_content(page ? *page : WebPages::notFound(), "text/html; charset=utf-8");
}

void GameServer::handleFile(const httplib::Request& req, httplib::Response& res) {
    RequestLog::Entry entry;
    entry.method = req.method;
    entry.path = req.path;
    entry.userAgent = req.get_header_value("User-Agent");
    for (const auto& p : req.params) entry.query += (entry.query.empty() ? "" : "&") + p.first + "=" + p.second;
    std::optional<ReplyScript::Reply> scripted = script_.next(req.path);
    if (scripted) script_.wait(*scripted);
    const CutOnReturn cutOnReturn{res, scripted ? scripted->cut : ReplyScript::Cut::None};
    if (scripted && applyTransportFault(*scripted, res, entry)) return;

    std::string name = req.get_param_value("dl_name");
    fs::path file = fs::path(fixtures_.dataDir()) / "resources" / "files" / name;
    std::error_code ec;
    if (!safeRelativeName(name) || !fs::is_regular_file(file, ec)) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
    } else {
        res.status = 200;
        res.set_content(Fixtures::readFile(file), "application/octet-stream");
    }
    entry.httpStatus = res.status;
    log_.add(entry);
}
