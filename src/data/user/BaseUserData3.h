#pragma once

#include <map>

#include "data/user/BaseUserData.h"

// A user table of rows keyed by two integer columns, with an empty record for absent keys.
template <class V, class Key1 = int, class Key2 = int>
class BaseUserData3 : public BaseUserData {
public:
    using RowMap = std::map<Key1, std::map<Key2, V*>>;
    using BaseUserData::setValue;

    ~BaseUserData3() override { clearRows(); }

    void delValue() override {
        clearRows();
        deleteMember();
    }
    void setValue(const engine::ValueMap& table) override {
        delValue();
        refreshing_ = true;
        for (const auto& [name, value] : table) {
            if (value.type() == engine::Value::Type::Map) setValueData(value.asValueMap());
        }
        refreshing_ = false;
    }
    virtual void createMemberFromValue(const V&) {}
    virtual void deleteMemberFromValue(const V&) {}

    V* getValueFromPrimaryKey(Key1 key1, Key2 key2) const {
        auto outer = rows_.find(key1);
        if (outer == rows_.end()) return const_cast<V*>(&empty_);
        auto inner = outer->second.find(key2);
        return inner == outer->second.end() ? const_cast<V*>(&empty_) : inner->second;
    }
    const RowMap& getValue() const { return rows_; }

protected:
    void fileRow(const engine::ValueMap& row, const char* keyColumn1, const char* keyColumn2) {
        auto read = [&row](const char* column) {
            auto it = row.find(column);
            return it == row.end() ? 0 : it->second.asInt();
        };
        V* made = new V(row);
        auto [it, inserted] = rows_[static_cast<Key1>(read(keyColumn1))].emplace(static_cast<Key2>(read(keyColumn2)), made);
        if (!inserted) {
            if (refreshing_) deleteMemberFromValue(*it->second);
            delete it->second;
            it->second = made;
        }
        if (refreshing_) createMemberFromValue(*made);
    }

private:
    void clearRows() {
        for (auto& [key1, inner] : rows_) {
            for (auto& [key2, row] : inner) delete row;
        }
        rows_.clear();
    }

    RowMap rows_;
    V empty_;
    bool refreshing_ = false;
};
