#include "data/master/BaseDatabaseDataTable.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/master/RowReader.h"
#include "data/master/RowShape.h"
#include "data/master/TableDocument.h"

namespace {

std::string_view keyOf(const rapidjson::Value::ConstMemberIterator& member) {
    return {member->name.GetString(), member->name.GetStringLength()};
}

}  // namespace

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

bool BaseDatabaseDataTable::initResponse(const TableDocument& document) {
    delValue();
    const rapidjson::Value& table = document.root();
    if (!table.IsObject() || table.MemberCount() == 0) {
        setLoadState(kStateEmpty);
        return false;
    }
    bool dataEmpty = false;
    std::vector<rapidjson::Value::ConstMemberIterator> rows;
    rows.reserve(table.MemberCount());
    for (auto it = table.MemberBegin(); it != table.MemberEnd(); ++it) {
        if (keyOf(it) == "data_empty") dataEmpty = true;
        rows.push_back(it);
    }
    if (!dataEmpty) {
        // A value map holds its rows in key order, and of a repeated key the first; the rows are
        // built in that order so that the same text loads the same table either way.
        auto byKey = [](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); };
        if (!std::is_sorted(rows.begin(), rows.end(), byKey)) std::stable_sort(rows.begin(), rows.end(), byKey);
        RowShape shape;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0 && keyOf(rows[i]) == keyOf(rows[i - 1])) continue;
            if (rows[i]->value.IsObject()) setValueData(RowReader(rows[i]->value, shape));
        }
    }
    if (createMember()) {
        setLoadState(kStateLoaded);
        return true;
    }
    setLoadState(kStateFailed);
    return false;
}

void BaseDatabaseDataTable::setValueData(const RowReader& row) { setValueData(row.toValueMap()); }
