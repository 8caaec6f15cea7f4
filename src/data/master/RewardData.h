#pragma once

// One reward of a reward string: what kind of thing (PHPDefine::ItemUtilKind), which one, and how
// many. Which of id and num counts the amount depends on the kind.
struct RewardData {
    int kind = 0;
    int id = 0;
    int num = 0;

    bool operator==(const RewardData& other) const = default;
};
