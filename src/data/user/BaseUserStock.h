#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "data/master/RowReader.h"
#include "data/user/BaseUserData2.h"
#include "lib/DateTime.h"

// A table of stackable stock (cards, items, materials), one count row per id. Beside its rows it
// keeps the stack index the lists walk, one entry per stack of at most 999: stack number ->
// a copy of the row holding that stack's count, where only the last stack keeps the insert date.
// Every row it takes, from a load, a refresh or a single store, enters the kind's collection
// book (`Book`) when the book lacks its id.
template <class V, class Book>
class BaseUserStock : public BaseUserData2<V, int> {
public:
    static constexpr int kStackMax = 999;
    using Stacks = std::map<int, std::map<int, V>>;

    explicit BaseUserStock(const char* keyColumn) : keyColumn_(keyColumn) {}

    void setValueData(const engine::ValueMap& row) override {
        this->fileRow(row, keyColumn_);
        if (const V* record = this->findValue(RowReader(row).getInt(keyColumn_))) registerInBook(*record);
    }
    bool createMember() override {
        stacks_.clear();
        for (const auto& [key, row] : this->getValue()) rebuildStacks(*row);
        return true;
    }
    void deleteMember() override { stacks_.clear(); }
    void createMemberFromValue(const V& record) override {
        rebuildStacks(record);
        registerInBook(record);
    }
    void deleteMemberFromValue(const V& record) override { stacks_.erase(record.getId()); }

    // id -> stack number -> the stack's row, in ascending id and stack number.
    const Stacks& getStacks() const { return stacks_; }
    // The sum of every row's count.
    int getAllNum() const {
        int64_t sum = 0;
        for (const auto& [key, row] : this->getValue()) sum += row->getNum();
        return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
    }
    // A count of 0 or less removes the row (and its stacks); another becomes the row's count and
    // its stacks follow. False, changing nothing, when the id has no row.
    bool setNum(int id, int num) {
        V* row = this->findValue(id);
        if (!row) return false;
        if (num <= 0) {
            this->delValue(id);
        } else {
            row->setNum(num);
            rebuildStacks(*row);
        }
        return true;
    }

protected:
    void rebuildStacks(const V& record) {
        const int id = record.getId();
        stacks_.erase(id);
        std::map<int, V>& stacks = stacks_[id];
        const int num = record.getNum();
        if (num <= 0) {
            stacks.emplace(0, record);
            return;
        }
        const int full = (num - 1) / kStackMax;
        for (int i = 0; i < full; ++i) {
            V stack = record;
            stack.setNum(kStackMax);
            stack.setLastInsertDate(0);
            stacks.emplace(i, stack);
        }
        V last = record;
        last.setNum(num - full * kStackMax);
        stacks.emplace(full, last);
    }

private:
    void registerInBook(const V& record) {
        if (!Book::_instance) Book::createInstance();
        if (Book::_instance->findValue(record.getId())) return;
        engine::ValueMap row{{"own_id", engine::Value(record.getOwnId())},
                             {keyColumn_, engine::Value(record.getId())},
                             {"first_insert_date",
                              engine::Value(qfn::DateTime::format("YmdHis", static_cast<time_t>(record.getLastInsertDate())))}};
        Book::_instance->setValue(record.getId(), row);
    }

    const char* keyColumn_;
    Stacks stacks_;
};
