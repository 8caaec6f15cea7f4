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
        // A reply without the date keeps the waiters waiting.
        auto it = reply.find("last_date");
        lastDate_ = it == reply.end() ? std::string() : it->second.asString();
    });
}
