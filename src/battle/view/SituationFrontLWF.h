#pragma once

#include <functional>
#include <string>

#include "battle/view/BattleLWFBase.h"

// The stage situation's event in front of the field: the tsunami that strikes the ship or the
// tunnel that the train runs through, reporting each of its impacts.
class SituationFrontLWF : public BattleLWFBase {
public:
    using HitCallback = std::function<void(int hit)>;
    // The battle rules' situation types (ints until the rules name them).
    static constexpr int kSituationTunnel = 1;
    static constexpr int kSituationShip = 2;

    // creation: null for a situation without a front movie
    static SituationFrontLWF* create(int situationType);
    bool init(int situationType);
    using BattleLWFBase::init;
    SituationFrontLWF() = default;
    ~SituationFrontLWF() override;

    // The movie of a situation; "" for another.
    static std::string getFilePath(int situationType);
    int getSituationType() const { return situationType_; }

    // The tsunami comes from the right and is mirrored when `direction` is 1.
    void start(int direction, Callback endCallback, HitCallback hitCallback);
    void start(int direction, Callback endCallback);

private:
    int situationType_ = 0;
    HitCallback hitCallback_;
};
