#include "GameServer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "FormBody.h"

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
      tables_(options_.dataDir, crypto_),
      accounts_(options_.dataDir),
      money_([this](const std::string& uuid) { return accounts_.tableJsonFor(uuid, "user_data"); }),
      actRecover_([this](const std::string& uuid, const std::string& table) { return accounts_.tableJsonFor(uuid, table); },
                  options_.dataDir + "/tables/ini/item/ticket/item_id.json"),
      friends_(options_.dataDir, accounts_),
      tutorials_(accounts_, fixtures_),
      loginBonus_(accounts_),
      questResults_(accounts_, tables_, fixtures_),
      gachaDraws_(accounts_, tables_, fixtures_),
      characters_(options_.dataDir, accounts_),
      stoneShop_(options_.dataDir, accounts_, fixtures_),
      questFlow_(accounts_, tables_),
      parties_(accounts_),
      events_(options_.dataDir, accounts_),
      rewards_(accounts_),
      shops_(options_.dataDir, accounts_, fixtures_),
      equipment_(options_.dataDir, accounts_),
      blackSmith_(options_.dataDir, accounts_),
      room_(options_.dataDir, accounts_),
      avatars_(options_.dataDir, accounts_),
      mainCharacter_(options_.dataDir, accounts_),
      equipmentWork_(options_.dataDir, accounts_),
      evolution_(options_.dataDir, accounts_),
      menus_(options_.dataDir, accounts_, crypto_),
      arena_(accounts_, tables_),
      land_(accounts_, tables_),
      testPlay_(accounts_),
      degrees_(accounts_),
      conversations_(options_.conversationScriptDir, accounts_),
      http_(std::make_unique<httplib::Server>()) {}

GameServer::~GameServer() = default;

bool GameServer::setup(std::string& error) {
    if (!crypto_.loadPrivateKey(options_.privateKeyPath)) {
        error = "cannot read the private key named in the settings";
        return false;
    }
    if (!accounts_.open(options_.accountStorePath, error)) return false;
    auto& s = *http_;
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
            money_.reset();
            actRecover_.reset();
        }
        res.set_content("ok", "text/plain");
    });
    s.Get("/__control/requests", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(log_.json(), "application/json");
    });
    // The real-time peer signs its frames here; the private key stays in this process.
    s.Post("/__control/sign", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(crypto_.signPayload(req.body), "text/plain");
    });
    s.Post("/resources/get_manifest.php", [this](const httplib::Request& req, httplib::Response& res) {
        handleManifest(req, res);
    });
    s.Get("/resources/get_file.php", [this](const httplib::Request& req, httplib::Response& res) { handleFile(req, res); });
    auto api = [this](const httplib::Request& req, httplib::Response& res) { handleApi(req, res); };
    s.Post(R"(/[A-Za-z0-9_/\-]+\.php)", api);
    s.Get(R"(/[A-Za-z0-9_/\-]+\.php)", api);
    return true;
}

