#pragma once

#include <map>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/rules/ElementAilment.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/OwnedList.h"
#include "battle/rules/OwnedMap.h"
#include "battle/rules/SpecialAilment.h"
#include "battle/rules/StatusAilment.h"

// The ailments on one combatant (or left by one action): one element ailment (type 0 for none),
// at most one others and one special ailment of each type, and any number of stacked status ups
// and downs. It owns every record; copies are deep, and the getters lend pointers that stay
// owned here.
class AilmentManager {
public:
    using OthersMap = std::map<BattleBase::OthersAilmentType, OthersAilment*>;
    using StatusList = std::vector<StatusAilment*>;
    using SpecialMap = std::map<BattleBase::SpecialAilmentType, SpecialAilment*>;

    AilmentManager() = default;
    // Copies every non-null record given.
    AilmentManager(const ElementAilment* element, const OthersMap& others, const StatusList& status,
                   const SpecialMap& special);
    virtual ~AilmentManager() = default;
    AilmentManager(const AilmentManager&) = default;
    AilmentManager& operator=(const AilmentManager&) = default;
    bool operator==(const AilmentManager&) const = default;

    virtual ElementAilment* getElement() { return &element_; }
    virtual const ElementAilment* getElement() const { return &element_; }
    virtual OthersMap getOthers() const { return others_.view(); }
    virtual StatusList getStatus() const { return status_.view(); }
    virtual SpecialMap getSpecial() const { return special_.view(); }

    void setElementAilment(const ElementAilment& ailment);
    // A new ailment of a type already held replaces its turn and value.
    void setOthersAilment(const OthersAilment& ailment);
    void setOthersAilment(const OthersMap& ailments);
    // Ups and downs stack: each call adds one more.
    void setStatusAilment(const StatusAilment& ailment);
    void setStatusAilment(const StatusList& ailments);
    void setSpecialAilment(const SpecialAilment& ailment);
    void setSpecialAilment(const SpecialMap& ailments);

    void deleteOthers() { others_.clear(); }
    void deleteOthers(BattleBase::OthersAilmentType type) { others_.erase(type); }
    void deleteStatus() { status_.clear(); }
    void deleteSpecial() { special_.clear(); }
    void deleteSpecial(BattleBase::SpecialAilmentType type) { special_.erase(type); }
    void initElement() { element_ = ElementAilment(); }
    // Clears every ailment of every family.
    void deleteAndInitElement();
    void deleteAll() { deleteAndInitElement(); }

    // Copies of the records, for callers that keep them.
    std::map<BattleBase::OthersAilmentType, OthersAilment> copyOthers() const;
    std::vector<StatusAilment> copyStatus() const;
    std::map<BattleBase::SpecialAilmentType, SpecialAilment> copySpecial() const;

    // The whole type of the element ailment when there is one, then of each others, status and
    // special record, in that order.
    std::vector<PHPDefine::AilmentWholeType> wholeTypes() const;

    bool hasOthers(BattleBase::OthersAilmentType type) const { return others_.contains(type); }
    bool hasSpecial(BattleBase::SpecialAilmentType type) const { return special_.contains(type); }
    size_t statusCount() const { return status_.size(); }

private:
    ElementAilment element_;
    OwnedMap<BattleBase::OthersAilmentType, OthersAilment> others_;
    OwnedList<StatusAilment> status_;
    OwnedMap<BattleBase::SpecialAilmentType, SpecialAilment> special_;
};
