#pragma once

#include <vector>

#include "lib/BaseSingle.h"

// The avatars chosen for a sale, in the order they were chosen, at most ten. The sell screen and
// its question read and change it, the avatar grids grey every icon once it is full, and the
// avatar icon draws each chosen avatar's place in it. It lives from its first use to the end of
// the process; the sell screen empties it when it is made and when it goes.
class AvatarSellManager : public BaseSingle<AvatarSellManager> {
public:
    static constexpr int kSellSelectMax = 10;

    ~AvatarSellManager() override = default;
    virtual int getSellSelectMax() const { return selectMax_; }
    virtual std::vector<int> getSelectList() const { return selectList_; }
    virtual void setSelectList(const std::vector<int>& list) { selectList_ = list; }

    // Takes a chosen avatar out (those after it move up a place); otherwise adds it at the end
    // while fewer than the maximum are chosen.
    void addSelectList(int uId);
    // The 1-based place of the avatar in the selection; 0 when it is not chosen.
    int getSelectIndex(int uId) const;
    // The gold and the rings of the chosen avatars, by their own master rows.
    int getTotalSellMoney() const;
    int getTotalRing() const;

private:
    int selectMax_ = kSellSelectMax;
    std::vector<int> selectList_;
};
