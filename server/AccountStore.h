#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "StatementCache.h"

struct sqlite3;

// The players' data: one SQLite file holding every account (uuid, own id, takeover id and the
// takeover password's salted hash) and each account's user-table rows. It is seeded from the
// fixture accounts (accounts/NAME/account.json with tables/<user table>.json under the data
// folder); a registration without a uuid adds an account that starts with the rows under
// new_account/tables/. An account whose player record has an empty public id ("uniqid") gets one
// of its own when it is added, so that other players can find it. Safe to use from the server's request threads: a request's Transaction
// holds the store for its thread until it ends, so that every change of one request goes in
// whole (or not at all) and no other request's change comes between its reads and its writes.
// A request that only reads runs in a Read instead, on a read-only connection of its own, beside
// the others.
class AccountStore {
    // A read-only connection and its statements.
    struct Reader {
        sqlite3* db = nullptr;
        std::unique_ptr<StatementCache> statements;
    };

public:
    struct Account {
        int ownId = 0;
        std::string uuid;
    };

    // One request's changes: opened before the request's route runs, committed before its reply
    // goes. The store's other operations join it on the same thread (each keeps its own part
    // whole in a savepoint); other threads wait until it ends. Not committed, it rolls back.
    class Transaction {
    public:
        explicit Transaction(AccountStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        bool ok() const { return open_; }
        // False when the store did not keep the changes (they are rolled back).
        bool commit();

    private:
        AccountStore& store_;
        std::unique_lock<std::recursive_mutex> lock_;
        bool open_ = false;
        bool nested_ = false;
    };

    // One request's reads, on a connection of its own that sees the last commit whole: reads of
    // many requests go side by side and beside a change, which the write-ahead log allows; only
    // changes take the store in turn. The store's operations join it on the same thread; one
    // that would write fails (the connection is read-only).
    class Read {
    public:
        explicit Read(AccountStore& store);
        ~Read();
        Read(const Read&) = delete;
        Read& operator=(const Read&) = delete;

        bool ok() const { return open_; }

    private:
        AccountStore& store_;
        Reader reader_;
        bool open_ = false;
    };

    // The reply of a change, kept under the identity of the request that made it.
    struct RememberedReply {
        std::string path;
        bool plain = false;  // sent as it stands, without the envelope
        std::string result;
    };

    explicit AccountStore(std::string dataDir);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Opens (or makes) the store file and adds the fixture accounts it does not hold yet.
    bool open(const std::string& path, std::string& error);
    // Back to the fixture accounts alone, as they are on disk.
    bool resetToFixtures(std::string& error);

    std::optional<Account> find(const std::string& uuid);
    // Whether the store holds an account of this own id.
    bool exists(int ownId);
    // The account whose public id (the player record's "uniqid", which the player's profile
    // shows) is this text, other than `except`; the first by own id where fixture accounts share
    // one. Nothing for an empty text or an id nobody has.
    std::optional<int> ownerOfPublicId(const std::string& publicId, int except);
    // A new account: a fresh uuid, the next own id, main tutorial step 0.
    std::optional<Account> create();
    // The account whose takeover id and password these are.
    std::optional<Account> takeover(const std::string& takeoverId, const std::string& password);
    // Gives the account a new takeover password, under its takeover id (a new one when it has
    // none); the id, or "" when the store does not keep it.
    std::string renewTakeover(int ownId, const std::string& password);
    // The user-table reads ({"update_time", "1": row, ...}) of an account; nothing for a table it
    // does not have.
    std::optional<std::string> tableJson(int ownId, const std::string& table);

