#include "data/user/UserFriend.h"

void UserFriend::countApplyNumber(int* kindZero, int* kindOne) const {
    for (const auto& [friendOwnId, row] : getValue()) {
        if (row->getInt("accept_flg") != kAcceptPending) continue;
        const int kind = row->getInt("apply_kind");
        if (kind == 0 && kindZero) ++*kindZero;
        if (kind == 1 && kindOne) ++*kindOne;
    }
}
