#include "engine/network/HttpResponse.h"

#include <cctype>

namespace engine::net {

HttpResponse* HttpResponse::create(HttpRequest* request) {
    return createObject<HttpResponse>(request);
}

bool HttpResponse::init(HttpRequest* request) {
    if (!request) return false;
    request_ = request;
    return true;
}

std::string HttpResponse::headerValue(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    };
    for (const HttpHeader& header : headers_) {
        if (same(header.name, name)) return header.value;
    }
    return {};
}

}  // namespace engine::net
