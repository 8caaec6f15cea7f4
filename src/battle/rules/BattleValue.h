#pragma once

// A gauge as {max, current}: of int for HP, of float for the skill gauge.
template <class T>
struct BattleValue {
    BattleValue() = default;
    BattleValue(T max, T current) : max(max), current(current) {}
    bool operator==(const BattleValue& other) const = default;

    T max = T();
    T current = T();
};
