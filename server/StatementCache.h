#pragma once

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// The prepared statements of one SQLite connection, kept while it is open: the store runs the
// same few dozen statements at every request, and preparing one (parsing and planning its SQL)
// cost about as much as running it. Used by one thread at a time, as its connection is.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A statement of `sql`, ready to bind and run: the kept one or, while that one is in use
    // further up the same call, a new one of its own. Null when the SQL does not prepare.
    sqlite3_stmt* take(const char* sql);
    // Ends a use of what take() gave: the kept statement is reset and unbound for the next, a
    // statement of its own is finalized.
    void giveBack(sqlite3_stmt* statement);

private:
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        bool taken = false;
    };

    sqlite3* db_;
    std::unordered_map<std::string, Kept> kept_;
};
