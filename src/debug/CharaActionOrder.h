#pragma once

// One projected action of the turn-order simulator: the character's number, the time it acts
// and how many more times it may act (-1 any number, 1 once more, 0 no more).
class CharaActionOrder {
public:
    CharaActionOrder() = default;
    CharaActionOrder(int number, float wait, int count) : number(number), wait(wait), count(count) {}

    // The earlier wait first; equal waits by ascending number.
    static bool sortWaitAsc(const CharaActionOrder& a, const CharaActionOrder& b) {
        return a.wait != b.wait ? a.wait < b.wait : a.number < b.number;
    }

    int number = 0;
    float wait = 0;
    int count = -1;
};
