#include "StoreFile.h"

#include <sqlite3.h>

namespace {

std::string column(sqlite3_stmt* statement, int index) {
    const auto* text = sqlite3_column_text(statement, index);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, index)) : "";
}

}  // namespace

StoreFile::StoreFile(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Opened for writing only so that it can read the write-ahead log a killed server left; it
    // writes nothing. The server may be in the middle of a commit: wait for it, not fail the read.
    sqlite3_busy_timeout(db_, 10000);
}

StoreFile::~StoreFile() { sqlite3_close(db_); }

std::string StoreFile::integrity() const {
    if (!db_) return "no store file";
    sqlite3_stmt* statement = nullptr;
    std::string said;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    while (sqlite3_step(statement) == SQLITE_ROW) said += (said.empty() ? "" : "; ") + column(statement, 0);
    sqlite3_finalize(statement);
    return said;
}

std::optional<int> StoreFile::ownId(const std::string& uuid) const {
    if (!db_) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT own_id FROM accounts WHERE uuid = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, uuid.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<int> id;
    if (sqlite3_step(statement) == SQLITE_ROW) id = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return id;
}

std::string StoreFile::rows(const std::vector<int>& ownIds) const {
    if (!db_) return {};
    std::string out;
    // One read transaction, so that the accounts are seen at one commit.
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT name, position, data FROM user_rows WHERE own_id = ?1 ORDER BY name, position", -1,
                       &statement, nullptr);
    for (int ownId : ownIds) {
        sqlite3_reset(statement);
        sqlite3_bind_int(statement, 1, ownId);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            out += std::to_string(ownId) + " " + column(statement, 0) + " " + column(statement, 1) + " " +
                   column(statement, 2) + "\n";
        }
    }
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db_, "SELECT order_id, purchase_token FROM store_receipts WHERE own_id = ?1 ORDER BY order_id", -1,
                       &statement, nullptr);
    for (int ownId : ownIds) {
        sqlite3_reset(statement);
        sqlite3_bind_int(statement, 1, ownId);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            out += std::to_string(ownId) + " store_receipt " + column(statement, 0) + " " + column(statement, 1) + " " + column(statement, 0) + "\n";
        }
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    return out;
}

std::vector<std::string> StoreFile::tableRows(int ownId, const std::string& table) const {
    std::vector<std::string> out;
    if (!db_) return out;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT data FROM user_rows WHERE own_id = ?1 AND name = ?2 ORDER BY position", -1,
                       &statement, nullptr);
    sqlite3_bind_int(statement, 1, ownId);
    sqlite3_bind_text(statement, 2, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) out.push_back(column(statement, 0));
    sqlite3_finalize(statement);
    return out;
}

std::optional<long long> StoreFile::number(int ownId, const std::string& table, const std::string& member) const {
    if (!db_) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_,
                       "SELECT json_extract(data, '$.' || ?3) FROM user_rows WHERE own_id = ?1 AND name = ?2"
                       " ORDER BY position LIMIT 1",
                       -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, ownId);
    sqlite3_bind_text(statement, 2, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, member.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<long long> value;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}
