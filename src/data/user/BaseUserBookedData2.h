#pragma once

#include "data/master/RowReader.h"
#include "data/user/BaseUserData2.h"

// One of the player's tables whose rows enter a collection book (characters, equipment, avatars,
// stock): every row it takes, from a load, a refresh or a single store, is offered to the table's
// book, which adds the ids it lacks (UserBookEntry). Records built outside the table (another
// player's character or piece) are never offered.
template <class V>
class BaseUserBookedData2 : public BaseUserData2<V, int> {
public:
    explicit BaseUserBookedData2(const char* keyColumn) : keyColumn_(keyColumn) {}

    void setValueData(const engine::ValueMap& row) override {
        this->fileRow(row, keyColumn_);
        if (const V* record = this->findValue(RowReader(row).getInt(keyColumn_))) enterInBook(*record);
    }
    void createMemberFromValue(const V& record) override { enterInBook(record); }

protected:
    // Offers the record to the table's book.
    virtual void enterInBook(const V& record) = 0;

    const char* keyColumn() const { return keyColumn_; }

private:
    const char* keyColumn_;
};
