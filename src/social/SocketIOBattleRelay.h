#pragma once

#include <string>

#include "battle/rules/PlayerBattleManager.h"
#include "core/QfnSocketIOClient.h"
#include "engine/RefCounted.h"

// The arena turn relay over the game's real-time client: one socket.io namespace of the
// real-time host through `QfnSocketIO`, its frames signed both ways. Installed as the relay of
// every `PlayerBattleManager` by the social services.
class SocketIOBattleRelay : public PlayerBattleManager::Relay {
public:
    SocketIOBattleRelay() = default;
    ~SocketIOBattleRelay() override;

    void connect(const std::string& path, ConnectCallback callback) override;
    bool on(const std::string& event, EventHandler handler) override;
    bool emit(const std::string& event, const engine::ValueMap& params) override;
    std::string getSocketId() const override;
    // The real-time client's connect state (1 connected); 0 without a client.
    int getState() const override;
    void close() override;

private:
    // The namespace's client as QfnSocketIO holds it now, null once this relay closed it. The
    // registry owns the client and drops it when the socket closes, so the relay asks each time
    // rather than keep a pointer that could outlive it.
    QfnSocketIOClient* client() const;

    std::string path_;
    bool open_ = false;
};
