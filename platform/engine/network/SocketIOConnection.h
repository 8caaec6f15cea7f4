#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <functional>
#include <string>
#include <thread>

#include "engine/network/SocketIOAddress.h"

namespace engine::net {

// The network side of one socket.io client: an engine.io (protocol 4) session over a plain
// WebSocket, joined to one namespace. Everything here runs on the connection's own thread, which
// reads, answers the server's pings and writes queued frames in order; what happens is reported
// through the sink, on that thread.
class SocketIOConnection {
public:
    struct Report {
        enum Kind { Connected, Event, Closed, Failed };
        Kind kind = Closed;
        // Connected: the namespace's socket id. Event: the event's name. Failed: what went wrong.
        std::string text;
        // Event: the event as {"name": ..., "args": [...]}.
        std::string eventJson;
    };
    using Sink = std::function<void(Report)>;

    static constexpr int kConnectSeconds = 10;
    static constexpr int kCloseMilliseconds = 1000;

    SocketIOConnection(SocketIOAddress address, std::string userAgent, std::string authJson,
                       Sink sink);
    // Closes and waits for the thread.
    ~SocketIOConnection();
    SocketIOConnection(const SocketIOConnection&) = delete;
    SocketIOConnection& operator=(const SocketIOConnection&) = delete;

    void start();
    // Queues an event frame; frames sent before the namespace accepted go out once it has.
    void emit(const std::string& name, const std::string& argument);
    // Leaves the namespace and closes the WebSocket, cutting it off if the server does not
    // answer within kCloseMilliseconds. Reports nothing further. Any thread.
    void close();
    // Waits until the thread has finished (after `close`, or after the session ended).
    void join();

private:
    void onResolved(const boost::system::error_code& error,
                    const boost::asio::ip::tcp::resolver::results_type& results);
    void onConnected(const boost::system::error_code& error);
    void onHandshake(const boost::system::error_code& error);
    void readNext();
    void onRead(const boost::system::error_code& error, size_t bytes);
    void handleFrame(const std::string& frame);
    void handleOpen(const std::string& json);
    void handlePacket(const std::string& text);
    void armPingTimer();
    void write(std::string frame);
    void writeNext();
    void beginClose(bool leaveNamespace);
    void cutOff();
    void report(Report report);
    void fail(const std::string& why);

    SocketIOAddress address_;
    std::string userAgent_;
    std::string authJson_;
    Sink sink_;

    boost::asio::io_context io_;
    boost::asio::ip::tcp::resolver resolver_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    boost::beast::flat_buffer readBuffer_;
    boost::asio::steady_timer pingTimer_;
    boost::asio::steady_timer closeTimer_;
    std::thread thread_;

    // connection-thread state
    bool open_ = false;            // the WebSocket handshake is done
    bool joined_ = false;          // the namespace accepted
    bool closing_ = false;         // we are leaving; report nothing more
    bool ended_ = false;           // Closed or Failed was reported
    bool writing_ = false;
    bool closeAfterWrites_ = false;
    long pingWindowMs_ = 0;
    std::deque<std::string> writes_;
    std::deque<std::string> beforeJoin_;
};

}  // namespace engine::net
