#pragma once

#include <memory>
#include <optional>
#include <string>

#include <rapidjson/fwd.h>

#include "AccountStore.h"
#include "TakeoverEndpoints.h"
#include "SynthesisEndpoints.h"
#include "SettingEndpoints.h"
#include "ServerRandom.h"
#include "RewardGiver.h"
#include "InvasionEndpoints.h"
#include "GhostEndpoints.h"
#include "HomeEndpoints.h"
#include "GachaEndpoints.h"
#include "CharacterRules.h"
#include "ActPoints.h"
#include "Answer.h"
#include "ApiRequest.h"
#include "ActRecover.h"
#include "BlackSmithEndpoints.h"
#include "ArenaEndpoints.h"
#include "AvatarEndpoints.h"
#include "CharacterEndpoints.h"
#include "DegreeEndpoints.h"
#include "PartyEndpoints.h"
#include "EventEndpoints.h"
#include "ConversationScripts.h"
#include "EquipmentEndpoints.h"
#include "EquipmentWorkEndpoints.h"
#include "EvolutionEndpoints.h"
#include "TestPlayEndpoints.h"
#include "Fixtures.h"
#include "FriendEndpoints.h"
#include "LandEndpoints.h"
#include "LoginBonusEndpoints.h"
#include "LoginDays.h"
#include "MenuEndpoints.h"
#include "MissionBook.h"
#include "PlayRecordBook.h"
#include "GameMoney.h"
#include "QuestFlowEndpoints.h"
#include "QuestResult.h"
#include "ReplyScript.h"
#include "RewardEndpoints.h"
#include "ShopEndpoints.h"
#include "MainCharacterEndpoints.h"
#include "RoomEndpoints.h"
#include "RequestLog.h"
#include "RouteTable.h"
#include "ReceiptSignature.h"
#include "ServerCrypto.h"
#include "StoneShopEndpoints.h"
#include "TableFixtures.h"
#include "TutorialEndpoints.h"
#include "WebPages.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The local game server: the game API's signed form posts, the resource manifest and files, and
// the control routes through which tests script replies and read what arrived. Listens on
// loopback only. Every API path is a route of its route table, registered by the endpoint class
// that answers it; a request runs in one transaction of the account store, its account resolved
// once, and its reply goes after the commit. A path without a route is refused (code 90).
class GameServer {
public:
    struct Options {
        std::string dataDir;
        std::string privateKeyPath;
        std::string accountStorePath;  // the SQLite file of the players' data
        std::string conversationScriptDir;  // the packed conversation scripts (<no>.txt)
        std::string today;                  // "YYYY-MM-DD": the clock's day; "" for the machine's
        std::optional<uint64_t> seed;       // the draws' seed; none: the machine's random device
        std::string mailFile;               // where the letters the server would send go
        std::string storePublicKeyPath;     // the app store's public key (DER): receipts it signed pay
        bool control = false;               // the control routes of tests (/__control/*)
        std::string signToken;              // without them: what the real-time peer shows to sign
        // Tests only (with the control routes): the uuid of the account that answers a request
        // whose uuid names no account, as a test device that never registered plays one. Empty:
        // such a request is refused, as it always is in play.
        std::string defaultAccount;
    };

    // Return codes of refusals; the client treats any code it does not know as unexpected.
    static constexpr int kCodeSuccess = 1;
    static constexpr int kCodeBadDigest = 90;
    static constexpr int kCodeBadRequest = 91;
    // A registration naming a uuid the store does not hold.
    static constexpr int kCodeUnknownAccount = 92;

    static constexpr const char* kRegistPath = "/user/regist_conf.php";
    // The connections served at once, how long a request may take to arrive, and how long an idle
    // kept-alive connection waits for the next one.
    static constexpr size_t kWorkers = 96;
    static constexpr time_t kReadTimeoutSeconds = 3;
    static constexpr time_t kKeepAliveSeconds = 2;
    // Connections the kernel holds for the server before it accepts them: clients that connect
    // at once beyond it wait a second each for their retry.
    static constexpr int kListenQueue = 256;

