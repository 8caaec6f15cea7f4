#pragma once

#include <string>

#include "battle/rules/AilmentBase.h"

// The element ailment: its type is the element that causes it (1 burn, 2 freeze, 3 paralysis,
// 4 bind), and so is its whole type. A type outside 1 to 4 is kept as it is, with whole type 0.
class ElementAilment : public AilmentBase {
public:
    static constexpr int kTypeBurn = 1;
    static constexpr int kTypeFreeze = 2;
    static constexpr int kTypeParalysis = 3;
    static constexpr int kTypeBind = 4;

    ElementAilment() = default;
    bool operator==(const ElementAilment&) const = default;
    ElementAilment(int turn, int value, int type) { set(turn, value, type); }

    void set(int turn, int value, int type);
    int getType() const override { return type_; }

    static PHPDefine::AilmentWholeType toWholeType(int type);
    // "燃焼", "凍結", "麻痺", "拘束"; "" for any other element.
    static std::string getName(int element);

private:
    int type_ = 0;
};
