#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"

// A label showing an integer with thousands separators and an optional unit, which can count to
// a new value over a time (the battle result).
class NumberLabel : public engine::Label {
public:
    // The game's frame rate: a count's step is per frame, not per second.
    static constexpr float kFramesPerSecond = 30.0f;

    // creation (system-font labels)
    static NumberLabel* create(int number, const std::string& fontName, float fontSize,
                               const engine::Size& dimensions = engine::Size(),
                               engine::TextHAlign hAlign = engine::TextHAlign::Left,
                               engine::TextVAlign vAlign = engine::TextVAlign::Top);
    static NumberLabel* createWithUnit(int number, const std::string& fontName, float fontSize,
                                       const std::string& unit, const engine::Size& dimensions = engine::Size(),
                                       engine::TextHAlign hAlign = engine::TextHAlign::Left,
                                       engine::TextVAlign vAlign = engine::TextVAlign::Top);
    bool init(int number, const std::string& fontName, float fontSize, const std::string& unit,
              const engine::Size& dimensions, engine::TextHAlign hAlign, engine::TextVAlign vAlign);
    NumberLabel() = default;
    ~NumberLabel() override;

    // the number
    virtual float getNum() const { return current_; }
    // Stores the number only (no text change, the count goes on).
    virtual void setNum(float number) { current_ = number; }
    virtual const std::string& getUnitStr() const { return unit_; }
    virtual void setUnitStr(const std::string& unit) { unit_ = unit; }

    // counting: over `seconds` (0: at once); a delta of 0 does nothing
    void addNum(int delta, float seconds);
    void setToNum(int value, float seconds);
    // Jumps (no count, no end call).
    void setNum(int number);
    // Jumps to the end of a running count without its end call.
    void endAddNum();
    bool isCounting() const { return step_ != 0; }

    void update(float dt) override;

    // Called with the label when a timed count ends; owners assign it directly.
    std::function<void(NumberLabel*)> _countUpEndCallback;

private:
    void refreshText();
    void stopCount();

    float step_ = 0;
    int target_ = 0;
    float current_ = 0;
    std::string unit_;
};
