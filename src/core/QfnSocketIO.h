#pragma once

#include <map>
#include <string>

#include "core/QfnSocketIOClient.h"
#include "engine/RefCounted.h"
#include "lib/BaseSingle.h"

// The real-time connections of the game: one client per socket.io namespace path, and the
// User-Agent of every socket connection (the player's own id, encrypted, where the API's carries
// the uuid), set once when the manager is made.
class QfnSocketIO : public BaseSingle<QfnSocketIO> {
public:
    // creation
    QfnSocketIO();
    ~QfnSocketIO() override;
    bool initFromCreateInstance() override { return true; }

    // connections
    // The connected client of the path at once (calling back with it), else a new connection
    // stored under the path, replacing any unconnected one; null when it cannot be made.
    QfnSocketIOClient* connect(const std::string& path, QfnSocketIOClient::ConnectCallback callback);
    // Disconnects (when connected) and forgets the client of the path; nothing for an unknown one.
    void close(const std::string& path);

    // state
    // The client stored under the path, or null.
    QfnSocketIOClient* client(const std::string& path) const;
    size_t clientCount() const { return clients_.size(); }
    const std::string& userAgent() const { return userAgent_; }

private:
    std::map<std::string, engine::Handle<QfnSocketIOClient>> clients_;
    std::string userAgent_;
};
