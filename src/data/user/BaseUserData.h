#pragma once

#include <memory>
#include <string>

#include "core/HttpClientEx.h"
#include "data/master/BaseDatabaseDataTable.h"

// Base of the player's own tables: loaded in batches at start, asked for one by one on demand,
// and kept current by the replies of the requests that change them.
class BaseUserData : public BaseDatabaseDataTable {
public:
    static constexpr const char* kGetUserDataFileName = "/user/get_user_data.php";

    ~BaseUserData() override;

    // Asks for this one table ({"name": table name}); true, with the request pending, when sent.
    bool initRequest() override;

    // Refreshes the table from a reply: nothing when the reply lacks the key; otherwise the
    // table is emptied and, when the entry is a map, filled from it. The load state stays.
    void setValue(const engine::ValueMap& reply, const std::string& key);
    // Replaces the whole table with the rows of one value map.
    virtual void setValue(const engine::ValueMap& table) = 0;
    virtual std::string getTableName() = 0;
    std::string getRequestName() { return getTableName(); }

protected:
    // The callback, run only while this table lives: a reload replaces the table under a reply.
    HttpClientEx::SuccessCallback whileAlive(HttpClientEx::SuccessCallback callback) const;
    // Posts one of the table's requests that change nothing before their reply: queued, failures
    // left to the client's popups, the callback run only while this table lives.
    bool postRequest(const std::string& path, const engine::ValueMap& params, HttpClientEx::SuccessCallback callback,
                     HttpClientEx::FailureNotice failed = nullptr);

private:
    // A single-table reply may arrive after the table was replaced.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
