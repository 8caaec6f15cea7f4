#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/user/BaseSellReply.h"
#include "data/user/BaseUserData2.h"

// Sells stackable rows by key and count (cards, items, materials by id). A sale naming a key the
// table lacks, or with unequal lists, posts nothing and changes nothing. Before posting each
// count comes off its row (a row sold out leaves the table), without the table's hooks, so its
// stacks keep the old counts until the reply rebuilds them; a sale given up puts every row and
// count back.
template <class V>
class BaseSellNumberConf : public BaseSellReply {
public:
    using RowMap = typename BaseUserData2<V, int>::RowMap;

    ~BaseSellNumberConf() override = default;

    bool request(const std::string& directory, const std::vector<int>& keys, const std::vector<int>& counts,
                 RowMap& rows) {
        if (keys.size() != counts.size()) {
            state_ = kStateNotApplied;
            return false;
        }
        for (int key : keys) {
            if (rows.find(key) == rows.end()) {
                state_ = kStateNotApplied;
                return false;
            }
        }
        auto record = std::make_shared<Record>();
        for (size_t i = 0; i < keys.size(); ++i) {
            auto it = rows.find(keys[i]);
            if (it == rows.end()) continue;  // sold out by an earlier entry of the same key
            V& row = *it->second;
            record->counts.try_emplace(keys[i], row.getNum());
            if (counts[i] < row.getNum()) {
                row.setNum(row.getNum() - counts[i]);
            } else {
                record->removed.emplace(keys[i], std::move(it->second));
                rows.erase(it);
            }
        }
        auto replay = [this, &rows, record] {
            for (auto& [key, row] : record->removed) rows.try_emplace(key, std::move(row));
            for (const auto& [key, num] : record->counts) {
                auto it = rows.find(key);
                if (it != rows.end()) it->second->setNum(num);
            }
            sellUndoCallbackProc();
        };
        engine::ValueMap params{{"list", engine::Value(joinList(keys))}, {"num_list", engine::Value(joinList(counts))}};
        const bool sent =
            post(directory + "/sell_conf.php", params, replay, [this](engine::ValueMap& reply) { callback(reply); });
        state_ = sent ? kStatePosted : kStateNotApplied;
        return sent;
    }

private:
    // What one sale changed: each row's count before it, and the rows it sold out.
    struct Record {
        std::map<int, int> counts;
        std::map<int, std::unique_ptr<V>> removed;
    };
};
