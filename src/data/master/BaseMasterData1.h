#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "data/master/BaseMasterData.h"
#include "data/master/RowReader.h"
#include "engine/NodePool.h"

// The rows of a master table by id. Its nodes come from the node pool: a table of thousands of
// rows is emptied and filled again whenever its payload is loaded.
template <class V, class Key = int>
using MasterRowMap =
    std::map<Key, std::unique_ptr<V>, std::less<Key>, engine::PooledAllocator<std::pair<const Key, std::unique_ptr<V>>>>;

// A master table keyed by an integer id, with a default row for ids it lacks.
template <class V, class Key = int>
class BaseMasterData1 : public BaseMasterData<MasterRowMap<V, Key>, V> {
public:
    void delValue() override {
        this->rows_.clear();
        rowsStamp_ = nextRowsStamp();
        this->deleteMember();
    }
    int getValueMax() override { return static_cast<int>(this->rows_.size()); }
    void getValueToVector(std::vector<V>& out) override {
        out.clear();
        out.reserve(this->rows_.size());
        for (const auto& [id, row] : this->rows_) out.push_back(*row);
    }

    // The row of the id, or the shared default row (read-only); never null.
    const V* getValueFromPrimaryKey(Key id) const {
        auto it = this->rows_.find(id);
        return it == this->rows_.end() ? &defaultRow_ : it->second.get();
    }
    // Which filling of the table the rows are from: every emptying and every row stored takes a
    // number that no table of the type had before, so what is worked out from the rows may be
    // kept under it and is known stale once the table is loaded again.
    uint64_t rowsStamp() const { return rowsStamp_; }

protected:
    // Files a row under the id read (leniently) from its key column; a later row of the same id
    // takes the earlier one's place.
    void storeRow(const engine::ValueMap& row, const char* keyColumn) {
        auto key = row.find(keyColumn);
        Key id = key == row.end() ? Key() : static_cast<Key>(key->second.asInt());
        this->rows_[id] = std::make_unique<V>(row);
        rowsStamp_ = nextRowsStamp();
    }
    // The same from a document's row: a row class that reads a RowReader is filled straight
    // from it, any other from the row's value map.
    void storeRow(const RowReader& row, const char* keyColumn) {
        Key id = static_cast<Key>(row.getInt(keyColumn));
        // Rows mostly come by rising id: the hint files those without a search.
        if constexpr (std::is_constructible_v<V, const RowReader&>) {
            this->rows_.insert_or_assign(this->rows_.end(), id, std::make_unique<V>(row));
        } else {
            this->rows_.insert_or_assign(this->rows_.end(), id, std::make_unique<V>(row.toValueMap()));
        }
        rowsStamp_ = nextRowsStamp();
    }

private:
    static uint64_t nextRowsStamp() {
        static std::atomic<uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    const V defaultRow_{};
    uint64_t rowsStamp_ = nextRowsStamp();
};
