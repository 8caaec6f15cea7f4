#pragma once

#include <string>
#include <vector>

#include "data/user/BaseUserData2.h"
#include "data/user/UndoRecords.h"
#include "data/user/UserEsotericValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_esoteric", rows by "esoteric_id"; loaded in user batch 2, never cached.
template <class V>
class UserEsotericBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "esoteric_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "esoteric_id"); }
    std::string getTableName() override { return "user_esoteric"; }
};

// The esoteric skills the main character owns, the order the sort popup chose for their list,
// and the requests that choose the active skill, set a skill's chaos words and clear the "new"
// marks. Choosing and clearing change the device's tables at once; a request that is given up
// puts back what it changed.
class UserEsoteric : public UserEsotericBase<UserEsotericValueEx>, public BaseSingle<UserEsoteric> {
public:
    static constexpr const char* kSetConfPath = "/item_data/esoteric/set_conf.php";
    static constexpr const char* kSetWordConfPath = "/item_data/esoteric/set_word_conf.php";
    static constexpr const char* kNewFlgConfPath = "/item_data/esoteric/new_flg_conf.php";

    // The list orders after the id order (the sort popup's buttons).
    enum SortKind : int {
        kSortKindId = 0,
        kSortKindRank = 1,   // "rank_button": master "rank", highest first
        kSortKindKind = 2,   // "kind_button": master "kind", lowest first
        kSortKindChant = 3,  // "chant_button": master "chant", lowest first
    };

    // requests; each answers whether the request was made
    // The player status holds the skill as the active one at once.
    bool setConfRequest(int esotericId);
    // "list" is the chaos word ids joined by ","; the reply's "esoteric" row replaces the skill's.
    bool setWordConfRequest(int esotericId, const std::vector<int>& chaosWordIds);
    // Every "new" mark goes at once; the reply's "esoteric" reloads the whole table.
    bool newFlgDeleteRequest();

    // questions
    bool isNewRelease() const;
    int setSortKindFromString(const std::string& buttonName);
    int getSortKind() const { return sortKind_; }
    // Copies of every row in the chosen order; rows the master lacks sort with key 0.
    void getValueToVectorFromSortKind(std::vector<UserEsotericValueEx>& out) const;

private:
    int sortKind_ = kSortKindId;
    UndoRecords undo_;
};
