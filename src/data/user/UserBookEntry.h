#pragma once

#include <ctime>

#include "engine/Value.h"
#include "lib/DateTime.h"

// Enters an id into a collection book the first time one of the player's own tables takes a row
// of it: the book row {"own_id", the id column, "first_insert_date"} dates from that row. Only the
// player's tables call it, as they load, refresh or store rows; a record built from another
// player's row (friends, supports, a friend's piece) is built outside them and never reaches a
// book. The id decides, not the owner's id: at start the roster loads before the player record.
class UserBookEntry {
public:
    template <class Book>
    static void add(const char* idColumn, int ownId, int id, long insertDate) {
        Book* book = Book::getOrCreate();
        if (book->findValue(id)) return;
        engine::ValueMap row{{"own_id", engine::Value(ownId)},
                             {idColumn, engine::Value(id)},
                             {"first_insert_date",
                              engine::Value(qfn::DateTime::format("YmdHis", static_cast<time_t>(insertDate)))}};
        book->setValue(id, row);
    }
};
