/*
 * Keeps the last "apply" received as a flag, where nonzero means true.
 */
#include "data/master/ApplyManager.h"

void ApplyManager::callbackRequest(const engine::ValueMap& reply) {
    auto it = reply.find("apply");
    if (it != reply.end()) applyFlag_ = it->second.asInt() != 0;
}
