#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/RefCounted.h"

namespace engine::net {

class HttpClient;
class HttpResponse;

enum class HttpMethod { Get, Post };

// One HTTP request as the caller describes it. The client copies what it needs when the request
// is sent, so the same object can be changed and sent again (a retry after a failure) while the
// caller keeps it.
class HttpRequest : public RefCounted {
public:
    // Runs on the main thread with the client that sent the request and its response.
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    // creation
    static HttpRequest* create();
    bool init() { return true; }

    // what goes on the wire
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }
    void setMethod(HttpMethod method) { method_ = method; }
    HttpMethod method() const { return method_; }
    // Whole header lines, "Name: value". A "User-Agent: ..." line replaces the transfer
    // library's own agent.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    void addHeader(std::string line) { headers_.push_back(std::move(line)); }
    const std::vector<std::string>& headers() const { return headers_; }
    // Bytes, sent as they are (a POST with an empty body sends an empty body).
    void setBody(std::string bytes) { body_ = std::move(bytes); }
    void setBody(const char* data, size_t size) { body_.assign(data, size); }
    const std::string& body() const { return body_; }

    // identity and reply
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& tag() const { return tag_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& callback() const { return callback_; }

private:
    std::string url_;
    HttpMethod method_ = HttpMethod::Get;
    std::vector<std::string> headers_;
    std::string body_;
    std::string tag_;
    Callback callback_;
};

}  // namespace engine::net
