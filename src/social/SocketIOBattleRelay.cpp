#include "social/SocketIOBattleRelay.h"

#include <utility>

#include "core/QfnSocketIO.h"
#include "engine/network/SocketIOClient.h"

SocketIOBattleRelay::~SocketIOBattleRelay() { close(); }

void SocketIOBattleRelay::connect(const std::string& path, ConnectCallback callback) {
    path_ = path;
    client_ = QfnSocketIO::getOrCreate()->connect(path, [this, callback = std::move(callback)](QfnSocketIOClient* client) {
        if (client) client_ = client;
        if (callback) callback(client != nullptr);
    });
}

bool SocketIOBattleRelay::on(const std::string& event, EventHandler handler) {
    return client_ && client_->on(event, std::move(handler));
}

bool SocketIOBattleRelay::emit(const std::string& event, const engine::ValueMap& params) {
    return client_ && client_->emit(event, params);
}

std::string SocketIOBattleRelay::getSocketId() const {
    if (!client_ || !client_->socketClient()) return "";
    return client_->socketClient()->socketId();
}

int SocketIOBattleRelay::getState() const { return client_ ? static_cast<int>(client_->getState()) : 0; }

void SocketIOBattleRelay::close() {
    if (!client_) return;
    client_ = nullptr;
    if (QfnSocketIO::_instance) QfnSocketIO::_instance->close(path_);
}
