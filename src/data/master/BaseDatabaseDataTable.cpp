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
    const rapidjson::Value& table = document.root();
    if (!table.IsObject() || table.MemberCount() == 0) {
        delValue();
        setLoadState(kStateEmpty);
        return false;
    }
    if (table.FindMember("data_empty") != table.MemberEnd()) {
        delValue();
    } else if (!addRowsInDocumentOrder(table)) {
        addRowsInKeyOrder(table);
    }
    if (createMember()) {
        setLoadState(kStateLoaded);
        return true;
    }
    setLoadState(kStateFailed);
    return false;
}

// Key order is the order of the texts, so the rows "1", "2" ... "10000" a server sends in
// their numbers' order would be sorted first. Without it: when every row's key is a number in
// its shortest form, rising through the document (so no key repeats and no other member shares
// one), the rows are those key order would add, in another order, which a store by id does not
// see unless two rows share an id. Then, or for any other document, false: nothing was added.
bool BaseDatabaseDataTable::addRowsInDocumentOrder(const rapidjson::Value& table) {
    if (rowsStoredById() < 0) return false;
    long last = -1;
    for (auto it = table.MemberBegin(); it != table.MemberEnd(); ++it) {
        const std::string_view key = keyOf(it);
        long number = 0;
        const bool shortest = !key.empty() && key.size() <= 9 && (key[0] != '0' || key.size() == 1) &&
                              std::all_of(key.begin(), key.end(), [&number](char c) {
                                  number = number * 10 + (c - '0');
                                  return c >= '0' && c <= '9';
                              });
        if (shortest) {
            if (number <= last) return false;
            last = number;
        } else if (it->value.IsObject()) {
            return false;
        }
    }
    // The rows of the table just emptied take the blocks its rows gave back.
    delValue();
    RowShape shape;
    int added = 0;
    for (auto it = table.MemberBegin(); it != table.MemberEnd(); ++it) {
        if (!it->value.IsObject()) continue;
        setValueData(RowReader(it->value, shape));
        ++added;
    }
    if (rowsStoredById() == added) return true;
    delValue();
    return false;
}

// A value map holds its rows in key order, and of a repeated key the first; the rows are built in
// that order so that the same text loads the same table either way.
void BaseDatabaseDataTable::addRowsInKeyOrder(const rapidjson::Value& table) {
    std::vector<rapidjson::Value::ConstMemberIterator> rows;
    rows.reserve(table.MemberCount());
    for (auto it = table.MemberBegin(); it != table.MemberEnd(); ++it) rows.push_back(it);
    auto byKey = [](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); };
    if (!std::is_sorted(rows.begin(), rows.end(), byKey)) std::stable_sort(rows.begin(), rows.end(), byKey);
    delValue();
    RowShape shape;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && keyOf(rows[i]) == keyOf(rows[i - 1])) continue;
        if (rows[i]->value.IsObject()) setValueData(RowReader(rows[i]->value, shape));
    }
}

void BaseDatabaseDataTable::setValueData(const RowReader& row) { setValueData(row.toValueMap()); }
