#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/network/HttpRequest.h"

namespace engine::net {

// A response header as it came, name and value trimmed.
struct HttpHeader {
    std::string name;
    std::string value;
};

// What came back for one sending of a request. The client fills it on the main thread and hands
// it to the request's callback; a callback that keeps it retains it.
class HttpResponse : public RefCounted {
public:
    // creation
    static HttpResponse* create(HttpRequest* request);
    bool init(HttpRequest* request);

    // the request this answers (retained)
    HttpRequest* request() const { return request_.get(); }

    // outcome
    // The HTTP status, 0 when no reply arrived.
    long statusCode() const { return statusCode_; }
    // True when the transfer completed and the status is 2xx.
    bool succeeded() const { return succeeded_; }
    // Why it failed: the transfer's error, or "HTTP <status>"; empty on success.
    const std::string& errorText() const { return errorText_; }
    const std::string& body() const { return body_; }
    // The headers of the final reply (those of redirects or "100 Continue" are dropped).
    const std::vector<HttpHeader>& headers() const { return headers_; }
    // The first header of that name, compared without case; empty when absent.
    std::string headerValue(std::string_view name) const;

    // filled by the client
    void setStatusCode(long code) { statusCode_ = code; }
    void setSucceeded(bool succeeded) { succeeded_ = succeeded; }
    void setErrorText(std::string text) { errorText_ = std::move(text); }
    void setBody(std::string body) { body_ = std::move(body); }
    void setHeaders(std::vector<HttpHeader> headers) { headers_ = std::move(headers); }

private:
    Handle<HttpRequest> request_;
    long statusCode_ = 0;
    bool succeeded_ = false;
    std::string errorText_;
    std::string body_;
    std::vector<HttpHeader> headers_;
};

}  // namespace engine::net
