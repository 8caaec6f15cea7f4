#include "engine/network/SocketIOAddress.h"

#include <cctype>

namespace engine::net {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The characters RFC 3986 allows in a path or query (unreserved, sub-delims, ":@/?" and "%").
bool isUrlText(const std::string& text) {
    for (unsigned char c : text) {
        if (std::isalnum(c)) continue;
        switch (c) {
            case '-': case '.': case '_': case '~': case '!': case '$': case '&': case '\'':
            case '(': case ')': case '*': case '+': case ',': case ';': case '=': case ':':
            case '@': case '/': case '?': case '%':
                continue;
            default:
                return false;
        }
    }
    return true;
}

bool isHostText(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (!std::isalnum(c) && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

std::optional<SocketIOAddress> SocketIOAddress::parse(const std::string& url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    std::string scheme = lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "ws") return std::nullopt;

    std::string rest = url.substr(schemeEnd + 3);
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, authorityEnd);
    std::string tail = authorityEnd == std::string::npos ? std::string() : rest.substr(authorityEnd);
    if (size_t fragment = tail.find('#'); fragment != std::string::npos) tail.resize(fragment);

    SocketIOAddress address;
    size_t colon = authority.rfind(':');
    if (colon == std::string::npos) {
        address.host = authority;
        address.port = "80";
    } else {
        address.host = authority.substr(0, colon);
        address.port = authority.substr(colon + 1);
        if (address.port.empty() || address.port.size() > 5) return std::nullopt;
        for (char c : address.port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        }
        int number = std::stoi(address.port);
        if (number < 1 || number > 65535) return std::nullopt;
    }
    if (!isHostText(address.host)) return std::nullopt;

    size_t queryStart = tail.find('?');
    std::string path = tail.substr(0, queryStart);
    if (queryStart != std::string::npos) address.query = tail.substr(queryStart + 1);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    address.nameSpace = path.empty() ? "/" : path;
    if (!isUrlText(address.nameSpace) || address.nameSpace.find_first_of(",?") != std::string::npos)
        return std::nullopt;
    if (!isUrlText(address.query)) return std::nullopt;
    return address;
}

std::string SocketIOAddress::handshakeTarget() const {
    std::string target = "/socket.io/?EIO=4&transport=websocket";
    if (!query.empty()) target += "&" + query;
    return target;
}

std::string SocketIOAddress::hostHeader() const {
    return port == "80" ? host : host + ":" + port;
}

}  // namespace engine::net
