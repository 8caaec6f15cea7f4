#pragma once

#include <map>

#include "battle/rules/BattleBase.h"
#include "battle/rules/OwnedMap.h"

// One record per combatant, keyed chara type -> unique id (walked in ascending type, then id), as
// every battle holder keeps its statuses and results. The holder owns deep copies: a copy of the
// holder shares no record with its source.
template <class T>
class CombatantRecords {
public:
    using View = std::map<BattleBase::CharaType, std::map<int, T*>>;

    CombatantRecords() = default;
    explicit CombatantRecords(const View& records) { assign(records); }

    // Drops everything, then stores a copy of each non-null record.
    void assign(const View& records) {
        records_.clear();
        for (const auto& [charaType, byId] : records) records_[charaType].assign(byId);
    }
    // Drops the type's records, then stores a copy of each non-null one.
    void assign(BattleBase::CharaType charaType, const std::map<int, T*>& records) {
        records_[charaType].assign(records);
    }
    T* set(BattleBase::CharaType charaType, int uniqueId, const T& record) {
        return records_[charaType].set(uniqueId, record);
    }
    // The record under that key, made empty when there is none.
    T* findOrAdd(BattleBase::CharaType charaType, int uniqueId) { return records_[charaType].findOrAdd(uniqueId); }
    // Drops the record under that key, if any.
    void erase(BattleBase::CharaType charaType, int uniqueId) {
        auto it = records_.find(charaType);
        if (it != records_.end()) it->second.erase(uniqueId);
    }
    void clear() { records_.clear(); }
    void clear(BattleBase::CharaType charaType) { records_.erase(charaType); }

    // The record or null; never adds an entry.
    T* find(BattleBase::CharaType charaType, int uniqueId) const {
        auto it = records_.find(charaType);
        return it == records_.end() ? nullptr : it->second.find(uniqueId);
    }
    View view() const {
        View out;
        for (const auto& [charaType, byId] : records_) out.emplace(charaType, byId.view());
        return out;
    }
    // The type's records as held, for walks that build no map; empty when the type has none.
    const OwnedMap<int, T>& table(BattleBase::CharaType charaType) const {
        static const OwnedMap<int, T> none;
        auto it = records_.find(charaType);
        return it == records_.end() ? none : it->second;
    }
    // The type's records; empty when the type has none.
    std::map<int, T*> view(BattleBase::CharaType charaType) const {
        auto it = records_.find(charaType);
        return it == records_.end() ? std::map<int, T*>() : it->second.view();
    }
    // Walks every chara type in order without building a view: `onType(charaType, count)` for
    // each type the holder names, then `onRecord(charaType, uniqueId, record)` for its records.
    template <class OnType, class OnRecord>
    void forEachType(OnType&& onType, OnRecord&& onRecord) const {
        for (const auto& [charaType, byId] : records_) {
            onType(charaType, byId.size());
            for (const auto& [uniqueId, record] : byId) onRecord(charaType, uniqueId, *record);
        }
    }
    // The same over the records alone.
    template <class OnRecord>
    void forEach(OnRecord&& onRecord) const {
        for (const auto& [charaType, byId] : records_) {
            for (const auto& [uniqueId, record] : byId) onRecord(charaType, uniqueId, *record);
        }
    }
    // How many chara types the holder names, with or without records.
    size_t typeCount() const { return records_.size(); }
    bool empty() const {
        for (const auto& [charaType, byId] : records_) {
            if (!byId.empty()) return false;
        }
        return true;
    }

private:
    std::map<BattleBase::CharaType, OwnedMap<int, T>> records_;
};
