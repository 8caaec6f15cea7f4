#pragma once

#include <map>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "AccountStore.h"
#include "ReplyScript.h"

// One game API request as a route sees it: its path, its parameters (the "data" JSON) and the
// account it was resolved to, once, before the route runs. Parameters are read by the one number
// rule of RowJson: a handler refuses what is missing or no number, never guesses.
class ApiRequest {
public:
    ApiRequest(std::string path, std::map<std::string, std::string> form, const ReplyScript::Reply* scripted);

    const std::string& path() const { return path_; }
    // The parameters' JSON text, as it arrived.
    const std::string& data() const { return data_; }
    // A field of the form beside "data" and "digest" ("" when it is missing).
    std::string formField(const std::string& name) const;
    // What tells this request from every other the game makes: its path, the digest (new for each
    // request, the same when the game sends that request again) and the form's other fields (the
    // billing bridge sends one digest with every receipt of a visit to the shop).
    std::string identity() const;
    // The parameters; an empty object when "data" is no object (such a request never reaches a route).
    const rapidjson::Document& params() const { return params_; }
    bool wellFormed() const { return wellFormed_; }
    // The scripted reply that lets this request through to its route (table options), or null.
    const ReplyScript::Reply* scripted() const { return scripted_; }

    // The uuid the request carries ("" for none).
    std::string sentUuid() const { return text("uuid"); }

    // The account: set for routes of an account, none for a device's (registration, takeover).
    bool hasAccount() const { return account_.has_value(); }
    int ownId() const { return account_ ? account_->ownId : 0; }
    const std::string& uuid() const;
    // Whether the uuid sent named this account (and not the default one that answers a uuid the
    // store does not hold).
    bool registered() const { return registered_; }
    void setAccount(const AccountStore::Account& account, bool registered);

    // strict reads of a parameter
    bool has(const char* key) const { return params_.IsObject() && params_.HasMember(key); }
    std::optional<long long> number(const char* key) const;
    // A text parameter; "" when it is missing or no string.
    std::string text(const char* key) const;
    // A bool parameter; nothing when it is missing or no bool.
    std::optional<bool> flag(const char* key) const;

private:
    std::string path_;
    std::map<std::string, std::string> form_;
    std::string data_;
    rapidjson::Document params_;
    bool wellFormed_ = false;
    const ReplyScript::Reply* scripted_ = nullptr;
    std::optional<AccountStore::Account> account_;
    bool registered_ = false;
};
