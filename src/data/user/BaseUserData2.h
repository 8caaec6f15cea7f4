#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "data/master/RowReader.h"
#include "data/user/BaseUserData.h"

// A user table of rows keyed by one integer column, with an empty record for absent keys.
// Tables that keep an index of their rows build it in createMember after a bulk load and row by
// row in createMemberFromValue after a refresh; every hook sees the record the table keeps, so
// an index never points at a freed row.
template <class V, class Key = int>
class BaseUserData2 : public BaseUserData {
public:
    using RowMap = std::map<Key, std::unique_ptr<V>>;
    using BaseUserData::setValue;

    void delValue() override {
        rows_.clear();
        deleteMember();
    }
    void delValue(Key key) {
        auto it = rows_.find(key);
        if (it == rows_.end()) return;
        deleteMemberFromValue(*it->second);
        rows_.erase(it);
    }
    void setValue(const engine::ValueMap& table) override {
        delValue();
        refreshing_ = true;
        for (const auto& [name, value] : table) {
            if (value.type() == engine::Value::Type::Map) setValueData(value.asValueMap());
        }
        refreshing_ = false;
    }
    // Stores one row under the given key (not the row's own key column).
    void setValue(Key key, const engine::ValueMap& row) {
        delValue(key);
        auto& made = rows_[key] = std::make_unique<V>(row);
        createMemberFromValue(*made);
    }
    // The same with a copy of a record (a row put back as it was).
    void setValue(Key key, const V& record) {
        delValue(key);
        auto& made = rows_[key] = std::make_unique<V>(record);
        createMemberFromValue(*made);
    }
    virtual void createMemberFromValue(const V&) {}
    virtual void deleteMemberFromValue(const V&) {}

    // The record of the key, or the shared empty record (read-only); never null.
    const V* getValueFromPrimaryKey(Key key) const {
        auto it = rows_.find(key);
        return it == rows_.end() ? &empty_ : it->second.get();
    }
    // The record of the key to change in place, or null when the table has none.
    V* findValue(Key key) {
        auto it = rows_.find(key);
        return it == rows_.end() ? nullptr : it->second.get();
    }
    void getValueToVector(std::vector<V>& out) const {
        out.clear();
        out.reserve(rows_.size());
        for (const auto& [key, row] : rows_) out.push_back(*row);
    }
    const RowMap& getValue() const { return rows_; }
    int getValueMax() const { return static_cast<int>(rows_.size()); }

protected:
    // The rows themselves, for the request mixins that take rows out before posting and put them
    // back when the request is given up (without the row hooks, as the mixins say).
    RowMap& rowMap() { return rows_; }
    // Files a row under its key column (read leniently); a record already there is replaced.
    void fileRow(const engine::ValueMap& row, const char* keyColumn) {
        auto column = row.find(keyColumn);
        Key key = column == row.end() ? Key() : static_cast<Key>(column->second.asInt());
        file(key, std::make_unique<V>(row));
    }
    // The same from a document's row: a row class that reads a RowReader is filled straight
    // from it, any other from the row's value map.
    void fileRow(const RowReader& row, const char* keyColumn) {
        const Key key = static_cast<Key>(row.getInt(keyColumn));
        if constexpr (std::is_constructible_v<V, const RowReader&>) {
            file(key, std::make_unique<V>(row));
        } else {
            file(key, std::make_unique<V>(row.toValueMap()));
        }
    }

private:
    void file(Key key, std::unique_ptr<V> made) {
        auto [it, inserted] = rows_.try_emplace(key);
        if (!inserted && refreshing_) deleteMemberFromValue(*it->second);
        it->second = std::move(made);
        if (refreshing_) createMemberFromValue(*it->second);
    }

    RowMap rows_;
    const V empty_{};
    bool refreshing_ = false;
};
