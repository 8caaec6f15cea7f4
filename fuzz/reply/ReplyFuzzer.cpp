// The reply envelope {"c", "r", "h"} as the API client reads it before and after the signature.
#include "core/HttpClientEx.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "lib/JSON.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    engine::Handle<engine::net::HttpRequest> request(engine::net::HttpRequest::create());
    engine::Handle<engine::net::HttpResponse> response(engine::net::HttpResponse::create(request.get()));
    response->setStatusCode(200);
    response->setSucceeded(true);
    response->setBody(fuzz::textOf(data, size));
    HttpClientEx::ParsedReply parsed = HttpClientEx::parseResponseData(response.get());
    // What a verified result becomes for the caller.
    if (parsed.wellFormed) {
        bool wellFormed = false;
        engine::ValueMap reply = qfn::JSON::decodeObjectFromString(parsed.result, wellFormed);
        (void)reply;
    }
    return 0;
}
