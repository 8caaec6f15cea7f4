#pragma once

#include <array>
#include <map>
#include <utility>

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
    CombatantRecords(const CombatantRecords& other) : records_(other.records_) { relink(); }
    CombatantRecords& operator=(const CombatantRecords& other) {
        if (this != &other) {
            records_ = other.records_;
            relink();
        }
        return *this;
    }
    CombatantRecords(CombatantRecords&& other) noexcept : records_(std::move(other.records_)) {
        relink();
        other.clear();
    }
    CombatantRecords& operator=(CombatantRecords&& other) noexcept {
        if (this != &other) {
            records_ = std::move(other.records_);
            relink();
            other.clear();
        }
        return *this;
    }

    // Drops everything, then stores a copy of each non-null record.
    void assign(const View& records) {
        clear();
        for (const auto& [charaType, byId] : records) named(charaType).assign(byId);
    }
    // Drops the type's records, then stores a copy of each non-null one.
    void assign(BattleBase::CharaType charaType, const std::map<int, T*>& records) { named(charaType).assign(records); }
    T* set(BattleBase::CharaType charaType, int uniqueId, const T& record) {
        return named(charaType).set(uniqueId, record);
    }
    // The record under that key, made empty when there is none.
    T* findOrAdd(BattleBase::CharaType charaType, int uniqueId) { return named(charaType).findOrAdd(uniqueId); }
    // Drops the record under that key, if any.
    void erase(BattleBase::CharaType charaType, int uniqueId) {
        if (OwnedMap<int, T>* byId = tableOf(charaType)) byId->erase(uniqueId);
    }
    void clear() {
        records_.clear();
        slots_.fill(nullptr);
    }
    void clear(BattleBase::CharaType charaType) {
        records_.erase(charaType);
        if (hasSlot(charaType)) slots_[static_cast<size_t>(charaType)] = nullptr;
    }

    // The record or null; never adds an entry.
    T* find(BattleBase::CharaType charaType, int uniqueId) const {
        const OwnedMap<int, T>* byId = tableOf(charaType);
        return byId ? byId->find(uniqueId) : nullptr;
    }
    View view() const {
        View out;
        for (const auto& [charaType, byId] : records_) out.emplace(charaType, byId.view());
        return out;
    }
    // The type's records as held, for walks that build no map; empty when the type has none.
    const OwnedMap<int, T>& table(BattleBase::CharaType charaType) const {
        static const OwnedMap<int, T> none;
        const OwnedMap<int, T>* byId = tableOf(charaType);
        return byId ? *byId : none;
    }
    // The type's records; empty when the type has none.
    std::map<int, T*> view(BattleBase::CharaType charaType) const {
        const OwnedMap<int, T>* byId = tableOf(charaType);
        return byId ? byId->view() : std::map<int, T*>();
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
    // The chara types a battle uses (none to friend) are looked up on every hit: they keep a
    // pointer to their table beside the ordered map, which still holds every table and gives
    // the walks their order. A map's nodes stay put while others come and go.
    static constexpr size_t kSlotCount = static_cast<size_t>(BattleBase::kCharaTypeFriend) + 1;
    static bool hasSlot(BattleBase::CharaType charaType) {
        return charaType >= 0 && static_cast<size_t>(charaType) < kSlotCount;
    }
    OwnedMap<int, T>* tableOf(BattleBase::CharaType charaType) const {
        if (hasSlot(charaType)) return slots_[static_cast<size_t>(charaType)];
        auto it = records_.find(charaType);
        return it == records_.end() ? nullptr : const_cast<OwnedMap<int, T>*>(&it->second);
    }
    // The type's table, named (empty) when it was not.
    OwnedMap<int, T>& named(BattleBase::CharaType charaType) {
        if (OwnedMap<int, T>* byId = tableOf(charaType)) return *byId;
        OwnedMap<int, T>& byId = records_[charaType];
        if (hasSlot(charaType)) slots_[static_cast<size_t>(charaType)] = &byId;
        return byId;
    }
    // The slots of tables the map holds now (after a copy or a move).
    void relink() {
        slots_.fill(nullptr);
        for (auto& [charaType, byId] : records_) {
            if (hasSlot(charaType)) slots_[static_cast<size_t>(charaType)] = &byId;
        }
    }

    // A turn makes a results holder per action: its nodes come from the pool as its tables' do.
    std::map<BattleBase::CharaType, OwnedMap<int, T>, std::less<BattleBase::CharaType>,
             engine::PooledAllocator<std::pair<const BattleBase::CharaType, OwnedMap<int, T>>>>
        records_;
    std::array<OwnedMap<int, T>*, kSlotCount> slots_{};
};
