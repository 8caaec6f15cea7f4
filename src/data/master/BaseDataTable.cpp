/*
 * Gives tables their default loading behaviour, in which both a single-table reply and a parsed
 * document end in the value-map initResponse.
 */
#include "data/master/BaseDataTable.h"

#include "data/master/TableDocument.h"

bool BaseDataTable::initRequest() {
    loadState_ = kStateRequest;
    return true;
}

std::string BaseDataTable::makeCacheFilePath() { return {}; }

void BaseDataTable::callbackInitRequest(engine::ValueMap& reply) { initResponse(reply); }

bool BaseDataTable::initResponse(const TableDocument& table) {
    // Needs a named map, because the other overload takes a non-const reference.
    engine::ValueMap map = table.toValueMap();
    return initResponse(map);
}
