/*
 * Keeps game accounts, their tables as rows of JSON text, remembered replies and store receipts in
 * one SQLite database, seeded from JSON folders under the data directory. Writes go through one
 * shared connection under a recursive mutex, so a method that holds the lock can call another that
 * takes it. A thread with an open Read is sent to a pooled read-only connection instead, and its
 * calls then skip the mutex. Changes of several statements are grouped by savepoints, which also
 * fit inside a wider Transaction. The store must be opened before its data is used, since opening
 * sets the path that readers need and creates the statement cache.
 */
#include "AccountStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Fixtures.h"
#include "RowJson.h"

namespace fs = std::filesystem;

namespace {

using RowJson::compact;

// The database stores neither these sizes nor the iteration count beside a hash. Changing a size
// makes takeover refuse the stored blobs by their length, and changing the count makes the right
// password give another hash.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Enough to make a stolen store slow to search, few enough that seeding stays quick in tests.
constexpr int kHashIterations = 20000;

// Runs at each open, and IF NOT EXISTS leaves a table that is already there untouched, so a column
// added here does not reach an existing database. A NULL takeover_id may repeat despite UNIQUE,
// which lets many accounts have no takeover.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " own_id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, takeover_id TEXT UNIQUE,"
    " takeover_salt BLOB, takeover_hash BLOB);"
    "CREATE TABLE IF NOT EXISTS user_tables ("
    " own_id INTEGER NOT NULL, name TEXT NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY (own_id, name));"
    "CREATE TABLE IF NOT EXISTS user_rows ("
    " own_id INTEGER NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL, data TEXT NOT NULL,"
    " PRIMARY KEY (own_id, name, position));"
    // The replies of the changes made, under the identity of the request that made them, so that
    // the game's repeat of a request gets its reply again instead of a second change.
    "CREATE TABLE IF NOT EXISTS request_replies ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, own_id INTEGER NOT NULL, request_key TEXT NOT NULL,"
    " path TEXT NOT NULL, plain INTEGER NOT NULL, result TEXT NOT NULL, UNIQUE (own_id, request_key));"
    // The store purchases credited: each order and each purchase token pays once.
    "CREATE TABLE IF NOT EXISTS store_receipts ("
    " order_id TEXT PRIMARY KEY, purchase_token TEXT NOT NULL UNIQUE, own_id INTEGER NOT NULL);";

// How many replies of changes each account keeps for repeats: far more than a game in flight can
// repeat, few enough that the store does not grow with play.
constexpr long long kRememberedReplies = 64;

// Two lowercase digits for each byte, high half first: the byte 0x3f gives "3f", so 16 bytes give
// 32 characters.
std::string hex(const unsigned char* bytes, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// PBKDF2 with HMAC-SHA256. The salt must hold kSaltBytes and the hash must have room for
// kHashBytes, because only pointers are passed and nothing here can check them.
bool hashPassword(const std::string& password, const unsigned char* salt, unsigned char* hash) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltBytes, kHashIterations,
                             EVP_sha256(), kHashBytes, hash) == 1;
}

