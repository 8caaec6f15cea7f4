/*
 * Stores, replaces and copies the ailments of one combatant or action result. Others and special
 * ailments share two templates that keep one record per type, status ailments are stacked in a
 * list, and the element ailment is a single member that is reset, not removed. Setters taking one
 * ailment add to or renew what is held, while those taking a whole collection empty the family
 * first.
 */
#include "battle/rules/AilmentManager.h"

namespace {

// One record per type: a new ailment of a type already held only renews its turn and value.
template <class Type, class Ailment>
void storeByType(OwnedMap<Type, Ailment>& held, const Ailment& ailment) {
    // The key comes from the record itself, so a record is filed under its own type whatever key
    // it had in the caller's map.
    const auto type = static_cast<Type>(ailment.getType());
    Ailment* kept = held.find(type);
    // A missing record is first created blank for its type, so that new and held ones take their
    // turn and value through the same two lines below. The newer turn wins even when it is
    // shorter: 5 turns held and 2 given leaves 2.
    if (!kept) kept = held.set(type, Ailment(0, 0, type));
    kept->setTurn(ailment.getTurn());
    kept->setValue(ailment.getValue());
}

// The records given must not be the ones lent by the same table, because it is emptied before they
// are read. Null entries are skipped.
template <class Type, class Ailment>
void replaceByType(OwnedMap<Type, Ailment>& held, const std::map<Type, Ailment*>& ailments) {
    held.clear();
    for (const auto& [type, ailment] : ailments) {
        if (ailment) storeByType(held, *ailment);
    }
}

}  // namespace

AilmentManager::AilmentManager(const ElementAilment* element, const OthersMap& others, const StatusList& status,
                               const SpecialMap& special) {
    // Without an element ailment the member keeps its default, which stands for none.
    if (element) element_ = *element;
    setOthersAilment(others);
    setStatusAilment(status);
    setSpecialAilment(special);
}

void AilmentManager::setElementAilment(const ElementAilment& ailment) {
    element_.set(ailment.getTurn(), ailment.getValue(), ailment.getType());
}

void AilmentManager::setOthersAilment(const OthersAilment& ailment) { storeByType(others_, ailment); }

void AilmentManager::setOthersAilment(const OthersMap& ailments) { replaceByType(others_, ailments); }

void AilmentManager::setStatusAilment(const StatusAilment& ailment) { status_.push(ailment); }

// As with the maps, the list is emptied before the new records are read, so they must not be this
// manager's own.
void AilmentManager::setStatusAilment(const StatusList& ailments) {
    status_.clear();
    status_.append(ailments);
}

void AilmentManager::setSpecialAilment(const SpecialAilment& ailment) { storeByType(special_, ailment); }

void AilmentManager::setSpecialAilment(const SpecialMap& ailments) { replaceByType(special_, ailments); }

// The element is set back to a default record because getElement hands out its address and so has
// to find one there.
void AilmentManager::deleteAndInitElement() {
    initElement();
    deleteOthers();
    deleteStatus();
    deleteSpecial();
}

std::map<BattleBase::OthersAilmentType, OthersAilment> AilmentManager::copyOthers() const {
    std::map<BattleBase::OthersAilmentType, OthersAilment> copies;
    for (const auto& [type, ailment] : others_) copies.emplace(type, *ailment);
    return copies;
}

std::vector<StatusAilment> AilmentManager::copyStatus() const {
    std::vector<StatusAilment> copies;
    for (const StatusAilment* ailment : status_.view()) copies.push_back(*ailment);
    return copies;
}

std::map<BattleBase::SpecialAilmentType, SpecialAilment> AilmentManager::copySpecial() const {
    std::map<BattleBase::SpecialAilmentType, SpecialAilment> copies;
    for (const auto& [type, ailment] : special_) copies.emplace(type, *ailment);
    return copies;
}

// Stacked ups and downs are not reduced to one: two attack ups put the attack type in the result
// twice.
std::vector<PHPDefine::AilmentWholeType> AilmentManager::wholeTypes() const {
    std::vector<PHPDefine::AilmentWholeType> out;
    // Room for the largest possible result; the 1 is for the element ailment, which may be absent.
    out.reserve(1 + others_.size() + status_.size() + special_.size());
    if (element_.getWholeType() != PHPDefine::kAilmentWholeTypeNone) out.push_back(element_.getWholeType());
    for (const auto& [type, ailment] : others_) out.push_back(ailment->getWholeType());
    for (const auto& ailment : status_) out.push_back(ailment->getWholeType());
    for (const auto& [type, ailment] : special_) out.push_back(ailment->getWholeType());
    return out;
}
