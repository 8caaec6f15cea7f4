#pragma once

#include <memory>

#include "data/user/BaseUserData.h"

// A user table of one record (none before the first load).
template <class V>
class BaseUserData1 : public BaseUserData {
public:
    using BaseUserData::setValue;

    void delValue() override {
        if (record_) deleteMemberFromValue(*record_);
        record_.reset();
        deleteMember();
    }
    // The table JSON itself is the one row.
    void setValue(const engine::ValueMap& table) override {
        delValue();
        setValueData(table);
        if (record_) createMemberFromValue(*record_);
    }
    virtual void createMemberFromValue(const V&) {}
    virtual void deleteMemberFromValue(const V&) {}

    // The record, or null before a load.
    V* getValue() const { return record_.get(); }

protected:
    // The last row read wins.
    void fileRecord(const engine::ValueMap& row) { record_ = std::make_unique<V>(row); }

private:
    std::unique_ptr<V> record_;
};