    explicit GameServer(Options options);
    ~GameServer();

    // False when the private key cannot be read or the account store cannot be opened.
    bool setup(std::string& error);
    // Binds 127.0.0.1 on the port (0: any free one); the bound port, or -1 with the reason in
    // `error` ("port 8765 is in use" when another process listens there).
    int bind(int port, std::string& error);
    // Serves until stop().
    void run();
    void stop();

private:
    void handleApi(const httplib::Request& req, httplib::Response& res);
    void handleManifest(const httplib::Request& req, httplib::Response& res);
    void handleFile(const httplib::Request& req, httplib::Response& res);
    void handlePage(const httplib::Request& req, httplib::Response& res);
    // Turns the reply made into one whose connection closes as the scripted cut says.
    static void cutReply(httplib::Response& res, ReplyScript::Cut cut);
    // A scripted cut closes the connection once the reply is made (or before the route runs),
    // on the API and the downloads alike.
    struct CutOnReturn {
        httplib::Response& res;
        ReplyScript::Cut cut;
        ~CutOnReturn() { cutReply(res, cut); }
    };
    // Applies a scripted transport fault; true when it answered.
    bool applyTransportFault(const ReplyScript::Reply& reply, httplib::Response& res, RequestLog::Entry& entry);
    // Registers the server's own routes (registration, takeover, the table batches and the replies
    // that hold no player data) and every endpoint class's.
    void addRoutes();
    // Runs a route in one transaction: resolves the account, answers a repeated change with its
    // kept reply, commits before the reply goes.
    Answer run(const RouteTable::Route& route, ApiRequest& request);
    // Names the request's account when its route is an account's; false when none answers.
    bool resolveAccount(const RouteTable::Route& route, ApiRequest& request);
    std::string envelope(int code, const std::string& result, bool badSignature) const;
    bool digestMatches(const std::string& digest, const std::string& data) const;

    Options options_;
    ServerCrypto crypto_;
    ReceiptSignature storeKey_;
    ReplyScript script_;
    RequestLog log_;
    Fixtures fixtures_;
    WebPages web_;
    RouteTable routes_;
    TableFixtures tables_;
    AccountStore accounts_;
    CharacterRules characterRules_;
    ServerRandom random_;
    RewardGiver giver_;
    MissionBook missions_;
    PlayRecordBook records_;
    ActPoints actPoints_;
    GameMoney money_;
    ActRecover actRecover_;
    FriendEndpoints friends_;
    TutorialEndpoints tutorials_;
    LoginBonusEndpoints loginBonus_;
    LoginDays loginDays_;
    QuestResult questResults_;
    CharacterEndpoints characters_;
    StoneShopEndpoints stoneShop_;
    QuestFlowEndpoints questFlow_;
    PartyEndpoints parties_;
    EventEndpoints events_;
    RewardEndpoints rewards_;
    ShopEndpoints shops_;
    EquipmentEndpoints equipment_;
    BlackSmithEndpoints blackSmith_;
    RoomEndpoints room_;
    AvatarEndpoints avatars_;
    MainCharacterEndpoints mainCharacter_;
    EquipmentWorkEndpoints equipmentWork_;
    EvolutionEndpoints evolution_;
    MenuEndpoints menus_;
    ArenaEndpoints arena_;
    LandEndpoints land_;
    TestPlayEndpoints testPlay_;
    GachaEndpoints gacha_;
    SynthesisEndpoints synthesis_;
    SettingEndpoints settings_;
    InvasionEndpoints invasions_;
    HomeEndpoints home_;
    GhostEndpoints ghosts_;
    TakeoverEndpoints takeover_;
    DegreeEndpoints degrees_;
    ConversationScripts conversations_;
    std::unique_ptr<httplib::Server> http_;
    int listenSocket_ = -1;  // the library's listening socket, for its queue's length
};
