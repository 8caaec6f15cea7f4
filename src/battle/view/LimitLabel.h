#pragma once

#include <map>
#include <string>

#include "engine/Node.h"

class LabelEx;

// The quest's limits beside the HUD, one row a limit type, the caption right-aligned against its
// number. Limit types are the battle rules' quest limit types (ints until the rules name them);
// only the turn limit has a caption.
class LimitLabel : public engine::Node {
public:
    static constexpr int kLimitTurn = 1;
    static constexpr const char* kTurnCaption = "残りターン";
    // Turns left at or below this show in red.
    static constexpr int kTurnWarning = 2;

    static LimitLabel* create();
    bool init() override;
    using engine::Node::init;
    LimitLabel() = default;
    ~LimitLabel() override;

    void setValue(int limitType, int value);

    static std::string getString(int limitType);
    static std::string getNumberString(int limitType, int value);
    // Null before the type's first value.
    LabelEx* getCaptionLabel(int limitType) const;
    LabelEx* getNumberLabel(int limitType) const;

private:
    void restack();

    std::map<int, LabelEx*> captions_;  // children
    std::map<int, LabelEx*> numbers_;   // children
};