int GameServer::bind(int port) {
    if (port == 0) return http_->bind_to_any_port("127.0.0.1");
    return http_->bind_to_port("127.0.0.1", port) ? port : -1;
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
    entry.digestOk = digestMatches(form["digest"], entry.data);

    std::optional<ReplyScript::Reply> scripted = script_.next(req.path);
    if (scripted) script_.wait(*scripted);
    if (scripted && applyTransportFault(*scripted, res, entry)) return;

    auto answer = [&](int code, const std::string& result, bool badSignature) {
        res.status = 200;
        res.set_content(envelope(code, result, badSignature), "application/json");
        entry.code = code;
        entry.httpStatus = 200;
        log_.add(entry);
    };
    bool badSignature = scripted && scripted->badSignature;

    if (!entry.digestOk) return answer(kCodeBadDigest, "{\"error\":\"digest\"}", badSignature);
    rapidjson::Document params;
    params.Parse(entry.data.c_str());
    if (params.HasParseError() || !params.IsObject()) return answer(kCodeBadRequest, "{\"error\":\"data\"}", badSignature);
    for (const char* key : kCommonKeys) {
        if (!params.HasMember(key)) return answer(kCodeBadRequest, "{\"error\":\"common parameters\"}", badSignature);
    }

    if (scripted && scripted->code && *scripted->code != kCodeSuccess) {
        // Code 6 carries the maintenance message as its result text.
        return answer(*scripted->code, *scripted->code == 6 ? scripted->message : std::string("{}"), badSignature);
    }
    if (StoneShopEndpoints::isBillingPath(req.path)) {
        // The billing bridge hands these replies on as they stand, without the game's envelope.
        res.status = 200;
        res.set_content(stoneShop_.billing(req.path, params["uuid"].IsString() ? params["uuid"].GetString() : "",
                                           form["receipt"]),
                        "application/json");
        entry.code = kCodeSuccess;
        entry.httpStatus = 200;
        log_.add(entry);
        return;
    }
    std::optional<std::string> result;
    const std::string tableKind = TableFixtures::batchKind(req.path);
    const std::string uuid = params["uuid"].IsString() ? params["uuid"].GetString() : "";
    auto userTable = [this, &uuid](const std::string& name) -> std::optional<std::string> {
        if (!TableFixtures::safeTableName(name)) return std::nullopt;
        return accounts_.tableJsonFor(uuid, name);
    };
    int refusal = 0;
    if (scripted && scripted->result) {
        result = Fixtures::applyTemplate(*scripted->result, entry.data);
    } else if (!tableKind.empty()) {
        TableFixtures::Lookup fixture = [this, &tableKind](const std::string& name) {
            return tables_.tableJson(tableKind, name);
        };
        result = tables_.batch(entry.data, tableKind == "user" ? TableFixtures::Lookup(userTable) : fixture,
                               scripted ? scripted->badTables : std::vector<std::string>(),
                               scripted ? scripted->omitTables : std::vector<std::string>(),
                               scripted ? scripted->brokenTables : std::vector<std::string>());
    } else if (TableFixtures::isSingleUserTable(req.path)) {
        if (params.HasMember("name") && params["name"].IsString()) result = userTable(params["name"].GetString());
    } else if (auto answered = accountResult(req.path, params, refusal)) {
        result = std::move(answered);
    } else if (refusal) {
        return answer(refusal, "{}", badSignature);
    } else if (req.path == ConversationScripts::kPath) {
        result = conversations_.answer(params, refusal);
        if (!result) return answer(refusal, "{}", badSignature);
    } else if (req.path == GameMoney::kUsePath) {
        result = money_.use(entry.data);
        if (!result) return answer(kCodeBadRequest, "{\"error\":\"game_money\"}", badSignature);
    } else if (req.path == ActRecover::kPath) {
        result = actRecover_.recover(entry.data);
        if (!result) return answer(kCodeBadRequest, "{\"error\":\"act_recover\"}", badSignature);
    } else if (req.path == GachaDraw::kPath) {
        result = gachaDraws_.answer(params, uuid, refusal);
        if (!result) return answer(refusal, "{}", badSignature);
    } else if (QuestResult::isResultPath(req.path)) {
        result = questResults_.answer(req.path, params, uuid, entry.data);
    } else {
        result = fixtures_.result(req.path, entry.data);
    }
    // The account holds the battle it entered until the result, the skipped battle's too.
    if (result && req.path == QuestResult::kEntryPath) {
        result = questResults_.enter(uuid, *result);
        if (!result) return answer(kCodeBadRequest, "{\"error\":\"actpt\"}", badSignature);
    }
    if (!result || result->empty()) {
        res.status = 404;
        res.set_content("no such endpoint", "text/plain");
        entry.httpStatus = 404;
        log_.add(entry);
        return;
    }
    answer(kCodeSuccess, *result, badSignature);
}

