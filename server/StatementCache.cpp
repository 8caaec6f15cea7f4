/*
 * Hands out prepared statements looked up by their SQL text, keeping one per text and making a
 * short-lived extra while the kept one is taken.
 */
#include "StatementCache.h"

#include <sqlite3.h>

StatementCache::StatementCache(sqlite3* db) : db_(db) {}

StatementCache::~StatementCache() {
    for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.statement);
}

sqlite3_stmt* StatementCache::take(const char* sql) {
    Kept& kept = kept_[sql];
    if (kept.statement && !kept.taken) {
        kept.taken = true;
        return kept.statement;
    }
    sqlite3_stmt* statement = nullptr;
    // Only a statement about to be kept gets the persistent hint. A failed prepare leaves the
    // entry null, so the next take() tries again.
    if (sqlite3_prepare_v3(db_, sql, -1, kept.statement ? 0 : SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (!kept.statement) {
        kept.statement = statement;
        kept.taken = true;
    }
    return statement;
}

void StatementCache::giveBack(sqlite3_stmt* statement) {
    if (!statement) return;
    // The text finds the entry; the pointer then tells the kept statement from an extra one with
    // the same text.
    auto it = kept_.find(sqlite3_sql(statement));
    if (it == kept_.end() || it->second.statement != statement) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    it->second.taken = false;
}
