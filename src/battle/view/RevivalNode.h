#pragma once

#include "engine/Node.h"

class RevivalFont;
class RevivalNumber;

// What a fallen combatant shows of its revival: the turns left, or the word that it is due or
// waiting.
class RevivalNode : public engine::Node {
public:
    enum Type : int { kTypeNone = 0, kTypeNumber = 1, kTypeFont = 2 };

    static RevivalNode* create();
    bool init() override;
    using engine::Node::init;
    RevivalNode() = default;
    ~RevivalNode() override;

    // Another type is only stored.
    void setView(int type, int fontView, int turns);
    // Mirrors the number's frame (not its digits) and places it at x; the word stays.
    void setDirection(bool flipped, float x);

    int getType() const { return type_; }
    RevivalFont* getFont() const { return font_; }
    RevivalNumber* getNumber() const { return number_; }

private:
    RevivalFont* font_ = nullptr;      // a child
    RevivalNumber* number_ = nullptr;  // a child
    int type_ = kTypeNone;
};
