#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// The server's account store as its SQLite file holds it, read beside the running server (or
// after it died): the write-ahead log lets a reader see the last commit whole. What the player
// owns is what this file says, whatever a reply said.
class StoreFile {
public:
    explicit StoreFile(const std::string& path);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    bool opened() const { return db_ != nullptr; }
    // SQLite's own check of the file: "ok" when it is whole.
    std::string integrity() const;
    std::optional<int> ownId(const std::string& uuid) const;
    // Every user-table row of the accounts, one line each (own id, table, position, row), then
    // the store purchases credited to them (own id, "store_receipt", order, token), in order: two
    // equal texts are two equal accounts.
    std::string rows(const std::vector<int>& ownIds) const;
    // A whole-number member of an account table's first row; nothing when there is none.
    std::optional<long long> number(int ownId, const std::string& table, const std::string& member) const;
    // The rows of one table of an account, as JSON texts in position order.
    std::vector<std::string> tableRows(int ownId, const std::string& table) const;

private:
    sqlite3* db_ = nullptr;
};
