#include "data/master/BaseDataTable.h"

bool BaseDataTable::initRequest() {
    loadState_ = kStateRequest;
    return true;
}

std::string BaseDataTable::makeCacheFilePath() { return {}; }

void BaseDataTable::callbackInitRequest(engine::ValueMap& reply) { initResponse(reply); }
