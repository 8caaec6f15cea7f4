#include "data/master/MainteDataManager.h"

#include "core/HttpClientEx.h"

MainteDataManager::~MainteDataManager() { *alive_ = false; }

bool MainteDataManager::init() {
    lastDate_.clear();
    return true;
}

bool MainteDataManager::request() {
    lastDate_.clear();
    std::shared_ptr<bool> alive = alive_;
    return HttpClientEx::getInstance()->sendPost(kGetMainteLastDateFileName, [this, alive](engine::ValueMap& reply) {
        if (!*alive) return;
        // The title waits on the date; a reply without one would leave it waiting for ever, so it
        // is an unexpected reply, whose popup leads the player back to the start.
        auto it = reply.find("last_date");
        const std::string date = it == reply.end() ? std::string() : it->second.asString();
        if (date.empty()) return HttpClientEx::getInstance()->reportUnexpectedReply(kGetMainteLastDateFileName);
        lastDate_ = date;
    });
}
