/*
 * Keeps one replay per request until its outcome is known. Opening a record files the replay under
 * a new id and wraps both callbacks around a weak pointer to the state. Whichever outcome comes
 * first takes the record out, so a replay runs at most once.
 */
#include "data/user/UndoRecords.h"

UndoRecords::UndoRecords() : state_(std::make_shared<State>()) {}

// Releasing state_ is what silences requests still under way: their weak pointers no longer lock.
UndoRecords::~UndoRecords() = default;

UndoRecords::Request UndoRecords::open(Replay replay, HttpClientEx::SuccessCallback success) {
    const int id = ++state_->nextId;
    state_->records.emplace(id, std::move(replay));
    std::weak_ptr<State> weak = state_;
    Request request;
    request.id = id;
    request.success = [weak, id, success = std::move(success)](engine::ValueMap& reply) {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        // Held to the end of the callback: what the record keeps (rows taken out of the table)
        // goes only once the callback has rebuilt whatever pointed at it.
        Replay dropped = take(*state, id);
        if (success) success(reply);
    };
    request.failed = [weak, id] {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        if (Replay replay = take(*state, id)) replay();
    };
    return request;
}

void UndoRecords::replay(int id) {
    if (Replay replay = take(*state_, id)) replay();
}

bool UndoRecords::post(const std::string& path, const engine::ValueMap& params, Replay replay,
                       HttpClientEx::SuccessCallback success) {
    Request request = open(std::move(replay), std::move(success));
    const bool sent =
        HttpClientEx::getInstance()->sendPost(path, params, request.success, nullptr, false, "", request.failed);
    // If the failure notice has already run, the record is gone and this does nothing.
    if (!sent) this->replay(request.id);
    return sent;
}

UndoRecords::Replay UndoRecords::take(State& state, int id) {
    auto it = state.records.find(id);
    if (it == state.records.end()) return nullptr;
    Replay replay = std::move(it->second);
    // Erased before the caller runs it, so a replay may itself open or replay records.
    state.records.erase(it);
    return replay;
}