// A prepared statement of a connection's cache, given back when it goes.
class Statement {
public:
    // A failed prepare leaves ok_ false, and step and run then report failure by themselves.
    // Callers can therefore chain binds and test just the last call.
    Statement(StatementCache& cache, const char* sql) : cache_(cache), stmt_(cache.take(sql)) { ok_ = stmt_ != nullptr; }
    ~Statement() { cache_.giveBack(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string may be bound and
    // go away before the statement runs.
    Statement& bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, long long number) {
        sqlite3_bind_int64(stmt_, index, number);
        return *this;
    }
    Statement& bindBlob(int index, const unsigned char* bytes, int size) {
        sqlite3_bind_blob(stmt_, index, bytes, size, SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindNull(int index) {
        sqlite3_bind_null(stmt_, index);
        return *this;
    }
    // Ready to run again with new values.
    Statement& reset() {
        // A reset alone keeps the old values bound; clearing them turns a parameter that the next
        // round forgets into NULL instead of the previous row's value.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return *this;
    }
    // True while there is a row to read. False means either the end of the rows or an error, and
    // the two are not told apart.
    bool step() { return ok_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // For statements that return no rows: true when the statement ran to its end.
    bool run() { return ok_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    // SQL NULL becomes an empty string. The length is asked for after the text, so it counts the
    // bytes of the UTF-8 form, and a zero byte inside the text does not cut it short.
    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(stmt_, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes), sqlite3_column_bytes(stmt_, column)) : "";
    }
    // NULL and a zero-length blob both come back as an empty vector, so callers test the size
    // before they use the bytes.
    std::vector<unsigned char> blob(int column) const {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
        return bytes ? std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(stmt_, column))
                     : std::vector<unsigned char>();
    }

private:
    StatementCache& cache_;
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

}  // namespace

// Only notes where the fixtures lie; the database itself is opened by open.
AccountStore::AccountStore(std::string dataDir) : dataDir_(std::move(dataDir)) {}

AccountStore::~AccountStore() {
    for (Reader& reader : readers_) {
        // The cache goes before its connection, because sqlite3_close refuses to close a
        // connection that still has unfinalized statements. The same order holds for the shared
        // connection below.
        reader.statements.reset();
        sqlite3_close(reader.db);
    }
    statements_.reset();
    sqlite3_close(db_);
}

namespace {

// The read of this thread, if one is open: its store and its connection.
thread_local const AccountStore* tReadStore = nullptr;
thread_local sqlite3* tReader = nullptr;
thread_local StatementCache* tReaderStatements = nullptr;

}  // namespace

// Compares with this store and not just with null, so a thread that reads one store still uses the
// ordinary locked path of another.
bool AccountStore::reading() const { return tReadStore == this; }

// Each method picks its connection through here and through statements(), which must agree: a
// statement prepared on one connection cannot serve another, and error texts and change counts
// belong to the connection that ran the statement.
sqlite3* AccountStore::db() const { return reading() ? tReader : db_; }

StatementCache& AccountStore::statements() const { return reading() ? *tReaderStatements : *statements_; }

// A reading thread has a connection of its own and leaves the mutex alone, so reads do not wait
// for a writer. In other threads the lock is held until the Hold goes.
AccountStore::Hold::Hold(AccountStore& store) : lock_(store.mutex_, std::defer_lock) {
    if (!store.reading()) lock_.lock();
}

// Takes an idle connection or opens one, begins a transaction on it and points this thread's calls
// at it. SQLite's plain BEGIN reads nothing yet: the snapshot is fixed by the first SELECT after
// it.
AccountStore::Read::Read(AccountStore& store) : store_(store) {
    {
        // The pool's lock covers just the hand-over; opening a file under it would hold up other
        // readers.
        std::lock_guard<std::mutex> lock(store_.readersMutex_);
        if (!store_.readers_.empty()) {
            reader_ = std::move(store_.readers_.back());
            store_.readers_.pop_back();
        }
    }
    // The path is empty until open has been called, and then there is nothing to connect to.
    // NOMUTEX suits a connection that one thread at a time uses, which the pool ensures by handing
    // it out whole.
    if (!reader_.db && !store_.path_.empty()) {
        if (sqlite3_open_v2(store_.path_.c_str(), &reader_.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, and that handle has to
            // be closed too.
            sqlite3_close(reader_.db);
            reader_.db = nullptr;
        } else {
            // A checkpoint may hold the log for a moment; a read waits for it rather than fail.
            sqlite3_busy_timeout(reader_.db, 5000);
            reader_.statements = std::make_unique<StatementCache>(reader_.db);
        }
    }
    // One snapshot of the store for the whole request: every read sees the same commit.
    open_ = reader_.db && sqlite3_exec(reader_.db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Without a transaction the thread's pointers stay unset, so its calls fall back to the shared
    // connection and its mutex.
    if (!open_) {
        std::fprintf(stderr, "game_server: cannot begin a read of the account store\n");
        return;
    }
    // Set last, once the transaction is open, because from here on each call of this thread goes
    // to the reader.
    tReadStore = &store_;
    tReader = reader_.db;
    tReaderStatements = reader_.statements.get();
}

AccountStore::Read::~Read() {
    // Ending the transaction lets go of the snapshot, which would otherwise keep a checkpoint from
    // resetting the log. The thread's pointers are cleared before the connection returns to the
    // pool, where another thread may take it at once.
    if (open_) {
        sqlite3_exec(reader_.db, "COMMIT", nullptr, nullptr, nullptr);
        tReadStore = nullptr;
        tReader = nullptr;
        tReaderStatements = nullptr;
    }
    // A connection whose BEGIN failed is returned as well, and the next Read tries it again. The
    // pool grows to the largest number of reads that were open together.
    if (reader_.db) {
        std::lock_guard<std::mutex> lock(store_.readersMutex_);
        store_.readers_.push_back(std::move(reader_));
    }
}

// Runs one or more statements separated by semicolons and stops at the first that fails. The error
// is written only on failure, and SQLite's message must be freed with sqlite3_free, which accepts
// null.
bool AccountStore::exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : "the account store refused a statement";
    sqlite3_free(message);
    return false;
}

bool AccountStore::open(const std::string& path, std::string& error) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    path_ = path;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = "cannot open the account store " + path;
        return false;
    }
    // Made before the schema and the seeding, since seeding already takes its statements from this
    // cache.
    statements_ = std::make_unique<StatementCache>(db_);
    // A write-ahead log synced at its checkpoints, not at every commit: a reply waited for a
    // journal's creation, syncs and removal at each change (about 4 ms a request, 45 ms a launch).
    // A crash of the process loses nothing; a power cut may lose the last changes, never the file.
    return exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error) && exec(kSchema, error) &&
           seedFixtures(false, error);
}

