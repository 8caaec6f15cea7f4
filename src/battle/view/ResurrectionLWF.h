#pragma once

#include <string>

#include "battle/view/BattleLWFBase.h"

// The party's return after a continue: one variant for the continue itself and one for a
// continue bought in the store.
class ResurrectionLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/resurrection/resurrection.lwf";

    static ResurrectionLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    ResurrectionLWF() = default;
    ~ResurrectionLWF() override;

    void startDefault(Callback callback);
    void startShop(Callback callback);
    void start(const std::string& label, Callback callback);
};
