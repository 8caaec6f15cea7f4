#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/user/BaseSellReply.h"
#include "data/user/BaseUserData2.h"

// Sells rows by key (avatars, characters, equipment by u_id). Every key is checked before any
// row goes: a sale naming a key the table lacks posts nothing and changes nothing. The sold rows
// leave the table before posting and come back, the same objects, if the sale is given up.
template <class V>
class BaseSellConf : public BaseSellReply {
public:
    using RowMap = typename BaseUserData2<V, int>::RowMap;

    bool request(const std::string& directory, const std::vector<int>& uIds, RowMap& rows) {
        for (int uId : uIds) {
            if (rows.find(uId) == rows.end()) {
                state_ = kStateNotApplied;
                return false;
            }
        }
        auto taken = std::make_shared<std::vector<std::pair<int, std::unique_ptr<V>>>>();
        for (int uId : uIds) {
            auto it = rows.find(uId);
            if (it == rows.end()) continue;  // named twice
            taken->emplace_back(uId, std::move(it->second));
            rows.erase(it);
        }
        auto replay = [this, &rows, taken] {
            for (auto& [uId, row] : *taken) rows.try_emplace(uId, std::move(row));
            sellUndoCallbackProc();
        };
        engine::ValueMap params{{"list", engine::Value(joinList(uIds))}};
        if (!post(directory + "/sell_conf.php", params, replay, [this](engine::ValueMap& reply) { callback(reply); }))
            return false;
        state_ = kStatePosted;
        return true;
    }
};
