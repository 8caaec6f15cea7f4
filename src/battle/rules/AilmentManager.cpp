#include "battle/rules/AilmentManager.h"

AilmentManager::AilmentManager(const ElementAilment* element, const OthersMap& others, const StatusList& status,
                               const SpecialMap& special) {
    if (element) element_ = *element;
    setOthersAilment(others);
    setStatusAilment(status);
    setSpecialAilment(special);
}

void AilmentManager::setElementAilment(const ElementAilment& ailment) {
    element_.set(ailment.getTurn(), ailment.getValue(), ailment.getType());
}

void AilmentManager::setOthersAilment(const OthersAilment& ailment) {
    const auto type = static_cast<BattleBase::OthersAilmentType>(ailment.getType());
    OthersAilment* held = others_.find(type);
    if (!held) held = others_.set(type, OthersAilment(0, 0, type));
    held->setTurn(ailment.getTurn());
    held->setValue(ailment.getValue());
}

void AilmentManager::setOthersAilment(const OthersMap& ailments) {
    others_.clear();
    for (const auto& [type, ailment] : ailments) {
        if (ailment) setOthersAilment(*ailment);
    }
}

void AilmentManager::setStatusAilment(const StatusAilment& ailment) { status_.push(ailment); }

void AilmentManager::setStatusAilment(const StatusList& ailments) {
    status_.clear();
    status_.append(ailments);
}

void AilmentManager::setSpecialAilment(const SpecialAilment& ailment) {
    const auto type = static_cast<BattleBase::SpecialAilmentType>(ailment.getType());
    SpecialAilment* held = special_.find(type);
    if (!held) held = special_.set(type, SpecialAilment(0, 0, type));
    held->setTurn(ailment.getTurn());
    held->setValue(ailment.getValue());
}

void AilmentManager::setSpecialAilment(const SpecialMap& ailments) {
    special_.clear();
    for (const auto& [type, ailment] : ailments) {
        if (ailment) setSpecialAilment(*ailment);
    }
}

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
