#pragma once

#include <map>
#include <memory>

#include "data/user/BaseUserData.h"

// A user table of rows keyed by two integer columns, with an empty record for absent keys.
template <class V, class Key1 = int, class Key2 = int>
class BaseUserData3 : public BaseUserData {
public:
    using RowMap = std::map<Key1, std::map<Key2, std::unique_ptr<V>>>;
    using BaseUserData::setValue;

    void delValue() override {
        rows_.clear();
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

    // The record of the keys, or the shared empty record (read-only); never null.
    const V* getValueFromPrimaryKey(Key1 key1, Key2 key2) const {
        auto outer = rows_.find(key1);
        if (outer == rows_.end()) return &empty_;
        auto inner = outer->second.find(key2);
        return inner == outer->second.end() ? &empty_ : inner->second.get();
    }
    // The record of the keys to change in place, or null when the table has none.
    V* findValue(Key1 key1, Key2 key2) {
        auto outer = rows_.find(key1);
        if (outer == rows_.end()) return nullptr;
        auto inner = outer->second.find(key2);
        return inner == outer->second.end() ? nullptr : inner->second.get();
    }
    const RowMap& getValue() const { return rows_; }

protected:
    void fileRow(const engine::ValueMap& row, const char* keyColumn1, const char* keyColumn2) {
        auto read = [&row](const char* column) {
            auto it = row.find(column);
            return it == row.end() ? 0 : it->second.asInt();
        };
        auto made = std::make_unique<V>(row);
        auto [it, inserted] = rows_[static_cast<Key1>(read(keyColumn1))].try_emplace(static_cast<Key2>(read(keyColumn2)));
        if (!inserted && refreshing_) deleteMemberFromValue(*it->second);
        it->second = std::move(made);
        if (refreshing_) createMemberFromValue(*it->second);
    }

private:
    RowMap rows_;
    const V empty_{};
    bool refreshing_ = false;
};
