#pragma once

#include <optional>
#include <string>

// What a route answers: a result for the reply envelope (or, for the billing bridge, a body sent as
// it stands), or a refusal with its return code and the reason the server logs. A refusal changes
// nothing: the request's transaction is rolled back.
class Answer {
public:
    static constexpr int kCodeSuccess = 1;
    // A path that holds player data but has no account logic here, and a digest that does not check.
    static constexpr int kCodeRefused = 90;
    // What the request asks is not possible for the account (or its parameters are wrong).
    static constexpr int kCodeBadRequest = 91;
    // What the request would pay was paid already: a quest result with no battle waiting for it
    // (its entry was consumed by the result that paid it, or it never was entered).
    static constexpr int kCodeAlreadyPaid = 93;

    static Answer result(std::string json) { return Answer(kCodeSuccess, std::move(json), {}, false); }
    // A body the caller hands on as it stands, without the game's envelope.
    static Answer plain(std::string body) { return Answer(kCodeSuccess, std::move(body), {}, true); }
    static Answer refused(int code, std::string reason) { return Answer(code, "{}", std::move(reason), false); }
    static Answer refused(std::string reason) { return refused(kCodeBadRequest, std::move(reason)); }
    // An endpoint's result, or the refusal for the reason when there is none.
    static Answer orRefused(std::optional<std::string> json, std::string reason) {
        return json ? result(std::move(*json)) : refused(std::move(reason));
    }

    // The same with the refusal code the endpoint chose (0: kCodeBadRequest).
    static Answer from(std::optional<std::string> json, int code, std::string reason) {
        return json ? result(std::move(*json)) : refused(code ? code : kCodeBadRequest, std::move(reason));
    }

    bool ok() const { return code_ == kCodeSuccess; }
    int code() const { return code_; }
    const std::string& json() const { return json_; }
    const std::string& reason() const { return reason_; }
    bool isPlain() const { return plain_; }

private:
    Answer(int code, std::string json, std::string reason, bool plain)
        : code_(code), json_(std::move(json)), reason_(std::move(reason)), plain_(plain) {}

    int code_;
    std::string json_;
    std::string reason_;
    bool plain_;
};