std::optional<std::string> GameServer::accountResult(const std::string& path, const rapidjson::Document& params,
                                                     int& code) {
    auto text = [&](const char* key) {
        return params.HasMember(key) && params[key].IsString() ? std::string(params[key].GetString()) : std::string();
    };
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
    if (path == kRegistPath) {
        // No uuid: a new device, which gets a new account. A uuid the store does not know is
        // refused rather than given someone's account or a fresh one in its place.
        const std::string uuid = text("uuid");
        std::optional<AccountStore::Account> account = uuid.empty() ? accounts_.create() : accounts_.find(uuid);
        if (!account) {
            code = kCodeUnknownAccount;
            return std::nullopt;
        }
        return reply({{"uuid", account->uuid}}, account->ownId);
    }
    if (path == kTakeoverPath) {
        std::optional<AccountStore::Account> account = accounts_.takeover(text("id"), text("pass"));
        if (!account) return reply({{"state", "failure"}}, 0);
        return reply({{"state", "success"}, {"uuid", account->uuid}}, account->ownId);
    }
    if (std::optional<std::string> tutorial = tutorials_.answer(path, params, text("uuid"), code)) return tutorial;
    if (code) return std::nullopt;
    if (std::optional<std::string> bonus = loginBonus_.answer(path, params, text("uuid"), code)) return bonus;
    if (code) return std::nullopt;
    if (std::optional<std::string> character = characters_.answer(path, params, text("uuid"), code)) return character;
    if (code) return std::nullopt;
    if (std::optional<std::string> shop = stoneShop_.answer(path, text("uuid"), code)) return shop;
    if (code) return std::nullopt;
    if (std::optional<std::string> quest = questFlow_.answer(path, params, text("uuid"), code)) return quest;
    if (code) return std::nullopt;
    if (std::optional<std::string> party = parties_.answer(path, params, text("uuid"), code)) return party;
    if (code) return std::nullopt;
    if (std::optional<std::string> event = events_.answer(path, params, text("uuid"), code)) return event;
    if (code) return std::nullopt;
    if (std::optional<std::string> reward = rewards_.answer(path, params, text("uuid"), code)) return reward;
    if (code) return std::nullopt;
    if (std::optional<std::string> shop = shops_.answer(path, params, text("uuid"), code)) return shop;
    if (code) return std::nullopt;
    if (std::optional<std::string> piece = equipment_.answer(path, params, text("uuid"), code)) return piece;
    if (code) return std::nullopt;
    if (std::optional<std::string> craft = blackSmith_.answer(path, params, text("uuid"), code)) return craft;
    if (code) return std::nullopt;
    if (std::optional<std::string> stock = room_.answer(path, params, text("uuid"), code)) return stock;
    if (code) return std::nullopt;
    if (std::optional<std::string> avatar = avatars_.answer(path, params, text("uuid"), code)) return avatar;
    if (code) return std::nullopt;
    if (std::optional<std::string> hero = mainCharacter_.answer(path, params, text("uuid"), code)) return hero;
    if (code) return std::nullopt;
    if (std::optional<std::string> work = equipmentWork_.answer(path, params, text("uuid"), code)) return work;
    if (code) return std::nullopt;
    if (std::optional<std::string> evolution = evolution_.answer(path, params, text("uuid"), code)) return evolution;
    if (code) return std::nullopt;
    if (std::optional<std::string> menu = menus_.answer(path, params, text("uuid"), code)) return menu;
    if (code) return std::nullopt;
    if (std::optional<std::string> arena = arena_.answer(path, params, text("uuid"), code)) return arena;
    if (code) return std::nullopt;
    if (std::optional<std::string> land = land_.answer(path, params, text("uuid"), code)) return land;
    if (code) return std::nullopt;
    if (std::optional<std::string> testPlay = testPlay_.answer(path, text("uuid"), code)) return testPlay;
    if (code) return std::nullopt;
    if (std::optional<std::string> degree = degrees_.answer(path, params, text("uuid"), code)) return degree;
    if (code) return std::nullopt;
    return friends_.answer(path, params, text("uuid"));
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

void GameServer::handleFile(const httplib::Request& req, httplib::Response& res) {
    RequestLog::Entry entry;
    entry.method = req.method;
    entry.path = req.path;
    entry.userAgent = req.get_header_value("User-Agent");
    for (const auto& p : req.params) entry.query += (entry.query.empty() ? "" : "&") + p.first + "=" + p.second;
    std::optional<ReplyScript::Reply> scripted = script_.next(req.path);
    if (scripted) script_.wait(*scripted);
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