// Empties the five tables and seeds them again. Accounts created during play go as well, together
// with their replies and receipts.
bool AccountStore::resetToFixtures(std::string& error) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return exec("DELETE FROM user_rows; DELETE FROM user_tables; DELETE FROM accounts; DELETE FROM request_replies;"
                "DELETE FROM store_receipts;",
                error) &&
           seedFixtures(true, error);
}

// Runs the work so that its changes stay together or go together. Outside a transaction the
// savepoint opens one and its release commits; inside one, the release only merges the changes
// into it. Calls may nest although they share a name, because SQLite matches a name to the newest
// savepoint.
bool AccountStore::atomically(const std::function<bool()>& work) {
    const Hold hold(*this);
    std::string error;
    if (!exec("SAVEPOINT store_change", error)) return false;
    if (work()) return exec("RELEASE store_change", error);
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released too,
    // or the connection would stay in a transaction.
    exec("ROLLBACK TO store_change", error);
    exec("RELEASE store_change", error);
    return false;
}

// Holds the store's mutex for its whole life, so no other thread can slip a change into the
// transaction through the shared connection. BEGIN IMMEDIATE takes SQLite's write lock at the
// start rather than at the first write halfway through.
AccountStore::Transaction::Transaction(AccountStore& store) : store_(store), lock_(store.mutex_) {
    std::string error;
    // A transaction already open on this thread takes this one in: it commits once, with it.
    nested_ = sqlite3_get_autocommit(store_.db_) == 0;
    open_ = nested_ || store_.exec("BEGIN IMMEDIATE", error);
    if (!open_) std::fprintf(stderr, "game_server: cannot begin a change of the account store: %s\n", error.c_str());
}

AccountStore::Transaction::~Transaction() {
    // Leaving without a commit undoes the change. A nested one does nothing here: the outer
    // transaction decides what happens to its work.
    if (!open_ || nested_) return;
    std::string error;
    store_.exec("ROLLBACK", error);
}

bool AccountStore::Transaction::commit() {
    if (!open_) return false;
    // Cleared before the commit is tried, so that the destructor does not roll back a second time.
    // For a nested transaction, true means only that the outer one now carries the change.
    open_ = false;
    if (nested_) return true;
    std::string error;
    if (store_.exec("COMMIT", error)) return true;
    std::fprintf(stderr, "game_server: the account store did not keep a change: %s\n", error.c_str());
    store_.exec("ROLLBACK", error);
    return false;
}

// Adds both amounts, which may be negative, and returns the new balances. If the second adjustment
// is refused the work returns false, and the savepoint takes back the first.
std::optional<AccountStore::Purse> AccountStore::pay(int ownId, long long gold, long long rings) {
    std::optional<Purse> purse;
    atomically([&] {
        const std::optional<long long> money = adjust(ownId, "user_data", "game_money", gold);
        const std::optional<long long> ringNum = money ? adjust(ownId, "user_data", "ring_num", rings) : std::nullopt;
        if (ringNum) purse = Purse{*money, *ringNum};
        return ringNum.has_value();
    });
    return purse;
}

// The total includes the paid stones, and free ones are spent first unless paidOnly is set. With a
// total of 100 of which 30 are paid, a price of 50 takes nothing from the paid part, while 80 uses
// up the 70 free ones and takes 10 paid.
bool AccountStore::payStones(int ownId, long long price, bool paidOnly) {
    const Hold hold(*this);
    const long long total = std::max(0LL, balance(ownId, "user_data", "real_money_point").value_or(0));
    // Keeps the paid part between zero and the total, so that the free part, total minus paid,
    // cannot become negative.
    const long long paid = std::clamp(balance(ownId, "user_data", "pay_stone").value_or(0), 0LL, total);
    if (price < 0 || (paidOnly ? paid : total) < price) return false;
    const long long fromPaid = price - (paidOnly ? 0 : std::min(total - paid, price));
    // Both move by the price within the request's transaction; together or not at all.
    return atomically([&] {
        return adjust(ownId, "user_data", "real_money_point", -price) && adjust(ownId, "user_data", "pay_stone", -fromPaid);
    });
}

// Reads a number from the first row of the table that is valid JSON. No such row gives nullopt,
// whereas a row without the column gives 0. The column is joined into a JSON path, so a dot in it
// would step into a nested object.
std::optional<long long> AccountStore::balance(int ownId, const std::string& table, const std::string& column) {
    const Hold hold(*this);
    Statement select(statements(), "SELECT CAST(COALESCE(json_extract(data, '$.' || ?3), 0) AS INTEGER) FROM user_rows"
                          " WHERE own_id = ?1 AND name = ?2 AND json_valid(data) ORDER BY position LIMIT 1");
    if (!select.bind(1, static_cast<long long>(ownId)).bind(2, table).bind(3, column).step()) return std::nullopt;
    return select.integer(0);
}