    // One table's rows of an account as JSON texts, in position order; empty for a table it
    // does not have.
    std::vector<std::string> rows(int ownId, const std::string& table);
    // The own ids of the accounts that keep the table, in ascending order.
    std::vector<int> ownIdsWith(const std::string& table);
    // The same as a reply's table map {"1": row, "2": row, ...}; "{}" for a table it does not have.
    std::string numberedRows(int ownId, const std::string& table);
    // Changes one table's rows of an account in one transaction: `edit` gets the rows (JSON
    // texts, in order) and answers whether to keep what it made of them; kept rows are stored
    // at positions 1.. in order and the table's update time moves on. False when the account
    // has no such table (unless `create` makes it, starting empty) or `edit` declined.
    bool editRows(int ownId, const std::string& table, const std::function<bool(std::vector<std::string>&)>& edit,
                  bool create = false);
    // Adds a row (a JSON object; its "own_id" becomes the account's) under `position` of the
    // user table of the account, unless the table has a row there already; a new row moves the
    // table's update time on. False when there is no such account or the row is no object.
    bool addRow(int ownId, const std::string& table, long long position, const std::string& rowJson);
    // Moves a whole-number column of the first row of an account table by `delta` within the
    // store (a relative update: changes of other requests add up, none is lost); the new value,
    // or nothing, changing nothing, when the table has no row or the value would end below
    // `floor`. Balances (stones, gold, rings, points) change only this way.
    std::optional<long long> adjust(int ownId, const std::string& table, const std::string& column, long long delta,
                                    long long floor = 0);
    // The gold and rings of the player record ("user_data" "game_money" and "ring_num").
    struct Purse {
        long long gold = 0;
        long long rings = 0;
    };
    // Moves the player record's gold and rings by the amounts (relative updates); the balances
    // after it, or nothing, changing nothing, when either would fall below 0.
    std::optional<Purse> pay(int ownId, long long gold, long long rings);
    // Spends premium stones: "real_money_point" is the whole balance, "pay_stone" its bought part;
    // the free ones go first unless only bought ones may pay. False, changing nothing, when short.
    bool payStones(int ownId, long long price, bool paidOnly);
    // A whole-number column of the first row of an account table; nothing when it has no row.
    std::optional<long long> balance(int ownId, const std::string& table, const std::string& column);
    // Runs `work` whole or not at all (a savepoint, inside a request's transaction or alone):
    // false, with nothing of it kept, when `work` answers false.
    bool atomically(const std::function<bool()>& work);

    // The reply kept for a request identity of an account (own id 0: a device's request).
    std::optional<RememberedReply> rememberedReply(int ownId, const std::string& key);
    // Keeps a change's reply under its request identity; the oldest beyond the account's last
    // few go.
    bool rememberReply(int ownId, const std::string& key, const RememberedReply& reply);
    // Marks a store purchase as credited to the account: true the first time its order id and
    // purchase token are seen, false when either was credited before (to anyone), so that one
    // purchase pays once. Kept for good: a receipt is never paid again, however late it comes.
    bool claimReceipt(int ownId, const std::string& orderId, const std::string& purchaseToken);

private:
    // Holds the store for this thread's operation, unless the thread is inside a Read.
    class Hold {
    public:
        explicit Hold(AccountStore& store);

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };

    // Whether this thread's operations belong to a Read of this store.
    bool reading() const;
    // The connection of this thread's operations: its Read's, else the store's own.
    sqlite3* db() const;
    // The prepared statements of db().
    StatementCache& statements() const;
    std::optional<Account> findLocked(const std::string& uuid);
    std::optional<std::string> tableJsonLocked(int ownId, const std::string& table);
    std::vector<std::string> rowsLocked(int ownId, const std::string& table);
    bool seedFixtures(bool replace, std::string& error);
    // A public id for the account that no account has: eight decimal digits, the same for the
    // same own id in every store, so that two runs of one road leave the same rows.
    std::optional<std::string> freshPublicId(int ownId);
    // Makes the table's entry when it has none, else moves its update time on.
    bool touchTable(int ownId, const std::string& table);
    bool addAccount(const std::string& uuid, int ownId, const std::string& takeoverId, const std::string& password,
                    int mainStep, const std::string& tablesDir, std::string& error);
    bool exec(const char* sql, std::string& error);

    std::string dataDir_;
    std::string path_;
    sqlite3* db_ = nullptr;  // the one connection that writes
    std::unique_ptr<StatementCache> statements_;
    std::recursive_mutex mutex_;
    // Read connections not in use; a request's Read takes one, or opens one when none is free.
    std::mutex readersMutex_;
    std::vector<Reader> readers_;
    // Each fixture account's salt and hash (uuid and password -> salt bytes then hash bytes),
    // made once a process: a reset seeds every fixture account again, and hashing them all
    // afresh was most of a reset's time.
    std::map<std::string, std::string> fixtureHashes_;
};
