#include "engine/network/SocketIOClient.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/network/SocketIOAddress.h"
#include "engine/network/SocketIOConnection.h"
#include "engine/network/SocketIODelegate.h"

namespace engine::net {

namespace {

std::mutex& agentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& agentText() {
    static std::string text;
    return text;
}

// The clients whose connections are open, each holding one reference.
// An open client is kept alive by this list until its connection has finished.
std::vector<Handle<SocketIOClient>>& openClients() {
    static std::vector<Handle<SocketIOClient>> clients;
    return clients;
}

}  // namespace

SocketIOClient* SocketIOClient::connect(const std::string& url, SocketIODelegate* delegate,
                                        const std::string& authJson) {
    SocketIOClient* client = createObject<SocketIOClient>(url, delegate, authJson);
    if (!client) {
        logf(LogLevel::Warning, "socket.io", "cannot connect to an unusable URL");
        return nullptr;
    }
    openClients().emplace_back(client);
    client->connection_->start();
    return client;
}

bool SocketIOClient::init(const std::string& url, SocketIODelegate* delegate,
                          const std::string& authJson) {
    std::optional<SocketIOAddress> address = SocketIOAddress::parse(url);
    if (!address) return false;
    if (!authJson.empty()) {
        rapidjson::Document auth;
        if (!JsonReader::parse(authJson, auth) || !auth.IsObject()) return false;
    }
    url_ = url;
    nameSpace_ = address->nameSpace;
    delegate_ = delegate;
    token_ = std::make_shared<AliveToken>();

    // The sink runs on the connection's thread: it only copies the report into the main queue.
    std::shared_ptr<AliveToken> token = token_;
    auto sink = [this, token](SocketIOConnection::Report report) {
        postToMainThread([this, token, report = std::move(report)] {
            if (token->alive) handle(report.kind, report.text, report.eventJson);
        });
    };
    connection_ = std::make_unique<SocketIOConnection>(*address, userAgent(), authJson, sink);
    return true;
}

SocketIOClient::~SocketIOClient() {
    if (token_) token_->alive = false;
    // Closes the connection and waits for its thread.
    connection_.reset();
}

void SocketIOClient::setUserAgent(const std::string& userAgent) {
    std::lock_guard<std::mutex> lock(agentMutex());
    agentText() = userAgent;
}

std::string SocketIOClient::userAgent() {
    std::lock_guard<std::mutex> lock(agentMutex());
    return agentText();
}

void SocketIOClient::disconnectAll() {
    std::vector<Handle<SocketIOClient>> clients = openClients();
    for (const auto& client : clients) client->disconnect();
}

size_t SocketIOClient::openCount() { return openClients().size(); }

size_t SocketIOClient::connectingCount() {
    size_t count = 0;
    for (const Handle<SocketIOClient>& client : openClients()) count += !client->connected_ && !client->finished_;
    return count;
}

void SocketIOClient::on(const std::string& event, EventHandler handler) {
    handlers_[event] = std::move(handler);
}

void SocketIOClient::emit(const std::string& event, const std::string& argument) {
    if (finished_) return;
    connection_->emit(event, argument);
}

void SocketIOClient::disconnect() {
    if (finished_) return;
    connected_ = false;
    connection_->close();
    finish();
}

void SocketIOClient::handle(int kind, const std::string& text, const std::string& eventJson) {
    if (finished_) return;
    // The delegate may release its last hold on this client from inside a call.
    Handle<SocketIOClient> self(this);
    switch (kind) {
        case SocketIOConnection::Report::Connected:
            socketId_ = text;
            connected_ = true;
            if (delegate_) delegate_->onConnect(this);
            break;
        case SocketIOConnection::Report::Event: {
            auto it = handlers_.find(text);
            if (it != handlers_.end()) {
                EventHandler handler = it->second;
                handler(this, eventJson);
            } else if (text == "message" && delegate_) {
                delegate_->onMessage(this, eventJson);
            }
            break;
        }
        case SocketIOConnection::Report::Closed:
            connected_ = false;
            finish();
            if (delegate_) delegate_->onClose(this);
            break;
        case SocketIOConnection::Report::Failed:
            connected_ = false;
            finish();
            logf(LogLevel::Warning, "socket.io", "{}: {}", nameSpace_, text);
            if (delegate_) delegate_->onError(this, text);
            break;
        default:
            break;
    }
}

void SocketIOClient::finish() {
    if (finished_) return;
    finished_ = true;
    auto& clients = openClients();
    auto it = std::find(clients.begin(), clients.end(), this);
    if (it == clients.end()) return;
    // The list's reference may be the last: it goes when this call returns.
    Handle<SocketIOClient> self = std::move(*it);
    clients.erase(it);
}

}  // namespace engine::net