// The key is looked up together with the account, so equal keys of two accounts do not meet. The
// path is returned with the reply for the caller to compare.
std::optional<AccountStore::RememberedReply> AccountStore::rememberedReply(int ownId, const std::string& key) {
    const Hold hold(*this);
    Statement select(statements(), "SELECT path, plain, result FROM request_replies WHERE own_id = ?1 AND request_key = ?2");
    if (!select.bind(1, static_cast<long long>(ownId)).bind(2, key).step()) return std::nullopt;
    return RememberedReply{select.text(0), select.integer(1) != 0, select.text(2)};
}

// Replacing a reply under the same key deletes the old row and inserts one with a new seq, so a
// repeated key counts as the newest again.
bool AccountStore::rememberReply(int ownId, const std::string& key, const RememberedReply& reply) {
    const Hold hold(*this);
    Statement insert(statements(), "INSERT OR REPLACE INTO request_replies (own_id, request_key, path, plain, result)"
                          " VALUES (?1, ?2, ?3, ?4, ?5)");
    // OFFSET 64 from the newest finds the 65th reply, and that one and all older ones of the
    // account go. With 64 or fewer the subquery gives NULL, the comparison matches nothing, and
    // nothing is deleted.
    Statement prune(statements(), "DELETE FROM request_replies WHERE own_id = ?1 AND seq <= "
                         "(SELECT seq FROM request_replies WHERE own_id = ?1 ORDER BY seq DESC LIMIT 1 OFFSET ?2)");
    return insert.bind(1, static_cast<long long>(ownId))
               .bind(2, key)
               .bind(3, reply.path)
               .bind(4, static_cast<long long>(reply.plain ? 1 : 0))
               .bind(5, reply.result)
               .run() &&
           prune.bind(1, static_cast<long long>(ownId)).bind(2, kRememberedReplies).run();
}

// True just for the call that records the purchase. A known order or a known token makes the
// insert ignore the row, which leaves the change count at 0; empty ids and a failed statement give
// false as well.
bool AccountStore::claimReceipt(int ownId, const std::string& orderId, const std::string& purchaseToken) {
    const Hold hold(*this);
    if (orderId.empty() || purchaseToken.empty()) return false;
    Statement insert(statements(), "INSERT OR IGNORE INTO store_receipts (order_id, purchase_token, own_id) VALUES (?1, ?2, ?3)");
    return insert.bind(1, orderId).bind(2, purchaseToken).bind(3, static_cast<long long>(ownId)).run() &&
           sqlite3_changes(db()) == 1;
}

// Adds delta to a number in the table's first row and returns the new value. From 100 with a floor
// of 0, a delta of -30 gives 70, while -130 would give -30 and so matches no row and returns
// nullopt. A missing column counts as 0; a missing row gives nullopt.
std::optional<long long> AccountStore::adjust(int ownId, const std::string& table, const std::string& column,
                                              long long delta, long long floor) {
    const Hold hold(*this);
    // One statement reads and writes the value, so that no change made between a read and a write
    // can be lost; a value that would fall below the floor changes nothing.
    Statement update(statements(),
                     "UPDATE user_rows SET data = json_set(data, '$.' || ?3,"
                     "  CAST(COALESCE(json_extract(data, '$.' || ?3), 0) AS INTEGER) + ?4)"
                     " WHERE own_id = ?1 AND name = ?2 AND json_valid(data)"
                     " AND position = (SELECT MIN(position) FROM user_rows WHERE own_id = ?1 AND name = ?2)"
                     " AND CAST(COALESCE(json_extract(data, '$.' || ?3), 0) AS INTEGER) + ?4 >= ?5"
                     " RETURNING json_extract(data, '$.' || ?3)");
    if (!update.bind(1, static_cast<long long>(ownId)).bind(2, table).bind(3, column).bind(4, delta).bind(5, floor).step()) {
        return std::nullopt;
    }
    const long long value = update.integer(0);
    // Steps on to the end, so that the statement has finished before the next one runs.
    while (update.step()) {
    }
    Statement touch(statements(), "UPDATE user_tables SET update_time = update_time + 1 WHERE own_id = ?1 AND name = ?2");
    touch.bind(1, static_cast<long long>(ownId)).bind(2, table).run();
    return value;
}

