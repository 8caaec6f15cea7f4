/*
 * Keeps the clients in a map by namespace path and hands the sockets their User-Agent when the
 * manager is made. A request for a path either reuses the connected client or closes the stored
 * one and starts afresh. Erasing an entry drops the map's reference, so a raw pointer got from
 * here holds nothing alive by itself.
 */
#include "core/QfnSocketIO.h"

#include "engine/network/SocketIOClient.h"
#include "lib/HTTPHelperEx.h"
#include "ui/RegistManager.h"

QfnSocketIO::QfnSocketIO() {
    if (!RegistManager::_instance) RegistManager::createInstance();
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    userAgent_ = HTTPHelperEx::_instance->genUserAgent(static_cast<long long>(RegistManager::_instance->getOwnID()),
                                                        HTTPHelperEx::kCryptAESKey());
    engine::net::SocketIOClient::setUserAgent(userAgent_);
}

QfnSocketIO::~QfnSocketIO() {
    // Should a disconnect report back at once through onClose(), it finds clients_ already empty
    // and cannot disturb the map being walked.
    std::map<std::string, engine::Handle<QfnSocketIOClient>> clients;
    clients.swap(clients_);
    for (auto& [path, client] : clients) {
        if (client->getState() == QfnSocketIOClient::ConnectState::Connected && client->socketClient()) {
            client->socketClient()->disconnect();
        }
    }
}

QfnSocketIOClient* QfnSocketIO::connect(const std::string& path, QfnSocketIOClient::ConnectCallback callback) {
    auto it = clients_.find(path);
    if (it != clients_.end()) {
        if (it->second->getState() == QfnSocketIOClient::ConnectState::Connected) {
            // The extra reference keeps the client alive through the callback, which may itself
            // close this path.
            engine::Handle<QfnSocketIOClient> existing = it->second;
            if (callback) callback(existing.get());
            return existing.get();
        }
        // A client still connecting is given up here, and its callback is not run any more.
        close(path);
    }
    QfnSocketIOClient* client = QfnSocketIOClient::create(path, std::move(callback));
    if (!client) return nullptr;
    clients_[path] = client;
    return client;
}

void QfnSocketIO::close(const std::string& path) {
    auto it = clients_.find(path);
    if (it == clients_.end()) return;
    engine::Handle<QfnSocketIOClient> client = it->second;
    if (client->getState() == QfnSocketIOClient::ConnectState::Connected && client->socketClient()) {
        client->socketClient()->disconnect();
    } else {
        // Closed while connecting: its answer, arriving before the client goes, reaches nobody.
        client->abandon();
    }
    clients_.erase(it);
}

QfnSocketIOClient* QfnSocketIO::client(const std::string& path) const {
    auto it = clients_.find(path);
    return it == clients_.end() ? nullptr : it->second.get();
}
