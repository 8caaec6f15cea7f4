#pragma once

#include <memory>
#include <optional>
#include <string>

#include <rapidjson/fwd.h>

#include "AccountStore.h"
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
#include "MenuEndpoints.h"
#include "GameMoney.h"
#include "QuestFlowEndpoints.h"
#include "GachaDraw.h"
#include "QuestResult.h"
#include "ReplyScript.h"
#include "RewardEndpoints.h"
#include "ShopEndpoints.h"
#include "MainCharacterEndpoints.h"
#include "RoomEndpoints.h"
#include "RequestLog.h"
#include "ServerCrypto.h"
#include "StoneShopEndpoints.h"
#include "TableFixtures.h"
#include "TutorialEndpoints.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The local game server: the game API's signed form posts, the resource manifest and files, and
// the control routes through which tests script replies and read what arrived. Listens on
// loopback only.
class GameServer {
public:
    struct Options {
        std::string dataDir;
        std::string privateKeyPath;
        std::string accountStorePath;  // the SQLite file of the players' data
        std::string conversationScriptDir;  // the packed conversation scripts (<no>.txt)
    };

    // Return codes of refusals; the client treats any code it does not know as unexpected.
    static constexpr int kCodeSuccess = 1;
    static constexpr int kCodeBadDigest = 90;
    static constexpr int kCodeBadRequest = 91;
    // A registration naming a uuid the store does not hold.
    static constexpr int kCodeUnknownAccount = 92;

    static constexpr const char* kRegistPath = "/user/regist_conf.php";
    static constexpr const char* kTakeoverPath = "/take_over/conf.php";

    explicit GameServer(Options options);
    ~GameServer();

    // False when the private key cannot be read or the account store cannot be opened.
    bool setup(std::string& error);
    // Binds 127.0.0.1 on the port (0: any free one); the bound port, or -1.
    int bind(int port);
    // Serves until stop().
    void run();
    void stop();

private:
    void handleApi(const httplib::Request& req, httplib::Response& res);
    void handleManifest(const httplib::Request& req, httplib::Response& res);
    void handleFile(const httplib::Request& req, httplib::Response& res);
    // Applies a scripted transport fault; true when it answered.
    bool applyTransportFault(const ReplyScript::Reply& reply, httplib::Response& res, RequestLog::Entry& entry);
    // The answers of the endpoints that read or change accounts: a result JSON, or a refusal's
    // code in `code`; nothing for other paths.
    std::optional<std::string> accountResult(const std::string& path, const rapidjson::Document& params, int& code);
    std::string envelope(int code, const std::string& result, bool badSignature) const;
    bool digestMatches(const std::string& digest, const std::string& data) const;

    Options options_;
    ServerCrypto crypto_;
    ReplyScript script_;
    RequestLog log_;
    Fixtures fixtures_;
    TableFixtures tables_;
    AccountStore accounts_;
    GameMoney money_;
    ActRecover actRecover_;
    FriendEndpoints friends_;
    TutorialEndpoints tutorials_;
    LoginBonusEndpoints loginBonus_;
    QuestResult questResults_;
    GachaDraw gachaDraws_;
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
    DegreeEndpoints degrees_;
    ConversationScripts conversations_;
    std::unique_ptr<httplib::Server> http_;
};