// Adds an account for each fixture folder in one transaction, so a bad table leaves none of them
// behind. BEGIN does not nest in SQLite: the caller must hold the mutex and have no transaction
// open.
bool AccountStore::seedFixtures(bool replace, std::string& error) {
    const fs::path root = fs::path(dataDir_) / "accounts";
    std::error_code ec;
    std::vector<fs::path> folders;
    if (fs::is_directory(root, ec)) {
        for (const auto& entry : fs::directory_iterator(root, ec)) {
            if (entry.is_directory(ec)) folders.push_back(entry.path());
        }
    }
    // A directory lists its entries in no fixed order. Sorting keeps the seeding repeatable, which
    // matters when two accounts want the same public id and the first one gets it.
    std::sort(folders.begin(), folders.end());
    if (!exec("BEGIN", error)) return false;
    for (const fs::path& folder : folders) {
        rapidjson::Document account;
        account.Parse(Fixtures::readFile(folder / "account.json").c_str());
        auto text = [&](const char* key) {
            return account.IsObject() && account.HasMember(key) && account[key].IsString()
                       ? std::string(account[key].GetString())
                       : std::string();
        };
        // A missing or non-integer value reads as 0, which the check below rejects for an own id
        // but which is a valid main step.
        auto number = [&](const char* key) {
            return account.IsObject() && account.HasMember(key) && account[key].IsInt() ? account[key].GetInt() : 0;
        };
        const std::string uuid = text("uuid");
        const int ownId = number("own_id");
        if (uuid.empty() || ownId <= 0) {
            std::fprintf(stderr, "game_server: %s/account.json has no uuid or own id; skipped\n", folder.c_str());
            continue;
        }
        // On an ordinary open, accounts already in the database keep their progress. After a reset
        // the tables have just been emptied, so the lookup is skipped.
        if (!replace && findLocked(uuid)) continue;
        if (!addAccount(uuid, ownId, text("takeover_id"), text("takeover_password"), number("main_step"),
                        (folder / "tables").string(), error)) {
            exec("ROLLBACK", error);
            error = folder.filename().string() + ": " + error;
            return false;
        }
    }
    return exec("COMMIT", error);
}

