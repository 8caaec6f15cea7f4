#include "data/user/UserEsoteric.h"

#include <algorithm>

#include "data/master/EsotericMaster.h"
#include "data/master/RowReader.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserStatus.h"

bool UserEsoteric::setConfRequest(int esotericId) {
    UserStatus* status = UserStatus::getInstance();
    const int previous = status->getValue() ? status->getValue()->getEsotericId() : 0;
    status->setEsotericID(esotericId);
    engine::ValueMap params{{"id", engine::Value(esotericId)}};
    return undo_.post(
        kSetConfPath, params, [previous] { UserStatus::getInstance()->setEsotericID(previous); },
        [](engine::ValueMap& reply) {
            // Without a record the status keeps the id stored when the request went out, which the
            // server has now accepted.
            if (RowReader(reply).getMap("status")) UserStatus::getInstance()->setValue(reply, "status");
        });
}

bool UserEsoteric::setWordConfRequest(int esotericId, const std::vector<int>& chaosWordIds) {
    std::string list;
    for (int id : chaosWordIds) {
        if (!list.empty()) list += ",";
        list += std::to_string(id);
    }
    engine::ValueMap params{{"id", engine::Value(esotericId)}, {"list", engine::Value(list)}};
    return postRequest(kSetWordConfPath, params, [this](engine::ValueMap& reply) {
        // The words changed only on the server: a reply without the row would leave the skill
        // showing the words it had, so it is an error rather than a silent success.
        const engine::ValueMap* row = ReplyCheck(kSetWordConfPath).requireMap(reply, "esoteric");
        if (!row) return;
        setValue(RowReader(*row).getInt("esoteric_id"), *row);
    });
}

bool UserEsoteric::newFlgDeleteRequest() {
    std::vector<int> cleared;
    for (const auto& [id, row] : getValue()) {
        if (!row->new_flg()) continue;
        row->setNewFlg(false);
        cleared.push_back(id);
    }
    return undo_.post(
        kNewFlgConfPath, {},
        [this, cleared] {
            for (int id : cleared) {
                if (UserEsotericValueEx* row = findValue(id)) row->setNewFlg(true);
            }
        },
        [this](engine::ValueMap& reply) { setValue(reply, "esoteric"); });
}

bool UserEsoteric::isNewRelease() const {
    for (const auto& [id, row] : getValue()) {
        if (row->new_flg()) return true;
    }
    return false;
}

int UserEsoteric::setSortKindFromString(const std::string& buttonName) {
    if (buttonName == "rank_button") {
        sortKind_ = kSortKindRank;
    } else if (buttonName == "kind_button") {
        sortKind_ = kSortKindKind;
    } else if (buttonName == "chant_button") {
        sortKind_ = kSortKindChant;
    } else {
        sortKind_ = kSortKindId;
    }
    return sortKind_;
}

void UserEsoteric::getValueToVectorFromSortKind(std::vector<UserEsotericValueEx>& out) const {
    // The rows come in ascending id already, which is the order for kind 0 and the order equal
    // keys keep for the others.
    getValueToVector(out);
    if (sortKind_ != kSortKindRank && sortKind_ != kSortKindKind && sortKind_ != kSortKindChant) return;
    const EsotericMaster* master = EsotericMaster::getOrCreate();
    auto key = [this, master](const UserEsotericValueEx& row) {
        const EsotericMasterValueEx* skill = master->getValueFromPrimaryKey(row.esoteric_id());
        switch (sortKind_) {
            case kSortKindRank: return -skill->rank();
            case kSortKindKind: return skill->kind();
            case kSortKindChant: return skill->chant();
            default: return 0;
        }
    };
    std::stable_sort(out.begin(), out.end(),
                     [&key](const UserEsotericValueEx& a, const UserEsotericValueEx& b) { return key(a) < key(b); });
}
