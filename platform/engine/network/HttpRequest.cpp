#include "engine/network/HttpRequest.h"

namespace engine::net {

HttpRequest* HttpRequest::create() { return createObject<HttpRequest>(); }

}  // namespace engine::net