// Inserts the account and then a copy of each JSON table in the folder. It opens no transaction
// itself: both callers wrap it in one, so that a failure halfway leaves no partial account.
bool AccountStore::addAccount(const std::string& uuid, int ownId, const std::string& takeoverId,
                              const std::string& password, int mainStep, const std::string& tablesDir,
                              std::string& error) {
    Statement insert(statements(), "INSERT INTO accounts (own_id, uuid, takeover_id, takeover_salt, takeover_hash)"
                          " VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, static_cast<long long>(ownId)).bind(2, uuid);
    // Without both an id and a password the three takeover columns stay NULL, as they do for
    // accounts made by create.
    if (takeoverId.empty() || password.empty()) {
        insert.bindNull(3).bindNull(4).bindNull(5);
    } else {
        // Salt and hash are kept in memory as one string, 16 bytes and then 32, so that seeding
        // the same fixture again skips the slow hashing. The indexing adds an empty entry, which
        // is why the failure path erases it.
        std::string& sealed = fixtureHashes_[uuid + '\n' + password];
        if (sealed.empty()) {
            unsigned char salt[kSaltBytes];
            unsigned char hash[kHashBytes];
            if (RAND_bytes(salt, kSaltBytes) != 1 || !hashPassword(password, salt, hash)) {
                fixtureHashes_.erase(uuid + '\n' + password);
                error = "cannot hash the takeover password";
                return false;
            }
            sealed.assign(reinterpret_cast<const char*>(salt), kSaltBytes);
            sealed.append(reinterpret_cast<const char*>(hash), kHashBytes);
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
        insert.bind(3, takeoverId).bindBlob(4, bytes, kSaltBytes).bindBlob(5, bytes + kSaltBytes, kHashBytes);
    }
    if (!insert.run()) {
        error = std::string("cannot add the account: ") + sqlite3_errmsg(db());
        return false;
    }

    std::error_code ec;
    std::vector<fs::path> files;
    // A missing folder is not an error; the account then simply has no tables.
    if (fs::is_directory(tablesDir, ec)) {
        for (const auto& entry : fs::directory_iterator(tablesDir, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    Statement table(statements(), "INSERT INTO user_tables (own_id, name, update_time) VALUES (?1, ?2, ?3)");
    Statement row(statements(), "INSERT INTO user_rows (own_id, name, position, data) VALUES (?1, ?2, ?3, ?4)");
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        rapidjson::Document doc;
        doc.Parse(Fixtures::readFile(file).c_str());
        if (doc.HasParseError() || !doc.IsObject()) {
            error = file.filename().string() + " is not a table";
            return false;
        }
        const long long updateTime =
            doc.HasMember("update_time") && doc["update_time"].IsInt64() ? doc["update_time"].GetInt64() : 0;
        if (!table.reset()
                 .bind(1, static_cast<long long>(ownId))
                 .bind(2, name)
                 .bind(3, updateTime)
                 .run()) {
            error = std::string("cannot add table ") + name + ": " + sqlite3_errmsg(db());
            return false;
        }
        // Members that are not objects are passed over, as is update_time, which went into
        // user_tables above.
        for (auto& member : doc.GetObject()) {
            const std::string key(member.name.GetString(), member.name.GetStringLength());
            if (key == "update_time" || !member.value.IsObject()) continue;
            char* end = nullptr;
            const long position = std::strtol(key.c_str(), &end, 10);
            // The whole key must be a number: "12" is position 12, and "12a" is skipped because
            // parsing stops at the a. An empty key needs its own test, since parsing it also ends
            // at the terminator.
            if (key.empty() || *end) continue;
            // The rows are the account's own, whatever the file they came from says.
            auto& alloc = doc.GetAllocator();
            auto set = [&](const char* column, rapidjson::Value value) {
                // Only columns the row already has are overwritten. This keeps the row's shape and
                // adds no member while the document is being walked.
                if (member.value.HasMember(column)) member.value[column] = value;
            };
            set("own_id", rapidjson::Value(ownId));
            if (name == "user_data") {
                set("uuid", rapidjson::Value(uuid.c_str(), alloc));
                // An empty uniqid in the file asks for a public id to be drawn, and one already
                // filled in is kept. The search sees the accounts seeded earlier in this same
                // transaction.
                const auto uniqid = member.value.FindMember("uniqid");
                if (uniqid != member.value.MemberEnd() && uniqid->value.IsString() && uniqid->value.GetStringLength() == 0) {
                    const std::optional<std::string> publicId = freshPublicId(ownId);
                    if (!publicId) {
                        error = "cannot draw a public id";
                        return false;
                    }
                    uniqid->value.SetString(publicId->c_str(), alloc);
                }
            }
            if (name == "user_tutorial") set("main_step", rapidjson::Value(mainStep));
            if (!row.reset()
                     .bind(1, static_cast<long long>(ownId))
                     .bind(2, name)
                     .bind(3, static_cast<long long>(position))
                     .bind(4, compact(member.value))
                     .run()) {
                error = std::string("cannot add a row of ") + name + ": " + sqlite3_errmsg(db());
                return false;
            }
        }
    }
    return true;
}

std::optional<AccountStore::Account> AccountStore::find(const std::string& uuid) {
    const Hold hold(*this);
    return findLocked(uuid);
}

bool AccountStore::exists(int ownId) {
    const Hold hold(*this);
    Statement select(statements(), "SELECT 1 FROM accounts WHERE own_id = ?1");
    return select.bind(1, static_cast<long long>(ownId)).step();
}

// Finds another account by its public id, the lowest own id first. An empty id is refused at once,
// as it would match rows whose uniqid has not been filled.
std::optional<int> AccountStore::ownerOfPublicId(const std::string& publicId, int except) {
    if (publicId.empty()) return std::nullopt;
    const Hold hold(*this);
    Statement select(statements(), "SELECT own_id FROM user_rows WHERE name = 'user_data' AND own_id != ?2"
                          " AND json_valid(data) AND json_extract(data, '$.uniqid') = ?1 ORDER BY own_id, position LIMIT 1");
    if (!select.bind(1, publicId).bind(2, static_cast<long long>(except)).step()) return std::nullopt;
    return static_cast<int>(select.integer(0));
}

// Tries up to 64 candidates and gives up with nullopt. The step is added to the own id, so the
// second candidate for account 1 is the first for account 2.
std::optional<std::string> AccountStore::freshPublicId(int ownId) {
    // Own ids map one to one onto the eight-digit range (the multiplier shares no factor with its
    // size), so the same account gets the same id in every store; one a fixture holds already
    // moves on to the next.
    constexpr long long kLowest = 10000000, kCount = 90000000, kMultiplier = 48271, kOffset = 27182818;
    for (long long attempt = 0; attempt < 64; ++attempt) {
        // For own id 1 the first candidate is 10000000 + (48271 + 27182818) % 90000000 = 37231089.
        // The remainder is below 90000000, so the result has eight digits.
        const std::string id = std::to_string(kLowest + ((ownId + attempt) * kMultiplier + kOffset) % kCount);
        // Own ids start at 1, so passing 0 as the exception leaves no account out of the search.
        if (!ownerOfPublicId(id, 0)) return id;
    }
    return std::nullopt;
}

// Takes no lock, like the other methods whose names end in Locked: the caller must hold the mutex
// or have a read open.
std::optional<AccountStore::Account> AccountStore::findLocked(const std::string& uuid) {
    if (uuid.empty()) return std::nullopt;
    Statement select(statements(), "SELECT own_id, uuid FROM accounts WHERE uuid = ?1");
    if (!select.bind(1, uuid).step()) return std::nullopt;
    return Account{static_cast<int>(select.integer(0)), select.text(1)};
}

// Makes an account with a random uuid of 32 hex digits and the tables of the new_account folder.
// The lock is held from choosing the own id to inserting it, so two threads cannot pick the same
// number.
std::optional<AccountStore::Account> AccountStore::create() {
    const Hold hold(*this);
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
    const std::string uuid = hex(bytes, sizeof bytes);
    // One above the highest own id, and 1 in an empty store.
    Statement next(statements(), "SELECT COALESCE(MAX(own_id), 0) + 1 FROM accounts");
    if (!next.step()) return std::nullopt;
    const int ownId = static_cast<int>(next.integer(0));
    std::string error;
    const bool added = atomically([&] {
        return addAccount(uuid, ownId, "", "", 0, (fs::path(dataDir_) / "new_account" / "tables").string(), error);
    });
    if (!added) {
        std::fprintf(stderr, "game_server: no new account: %s\n", error.c_str());
        return std::nullopt;
    }
    return Account{ownId, uuid};
}

// Finds the account by its takeover id and hashes the given password with the stored salt. An
// unknown id, a wrong password and a failed hash all give the same nullopt.
std::optional<AccountStore::Account> AccountStore::takeover(const std::string& takeoverId,
                                                            const std::string& password) {
    const Hold hold(*this);
    if (takeoverId.empty()) return std::nullopt;
    Statement select(statements(), "SELECT own_id, uuid, takeover_salt, takeover_hash FROM accounts WHERE takeover_id = ?1");
    if (!select.bind(1, takeoverId).step()) return std::nullopt;
    const std::vector<unsigned char> salt = select.blob(2);
    const std::vector<unsigned char> stored = select.blob(3);
    unsigned char hash[kHashBytes];
    // The sizes are tested first because hashing and comparing read fixed lengths from these
    // vectors, which are empty for NULL columns. CRYPTO_memcmp takes the same time wherever the
    // bytes differ.
    if (salt.size() != kSaltBytes || stored.size() != kHashBytes || !hashPassword(password, salt.data(), hash) ||
        CRYPTO_memcmp(hash, stored.data(), kHashBytes) != 0) {
        return std::nullopt;
    }
    return Account{static_cast<int>(select.integer(0)), select.text(1)};
}

// Sets a new password under a new salt, so the earlier password stops working. The account keeps a
// takeover id it already has. An unknown account or any failure gives an empty string.
std::string AccountStore::renewTakeover(int ownId, const std::string& password) {
    const Hold hold(*this);
    Statement select(statements(), "SELECT takeover_id FROM accounts WHERE own_id = ?1");
    if (!select.bind(1, static_cast<long long>(ownId)).step()) return {};
    std::string takeoverId = select.text(0);
    unsigned char salt[kSaltBytes];
    unsigned char hash[kHashBytes];
    unsigned char idBytes[5];
    // A first id is 5 random bytes written as 10 hex digits. If another account already has it,
    // the UNIQUE column makes the update fail.
    if (takeoverId.empty()) {
        if (RAND_bytes(idBytes, sizeof idBytes) != 1) return {};
        takeoverId = hex(idBytes, sizeof idBytes);
    }
    if (RAND_bytes(salt, kSaltBytes) != 1 || !hashPassword(password, salt, hash)) return {};
    Statement update(statements(), "UPDATE accounts SET takeover_id = ?2, takeover_salt = ?3, takeover_hash = ?4 WHERE own_id = ?1");
    if (!update.bind(1, static_cast<long long>(ownId)).bind(2, takeoverId).bindBlob(3, salt, kSaltBytes).bindBlob(4, hash, kHashBytes).run()) {
        return {};
    }
    return takeoverId;
}

// Builds text such as {"update_time":5,"1":{...},"2":{...}} with positions as keys. Row data is
// pasted in unparsed, so it must already be JSON. A table without a user_tables entry gives
// nullopt, and one without rows gives just its update time.
std::optional<std::string> AccountStore::tableJsonLocked(int ownId, const std::string& table) {
    Statement stamp(statements(), "SELECT update_time FROM user_tables WHERE own_id = ?1 AND name = ?2");
    if (!stamp.bind(1, static_cast<long long>(ownId)).bind(2, table).step()) return std::nullopt;
    std::string json = "{\"update_time\":" + std::to_string(stamp.integer(0));
    Statement rows(statements(), "SELECT position, data FROM user_rows WHERE own_id = ?1 AND name = ?2 ORDER BY position");
    rows.bind(1, static_cast<long long>(ownId)).bind(2, table);
    while (rows.step()) json += ",\"" + std::to_string(rows.integer(0)) + "\":" + rows.text(1);
    return json + "}";
}

std::optional<std::string> AccountStore::tableJson(int ownId, const std::string& table) {
    const Hold hold(*this);
    return tableJsonLocked(ownId, table);
}

// Returns the row texts in order of position but not the positions themselves, so a caller cannot
// see gaps between them.
std::vector<std::string> AccountStore::rowsLocked(int ownId, const std::string& table) {
    std::vector<std::string> out;
    Statement select(statements(), "SELECT data FROM user_rows WHERE own_id = ?1 AND name = ?2 ORDER BY position");
    select.bind(1, static_cast<long long>(ownId)).bind(2, table);
    while (select.step()) out.push_back(select.text(0));
    return out;
}

std::vector<int> AccountStore::ownIdsWith(const std::string& table) {
    const Hold hold(*this);
    std::vector<int> out;
    Statement select(statements(), "SELECT DISTINCT own_id FROM user_rows WHERE name = ?1 ORDER BY own_id");
    select.bind(1, table);
    while (select.step()) out.push_back(static_cast<int>(select.integer(0)));
    return out;
}

std::string AccountStore::numberedRows(int ownId, const std::string& table) {
    return RowJson::numbered(rows(ownId, table));
}

std::vector<std::string> AccountStore::rows(int ownId, const std::string& table) {
    const Hold hold(*this);
    return rowsLocked(ownId, table);
}

// Hands the callback a copy of the rows and writes the whole list back if it returns true; false
// leaves the store as it was. The lock is held from reading to writing, so no change by another
// thread is lost between them.
bool AccountStore::editRows(int ownId, const std::string& table,
                            const std::function<bool(std::vector<std::string>&)>& edit, bool create) {
    const Hold hold(*this);
    Statement stamp(statements(), "SELECT update_time FROM user_tables WHERE own_id = ?1 AND name = ?2");
    const bool exists = stamp.bind(1, static_cast<long long>(ownId)).bind(2, table).step();
    if (!exists && !create) return false;
    std::vector<std::string> data = rowsLocked(ownId, table);
    if (!edit(data)) return false;
    return atomically([&] {
        // The update at the end needs an entry to count up, so a new table gets its entry first.
        if (!exists && !touchTable(ownId, table)) return false;
        Statement clear(statements(), "DELETE FROM user_rows WHERE own_id = ?1 AND name = ?2");
        Statement insert(statements(), "INSERT INTO user_rows (own_id, name, position, data) VALUES (?1, ?2, ?3, ?4)");
        Statement touch(statements(), "UPDATE user_tables SET update_time = update_time + 1 WHERE own_id = ?1 AND name = ?2");
        bool ok = clear.bind(1, static_cast<long long>(ownId)).bind(2, table).run();
        for (size_t i = 0; ok && i < data.size(); ++i) {
            ok = insert.reset()
                     .bind(1, static_cast<long long>(ownId))
                     .bind(2, table)
                     .bind(3, static_cast<long long>(i + 1))
                     .bind(4, data[i])
                     .run();
        }
        ok = ok && touch.bind(1, static_cast<long long>(ownId)).bind(2, table).run();
        if (!ok) std::fprintf(stderr, "game_server: cannot change %s: %s\n", table.c_str(), sqlite3_errmsg(db()));
        return ok;
    });
}

// Adds a single row at a given position and leaves the others alone. Text that is not a JSON
// object is refused before the lock is taken. True means the position is filled, whether by this
// row or by an earlier one.
bool AccountStore::addRow(int ownId, const std::string& table, long long position, const std::string& rowJson) {
    rapidjson::Document row;
    row.Parse(rowJson.c_str());
    if (row.HasParseError() || !row.IsObject()) return false;
    RowJson::setNumber(row, "own_id", ownId);
    const Hold hold(*this);
    return atomically([&] {
        Statement insert(statements(), "INSERT OR IGNORE INTO user_rows (own_id, name, position, data) VALUES (?1, ?2, ?3, ?4)");
        if (!insert.bind(1, static_cast<long long>(ownId)).bind(2, table).bind(3, position).bind(4, compact(row)).run()) {
            return false;
        }
        // A row already there stays as it is, and so does the table's update time.
        return sqlite3_changes(db()) == 0 || touchTable(ownId, table);
    });
}

// Creates the table's entry or moves its update time forward, even if the clock has gone back: a
// stored 1000 becomes 1001 when the clock says 900, and 2000 when it says 2000.
bool AccountStore::touchTable(int ownId, const std::string& table) {
    const Hold hold(*this);
    const long long now = static_cast<long long>(std::time(nullptr));
    Statement stamp(statements(), "INSERT INTO user_tables (own_id, name, update_time) VALUES (?1, ?2, ?3)"
                         " ON CONFLICT (own_id, name) DO UPDATE SET update_time = MAX(update_time + 1, ?3)");
    return stamp.bind(1, static_cast<long long>(ownId)).bind(2, table).bind(3, now).run();
}
