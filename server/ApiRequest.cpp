/*
 * Parses a request's form once at construction and answers typed reads from it; the account is
 * attached later through setAccount.
 */
#include "ApiRequest.h"

#include "RowJson.h"

// The data text is read out of the stored form, so form_ must stay declared before data_.
ApiRequest::ApiRequest(std::string path, std::map<std::string, std::string> form, const ReplyScript::Reply* scripted)
    : path_(std::move(path)), form_(std::move(form)), data_(formField("data")), scripted_(scripted) {
    params_.Parse(data_.c_str());
    wellFormed_ = !params_.HasParseError() && params_.IsObject();
    // A failed parse leaves an empty object, so the reads below find nothing instead of meeting
    // another type.
    if (!wellFormed_) params_.SetObject();
}

std::string ApiRequest::formField(const std::string& name) const {
    auto it = form_.find(name);
    return it == form_.end() ? std::string() : it->second;
}

std::string ApiRequest::identity() const {
    std::string identity = path_ + "\n" + formField("digest");
    // The map yields fields in name order, so the same fields give the same identity however they
    // arrived.
    for (const auto& [name, value] : form_) {
        if (name != "data" && name != "digest") identity += "\n" + name + "=" + value;
    }
    return identity;
}

const std::string& ApiRequest::uuid() const {
    static const std::string none;
    return account_ ? account_->uuid : none;
}

void ApiRequest::setAccount(const AccountStore::Account& account, bool registered) {
    account_ = account;
    registered_ = registered;
}

std::optional<long long> ApiRequest::number(const char* key) const { return RowJson::memberNumber(params_, key); }

std::string ApiRequest::text(const char* key) const { return RowJson::textOf(params_, key); }

std::optional<bool> ApiRequest::flag(const char* key) const {
    // The member is checked first because RapidJSON's operator[] requires it to exist.
    if (!has(key) || !params_[key].IsBool()) return std::nullopt;
    return params_[key].GetBool();
}
