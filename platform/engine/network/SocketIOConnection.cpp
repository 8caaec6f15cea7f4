#include "engine/network/SocketIOConnection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/websocket/error.hpp>
#include <rapidjson/document.h>

#include <chrono>

#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/network/SocketIOPacket.h"

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

SocketIOConnection::SocketIOConnection(SocketIOAddress address, std::string userAgent,
                                       std::string authJson, Sink sink)
    : address_(std::move(address)),
      userAgent_(std::move(userAgent)),
      authJson_(std::move(authJson)),
      sink_(std::move(sink)),
      resolver_(io_),
      socket_(io_),
      pingTimer_(io_),
      closeTimer_(io_) {}

SocketIOConnection::~SocketIOConnection() {
    close();
    join();
}

void SocketIOConnection::start() {
    resolver_.async_resolve(address_.host, address_.port,
                            [this](const error_code& error, const tcp::resolver::results_type& results) {
                                onResolved(error, results);
                            });
    thread_ = std::thread([this] { io_.run(); });
}

void SocketIOConnection::join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void SocketIOConnection::emit(const std::string& name, const std::string& argument) {
    std::string frame = SocketIOPacket::eventFrame(address_.nameSpace, name, argument);
    asio::post(io_, [this, frame = std::move(frame)]() mutable {
        if (closing_ || ended_) return;
        if (joined_) {
            write(std::move(frame));
        } else {
            beforeJoin_.push_back(std::move(frame));
        }
    });
}

void SocketIOConnection::close() {
    asio::post(io_, [this] { beginClose(true); });
}

void SocketIOConnection::onResolved(const error_code& error,
                                    const tcp::resolver::results_type& results) {
    if (closing_) return;
    if (error) return fail("cannot resolve " + address_.host + ": " + error.message());
    beast::get_lowest_layer(socket_).expires_after(std::chrono::seconds(kConnectSeconds));
    beast::get_lowest_layer(socket_).async_connect(
        results, [this](const error_code& e, const tcp::endpoint&) { onConnected(e); });
}

void SocketIOConnection::onConnected(const error_code& error) {
    if (closing_) return;
    if (error) {
        return fail("cannot connect to " + address_.host + ":" + address_.port + ": " +
                    error.message());
    }
    beast::get_lowest_layer(socket_).expires_never();
    websocket::stream_base::timeout timeouts;
    timeouts.handshake_timeout = std::chrono::seconds(kConnectSeconds);
    // Liveness is the engine.io ping's business, not WebSocket's own.
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    socket_.set_option(timeouts);
    socket_.set_option(websocket::stream_base::decorator(
        [agent = userAgent_](websocket::request_type& request) {
            if (!agent.empty()) request.set(beast::http::field::user_agent, agent);
        }));
    socket_.async_handshake(address_.hostHeader(), address_.handshakeTarget(),
                            [this](const error_code& e) { onHandshake(e); });
}

void SocketIOConnection::onHandshake(const error_code& error) {
    if (closing_) return;
    if (error) return fail("WebSocket handshake failed: " + error.message());
    open_ = true;
    readNext();
}

void SocketIOConnection::readNext() {
    socket_.async_read(readBuffer_,
                       [this](const error_code& e, size_t bytes) { onRead(e, bytes); });
}

void SocketIOConnection::onRead(const error_code& error, size_t bytes) {
    if (error) {
        pingTimer_.cancel();
        closeTimer_.cancel();
        if (!closing_ && !ended_) {
            if (joined_ || error == websocket::error::closed) {
                report(Report{Report::Closed, {}, {}});
            } else {
                report(Report{Report::Failed, "connection lost: " + error.message(), {}});
            }
        }
        cutOff();
        return;
    }
    if (socket_.got_text()) {
        std::string frame = beast::buffers_to_string(readBuffer_.data());
        readBuffer_.consume(bytes);
        handleFrame(frame);
    } else {
        // Binary attachments are not part of what this client speaks.
        readBuffer_.consume(bytes);
    }
    readNext();
}

void SocketIOConnection::handleFrame(const std::string& frame) {
    if (frame.empty() || ended_) return;
    switch (frame[0]) {
        case '0':
            handleOpen(frame.substr(1));
            break;
        case '1':  // the server closes the session
            if (!closing_) report(Report{Report::Closed, {}, {}});
            beginClose(false);
            break;
        case '2':  // ping: answer at once, with the same data
            write("3" + frame.substr(1));
            armPingTimer();
            break;
        case '4':
            handlePacket(frame.substr(1));
            break;
        default:  // pong, noop, upgrade: nothing to do
            break;
    }
}

