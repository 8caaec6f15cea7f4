#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/rules/ActionData.h"
#include "battle/rules/BattleManagerBase.h"
#include "battle/rules/CombatantRecords.h"
#include "battle/rules/OrderData.h"
#include "engine/Value.h"
#include "lib/BaseSingle.h"

// The arena (player-versus-player) turn: the device sends the player's choices to the real-time
// server on "/versus" and plays back the whole turn the server answers, as the same records an
// on-device turn leaves. The server numbers sides from its own point of view; unless this player
// is the server's first player every chara type and result is swapped on the way in.
//
// The rules link no network code: the events travel through a `Relay` that the layer starting an
// arena battle installs (the socket.io client of the real-time host), and the room events the
// arena manager needs reach it through the `Listener` it installs. Main thread only.
class PlayerBattleManager : public BattleManagerBase, public BaseSingle<PlayerBattleManager> {
public:
    static constexpr const char* kConnectPath = "/versus";
    static constexpr const char* kEventJoin = "join";
    static constexpr const char* kEventJoinEnd = "join_end";
    static constexpr const char* kEventPreparation = "preparation";
    static constexpr const char* kEventBattle = "battle";
    static constexpr const char* kEventDisconnect = "disconnect";
    static constexpr const char* kEventTest = "test";
    // The member of the join reply's "room_data" that names the socket id of the server's first
    // player.
    static constexpr const char* kRoomDataFirstSocketId = "first_socket_id";

    // One connection to a namespace of the real-time host.
    class Relay {
    public:
        using EventHandler = std::function<void(engine::ValueMap& data)>;
        // true once connected, false when the connection failed.
        using ConnectCallback = std::function<void(bool connected)>;

        virtual ~Relay() = default;
        virtual void connect(const std::string& path, ConnectCallback callback) = 0;
        // Both false, changing nothing, unless connected.
        virtual bool on(const std::string& event, EventHandler handler) = 0;
        virtual bool emit(const std::string& event, const engine::ValueMap& params) = 0;
        // The connection's own socket id as the host knows it; "" before it is connected.
        virtual std::string getSocketId() const = 0;
        virtual void close() = 0;
        // kStateConnected while the connection stands; a relay that cannot tell answers by its
        // socket id.
        static constexpr int kStateConnected = 1;
        virtual int getState() const { return getSocketId().empty() ? 0 : kStateConnected; }
    };
    using RelayMaker = std::function<std::unique_ptr<Relay>()>;

    // How a played arena battle ended, as the battle scene saw it after the deciding turn.
    struct BattleEnd {
        bool won = false;
        // every combatant of the player's side still standing
        bool alive = false;
        // every combatant of the other side down
        bool allEnemyKill = false;
    };

    // Who hears the room events: the arena manager.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void callbackSocketIOJoin(const engine::ValueMap& data) = 0;
        // For "preparation" and for "disconnect".
        virtual void callbackSocketIOPreparation(const engine::ValueMap& data) = 0;
        // The battle scene played a turn that decided the match.
        virtual void callbackBattleEnd(const BattleEnd& end) = 0;
    };

    using Callback = std::function<void()>;

    PlayerBattleManager() = default;
    // Closes the connection and resets the state.
    ~PlayerBattleManager() override;
    bool initFromCreateInstance() override { return true; }

    // What every new manager connects through, and who hears its room events (borrowed; null for
    // none). Installed by the layer that starts arena battles.
    static void setRelayMaker(RelayMaker maker);
    static void setListener(Listener* listener);

    void init() override;
    // Opens "/versus"; once connected the room and turn events are routed here and onConnected
    // runs. Without a relay maker, or when the connection fails, nothing further happens. A
    // connection that already stands is kept (onConnected runs at once): the match's room is
    // held by it, and a new one would leave the room the matching joined.
    void connect(Callback onDisconnect, Callback onConnected);
    // "join" with the room key and this connection's socket id.
    void emitJoin(Callback onJoined);
    void emitPreparation();
    // "battle" with the player's choices (chara type -> unique id -> action); onBattle runs once
    // the server's turn is stored.
    void emitBattle(const CombatantRecords<ActionData>::View& actions, Callback onBattle);
    void close();

    virtual Relay* getClient() const { return client_.get(); }
    virtual std::string getRoomKey() const { return roomKey_; }
    virtual void setRoomKey(const std::string& key) { roomKey_ = key; }
    bool getIsFirstPlayer() const { return isFirstPlayer_; }
    void setIsFirstPlayer(bool first) { isFirstPlayer_ = first; }

    // the events as they arrive (each handler of connect runs one of these)
    // "join_end": the first player from "room_data", the opening state when the room sends one
    // ("chara_status", "action_order", "skill_gauge" as a turn's), then the listener, then onJoined.
    void callbackJoinEnd(engine::ValueMap& data);
    void callbackPreparation(engine::ValueMap& data);
    void callbackDisconnect(engine::ValueMap& data);
    // "battle": the turn's records, then the combatants, order and skill gauge after it.
    void callbackBattle(engine::ValueMap& data);
    // The battle scene's report of the deciding turn, handed to the listener.
    void reportBattleEnd(const BattleEnd& end);

    // the message shapes
    // "action_data": one member per chosen action, named by the unique id ("0" for the
    // commander), {"action_type", "target_unique_id"}.
    static engine::ValueMap createActionData(const CombatantRecords<ActionData>::View& actions);
    // The server's chara type (1..4) in this player's terms; 0 for any other.
    BattleBase::CharaType convertCharaType(int serverCharaType) const;
    // The server's result (1, 2 swap for the second player); 0 for any other.
    BattleBase::ResultType convertResultType(int serverResultType) const;

private:
    // The combatants of a status object; characterViewMax follows when asked.
    CombatantRecords<CharacterStatus> readStatuses(const engine::ValueMap& statuses, bool setViewMax);
    OwnedList<ActionOrder> readActionOrder(const engine::ValueMap& order) const;
    // The combatants, order and skill gauge of a reply's top level.
    void storeState(const engine::ValueMap& data);

    Callback onJoined_;
    Callback onBattle_;
    Callback onDisconnect_;
    bool isFirstPlayer_ = false;
    std::unique_ptr<Relay> client_;
    std::string roomKey_;
};
