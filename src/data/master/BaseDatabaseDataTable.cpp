#include "data/master/BaseDatabaseDataTable.h"

bool BaseDatabaseDataTable::initResponse(engine::ValueMap& table) {
    delValue();
    if (table.empty()) {
        setLoadState(kStateEmpty);
        return false;
    }
    if (table.find("data_empty") == table.end()) {
        for (auto& [key, value] : table) {
            if (value.type() == engine::Value::Type::Map) setValueData(value.asValueMap());
        }
    }
    if (createMember()) {
        setLoadState(kStateLoaded);
        return true;
    }
    setLoadState(kStateFailed);
    return false;
}
