#pragma once

#include <map>
#include <vector>

#include "data/master/BaseMasterData.h"

// A master table keyed by an integer id, with a default row for ids it lacks.
template <class V, class Key = int>
class BaseMasterData1 : public BaseMasterData<std::map<Key, V*>, V> {
public:
    ~BaseMasterData1() override { clearRows(); }

    void delValue() override {
        clearRows();
        this->deleteMember();
    }
    int getValueMax() override { return static_cast<int>(this->rows_.size()); }
    void getValueToVector(std::vector<V>& out) override {
        out.clear();
        out.reserve(this->rows_.size());
        for (const auto& [id, row] : this->rows_) out.push_back(*row);
    }

    // The row of the id, or the default row; never null.
    const V* getValueFromPrimaryKey(Key id) const {
        auto it = this->rows_.find(id);
        return it == this->rows_.end() ? &defaultRow_ : it->second;
    }

protected:
    // Files a row under the id read (leniently) from its key column; a later row of the same id
    // takes the earlier one's place.
    void storeRow(const engine::ValueMap& row, const char* keyColumn) {
        auto key = row.find(keyColumn);
        Key id = key == row.end() ? Key() : static_cast<Key>(key->second.asInt());
        V* made = new V(row);
        auto [it, inserted] = this->rows_.emplace(id, made);
        if (!inserted) {
            delete it->second;
            it->second = made;
        }
    }

private:
    void clearRows() {
        for (auto& [id, row] : this->rows_) delete row;
        this->rows_.clear();
    }

    V defaultRow_;
};
