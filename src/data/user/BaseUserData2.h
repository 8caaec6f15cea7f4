#pragma once

#include <map>
#include <vector>

#include "data/user/BaseUserData.h"

// A user table of rows keyed by one integer column, with an empty record for absent keys.
// Tables that keep an index of their rows build it in createMember after a bulk load and row by
// row in createMemberFromValue after a refresh; every hook sees the record the table keeps, so
// an index never points at a freed row.
template <class V, class Key = int>
class BaseUserData2 : public BaseUserData {
public:
    using RowMap = std::map<Key, V*>;
    using BaseUserData::setValue;

    ~BaseUserData2() override { clearRows(); }

    void delValue() override {
        clearRows();
        deleteMember();
    }
    void delValue(Key key) {
        auto it = rows_.find(key);
        if (it == rows_.end()) return;
        deleteMemberFromValue(*it->second);
        delete it->second;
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
        V* made = new V(row);
        rows_[key] = made;
        createMemberFromValue(*made);
    }
    virtual void createMemberFromValue(const V&) {}
    virtual void deleteMemberFromValue(const V&) {}

    // The record of the key, or the empty record; never null.
    V* getValueFromPrimaryKey(Key key) const {
        auto it = rows_.find(key);
        return it == rows_.end() ? const_cast<V*>(&empty_) : it->second;
    }
    void getValueToVector(std::vector<V>& out) const {
        out.clear();
        out.reserve(rows_.size());
        for (const auto& [key, row] : rows_) out.push_back(*row);
    }
    const RowMap& getValue() const { return rows_; }
    int getValueMax() const { return static_cast<int>(rows_.size()); }

protected:
    // Files a row under its key column (read leniently); a record already there is replaced.
    void fileRow(const engine::ValueMap& row, const char* keyColumn) {
        auto column = row.find(keyColumn);
        Key key = column == row.end() ? Key() : static_cast<Key>(column->second.asInt());
        V* made = new V(row);
        auto [it, inserted] = rows_.emplace(key, made);
        if (!inserted) {
            if (refreshing_) deleteMemberFromValue(*it->second);
            delete it->second;
            it->second = made;
        }
        if (refreshing_) createMemberFromValue(*made);
    }

private:
    void clearRows() {
        for (auto& [key, row] : rows_) delete row;
        rows_.clear();
    }

    RowMap rows_;
    V empty_;
    bool refreshing_ = false;
};