void SocketIOConnection::handleOpen(const std::string& json) {
    rapidjson::Document document;
    if (!JsonReader::parse(json, document) || !document.IsObject() || !document.HasMember("sid") ||
        !document["sid"].IsString())
        return fail("the server's open packet is not valid");
    long interval = 25000;
    long timeout = 20000;
    if (document.HasMember("pingInterval") && document["pingInterval"].IsInt64())
        interval = static_cast<long>(document["pingInterval"].GetInt64());
    if (document.HasMember("pingTimeout") && document["pingTimeout"].IsInt64())
        timeout = static_cast<long>(document["pingTimeout"].GetInt64());
    // An hour each is far beyond any server's; larger values would overflow the ping window.
    constexpr long kMaxPingMs = 3600L * 1000;
    if (interval <= 0 || timeout <= 0 || interval > kMaxPingMs || timeout > kMaxPingMs)
        return fail("the server's open packet is not valid");
    pingWindowMs_ = interval + timeout;
    armPingTimer();
    write(SocketIOPacket::connectFrame(address_.nameSpace, authJson_));
}

void SocketIOConnection::handlePacket(const std::string& text) {
    std::optional<SocketIOPacket> packet = SocketIOPacket::parse(text);
    if (!packet) {
        logf(LogLevel::Warning, "socket.io", "dropped a frame that is not a packet");
        return;
    }
    if (packet->nameSpace != address_.nameSpace || closing_) return;
    switch (packet->type) {
        case SocketIOPacket::Connect: {
            if (joined_) return;
            joined_ = true;
            report(Report{Report::Connected, SocketIOPacket::stringMember(packet->payload, "sid"), {}});
            while (!beforeJoin_.empty()) {
                write(std::move(beforeJoin_.front()));
                beforeJoin_.pop_front();
            }
            break;
        }
        case SocketIOPacket::Disconnect:
            report(Report{Report::Closed, {}, {}});
            beginClose(false);
            break;
        case SocketIOPacket::Event: {
            std::string name;
            std::optional<std::string> json = SocketIOPacket::eventJson(packet->payload, &name);
            if (!json) {
                logf(LogLevel::Warning, "socket.io", "dropped an event that is not a named array");
                return;
            }
            report(Report{Report::Event, std::move(name), std::move(*json)});
            break;
        }
        case SocketIOPacket::ConnectError: {
            std::string message = SocketIOPacket::stringMember(packet->payload, "message");
            fail("the server refused the namespace " + address_.nameSpace +
                 (message.empty() ? std::string() : ": " + message));
            break;
        }
        default:  // acknowledgements and binary packets are not used
            break;
    }
}

void SocketIOConnection::armPingTimer() {
    pingTimer_.expires_after(std::chrono::milliseconds(pingWindowMs_));
    pingTimer_.async_wait([this](const error_code& error) {
        if (error || closing_ || ended_) return;
        fail("ping timeout: the server was silent for " + std::to_string(pingWindowMs_) + " ms");
    });
}

void SocketIOConnection::write(std::string frame) {
    if (!open_) return;
    writes_.push_back(std::move(frame));
    if (!writing_) writeNext();
}

void SocketIOConnection::writeNext() {
    if (writes_.empty()) {
        writing_ = false;
        if (closeAfterWrites_) {
            closeAfterWrites_ = false;
            socket_.async_close(websocket::close_code::normal, [](const error_code&) {});
        }
        return;
    }
    writing_ = true;
    socket_.text(true);
    socket_.async_write(asio::buffer(writes_.front()), [this](const error_code& error, size_t) {
        writes_.pop_front();
        if (error) {
            // The read side sees the broken connection and reports it.
            writes_.clear();
            writing_ = false;
            return;
        }
        writeNext();
    });
}

void SocketIOConnection::beginClose(bool leaveNamespace) {
    if (closing_) return;
    closing_ = true;
    pingTimer_.cancel();
    resolver_.cancel();
    beforeJoin_.clear();
    if (!open_) {
        // Still connecting or handshaking: cutting the socket ends those operations.
        cutOff();
        return;
    }
    if (leaveNamespace && joined_) write(SocketIOPacket::disconnectFrame(address_.nameSpace));
    closeAfterWrites_ = true;
    if (!writing_) writeNext();
    closeTimer_.expires_after(std::chrono::milliseconds(kCloseMilliseconds));
    closeTimer_.async_wait([this](const error_code& error) {
        if (!error) cutOff();
    });
}

void SocketIOConnection::cutOff() {
    error_code ignored;
    // A handshake's timer outlives the cut socket: unless it is turned off, it keeps the thread
    // (and a destructor joining it on the main thread) waiting until it runs out.
    socket_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                       websocket::stream_base::none(), false});
    beast::get_lowest_layer(socket_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(socket_).socket().close(ignored);
    pingTimer_.cancel();
    closeTimer_.cancel();
}

void SocketIOConnection::report(Report report) {
    if (ended_) return;
    if (report.kind == Report::Closed || report.kind == Report::Failed) ended_ = true;
    if (sink_) sink_(std::move(report));
}

void SocketIOConnection::fail(const std::string& why) {
    if (!closing_) report(Report{Report::Failed, why, {}});
    closing_ = true;
    resolver_.cancel();
    cutOff();
}

}  // namespace engine::net
