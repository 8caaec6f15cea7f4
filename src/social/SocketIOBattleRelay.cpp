/*
 * Forwards connect, listen, emit and close to the QfnSocketIO registry under the path that connect
 * stores. The client is looked up again on each use, so a connection the registry no longer holds
 * turns into false, an empty id or state 0.
 */
#include "social/SocketIOBattleRelay.h"

#include <utility>

#include "core/QfnSocketIO.h"
#include "engine/network/SocketIOClient.h"

SocketIOBattleRelay::~SocketIOBattleRelay() { close(); }

void SocketIOBattleRelay::connect(const std::string& path, ConnectCallback callback) {
    path_ = path;
    open_ = true;
    QfnSocketIO::getOrCreate()->connect(path, [callback = std::move(callback)](QfnSocketIOClient* client) {
        if (callback) callback(client != nullptr);
    });
}

QfnSocketIOClient* SocketIOBattleRelay::client() const {
    if (!open_ || !QfnSocketIO::_instance) return nullptr;
    return QfnSocketIO::_instance->client(path_);
}

bool SocketIOBattleRelay::on(const std::string& event, EventHandler handler) {
    QfnSocketIOClient* current = client();
    return current && current->on(event, std::move(handler));
}

bool SocketIOBattleRelay::emit(const std::string& event, const engine::ValueMap& params) {
    QfnSocketIOClient* current = client();
    return current && current->emit(event, params);
}

std::string SocketIOBattleRelay::getSocketId() const {
    QfnSocketIOClient* current = client();
    if (!current || !current->socketClient()) return "";
    return current->socketClient()->socketId();
}

int SocketIOBattleRelay::getState() const {
    QfnSocketIOClient* current = client();
    return current ? static_cast<int>(current->getState()) : 0;
}

// The flag falls before the registry's close, so a call back into this relay meanwhile finds no
// client, and the destructor after an explicit close does nothing.
void SocketIOBattleRelay::close() {
    if (!open_) return;
    open_ = false;
    if (QfnSocketIO::_instance) QfnSocketIO::_instance->close(path_);
}
