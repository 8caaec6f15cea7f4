#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "data/user/BaseUserBookedData2.h"
#include "data/user/UserBookEntry.h"

// A table of stackable stock (cards, items, materials), one count row per id. Beside its rows it
// keeps the stack index the lists walk, one entry per stack of at most 999: stack number ->
// a copy of the row holding that stack's count, where only the last stack keeps the insert date.
// Every row it takes, from a load, a refresh or a single store, enters the kind's collection
// book (`Book`) when the book lacks its id.
template <class V, class Book>
class BaseUserStock : public BaseUserBookedData2<V> {
public:
    static constexpr int kStackMax = 999;
    using Stacks = std::map<int, std::map<int, V>>;

    explicit BaseUserStock(const char* keyColumn) : BaseUserBookedData2<V>(keyColumn) {}

    bool createMember() override {
        stacks_.clear();
        for (const auto& [key, row] : this->getValue()) rebuildStacks(*row);
        return true;
    }
    void deleteMember() override { stacks_.clear(); }
    void createMemberFromValue(const V& record) override {
        rebuildStacks(record);
        enterInBook(record);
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

    void enterInBook(const V& record) override {
        UserBookEntry::add<Book>(this->keyColumn(), record.getOwnId(), record.getId(), record.getLastInsertDate());
    }

private:
    Stacks stacks_;
};
