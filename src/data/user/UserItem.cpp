#include "data/user/UserItem.h"

UserItem* UserItem::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

bool UserItem::sellConfRequest(const std::vector<int>& itemIds, const std::vector<int>& counts) {
    return request(kDirectory, itemIds, counts, rowMap());
}

bool UserItem::isHave(int itemId, int n) const {
    auto it = getValue().find(itemId);
    return it != getValue().end() && it->second->getNum() >= n;
}

bool UserItem::haveMaximum(int itemId, int added) const {
    auto it = getValue().find(itemId);
    return it != getValue().end() && static_cast<long long>(it->second->getNum()) + added >= kStackMax;
}

bool UserItem::sellOtherCallbackProc(engine::ValueMap&) {
    createMember();
    return false;
}
