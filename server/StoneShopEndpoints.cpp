#include "StoneShopEndpoints.h"

#include <vector>

#include <rapidjson/document.h>

#include "AccountStore.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

using RowJson::compact;

constexpr int kCodeBadRequest = 91;

long long intOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    std::optional<long long> number = RowJson::wholeNumber(object[key]);
    return number ? *number : 0;
}

std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return {};
    return object[key].GetString();
}

void set(rapidjson::Document& doc, rapidjson::Value& object, const char* key, long long value) {
    if (object.HasMember(key)) {
        object[key] = rapidjson::Value(static_cast<int64_t>(value));
    } else {
        object.AddMember(rapidjson::Value(key, doc.GetAllocator()), rapidjson::Value(static_cast<int64_t>(value)),
                         doc.GetAllocator());
    }
}

// Changes the first row of "user_data" through `edit`; false when there is none or edit declined.
bool editUserData(AccountStore& accounts, int ownId, const std::function<bool(rapidjson::Document&)>& edit) {
    return accounts.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject() || !edit(row)) return false;
        rows.front() = compact(row);
        return true;
    });
}

}  // namespace

StoneShopEndpoints::StoneShopEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures)
    : dataDir_(std::move(dataDir)), accounts_(accounts), fixtures_(fixtures) {}

bool StoneShopEndpoints::isBillingPath(const std::string& path) {
    return path == kDevPayloadPath || path == kApplyPointPath;
}

int StoneShopEndpoints::continueTicketId() const {
    rapidjson::Document table;
    table.Parse(Fixtures::readFile(dataDir_ + "/tables/ini/item/ticket/item_id.json").c_str());
    return table.HasParseError() ? 0 : static_cast<int>(intOf(table, "continue_id"));
}

std::optional<std::string> StoneShopEndpoints::answer(const std::string& path, const std::string& uuid, int& code) {
    if (path != kContinuePath) return std::nullopt;
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    rapidjson::Document reply;
    reply.Parse(fixtures_.result(path, "{}").value_or("").c_str());
    if (!account || reply.HasParseError() || !reply.IsObject()) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    const int ticketId = continueTicketId();
    bool paid = ticketId > 0 && accounts_.editRows(account->ownId, "user_item", [&](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            rapidjson::Document row;
            row.Parse(text.c_str());
            if (row.HasParseError() || intOf(row, "item_id") != ticketId || intOf(row, "num") < 1) continue;
            set(row, row, "num", intOf(row, "num") - 1);
            text = compact(row);
            return true;
        }
        return false;
    });
    long long stones = 0;
    paid = paid || editUserData(accounts_, account->ownId, [&](rapidjson::Document& row) {
        if (intOf(row, "real_money_point") < kContinueStones) return false;
        set(row, row, "real_money_point", intOf(row, "real_money_point") - kContinueStones);
        return true;
    });
    if (!paid) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    for (const std::string& text : accounts_.rows(account->ownId, "user_data")) {
        rapidjson::Document row;
        row.Parse(text.c_str());
        stones = intOf(row, "real_money_point");
        break;
    }
    rapidjson::Document items;
    items.Parse(accounts_.tableJsonFor(uuid, "user_item").value_or("{}").c_str());
    if (items.HasParseError() || !items.IsObject()) items.SetObject();
    if (items.HasMember("update_time")) items.RemoveMember("update_time");
    if (reply.HasMember("item")) reply.RemoveMember("item");
    reply.AddMember("item", rapidjson::Value(items, reply.GetAllocator()), reply.GetAllocator());
    set(reply, reply, "point", stones);
    return compact(reply);
}

std::string StoneShopEndpoints::billing(const std::string& path, const std::string& uuid, const std::string& receipt) {
    if (path == kApplyPointPath) return applyPoint(uuid, receipt);
    return fixtures_.result(path, "{}").value_or("{}");
}

std::string StoneShopEndpoints::applyPoint(const std::string& uuid, const std::string& receipt) {
    rapidjson::Document purchase;
    purchase.Parse(receipt.c_str());
    const std::string productId = purchase.HasParseError() || textOf(purchase, "result") != "purchased"
                                      ? std::string()
                                      : textOf(purchase, "productId");
    long long point = 0;
    long long price = 0;
    rapidjson::Document config;
    config.Parse(fixtures_.result(kPurchaseConfigPath, "{}").value_or("").c_str());
    rapidjson::Document packs;
    packs.Parse(textOf(config, "purchase").c_str());
    if (!productId.empty() && !packs.HasParseError() && packs.IsArray()) {
        for (const rapidjson::Value& pack : packs.GetArray()) {
            if (textOf(pack, "product") != productId) continue;
            point = intOf(pack, "point");
            price = intOf(pack, "price");
            break;
        }
    }
    long long stones = 0;
    long long month = 0;
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (account) {
        editUserData(accounts_, account->ownId, [&](rapidjson::Document& row) {
            stones = intOf(row, "real_money_point") + (point > 0 ? point : 0);
            month = intOf(row, "now_month_purchase") + (point > 0 ? price : 0);
            if (point <= 0) return false;
            set(row, row, "real_money_point", stones);
            set(row, row, "now_month_purchase", month);
            return true;
        });
    }
    rapidjson::Document reply;
    reply.SetObject();
    set(reply, reply, "apply_point", point);
    set(reply, reply, "now_month_purchase", month);
    set(reply, reply, "point", stones);
    return compact(reply);
}
