#pragma once

#include <vector>

#include "battle/rules/DropData.h"
#include "lib/BaseSingle.h"

// Fixed test values of the developer scenes and the drop list the stand-alone battle result
// shows.
class TestSceneUserData : public BaseSingle<TestSceneUserData> {
public:
    TestSceneUserData() = default;
    ~TestSceneUserData() override;
    TestSceneUserData(const TestSceneUserData&) = delete;
    TestSceneUserData& operator=(const TestSceneUserData&) = delete;
    bool initFromCreateInstance() override { return true; }

    virtual int getAp() const { return ap_; }
    virtual void setAp(int ap) { ap_ = ap; }
    virtual int getResurrectionItemNum() const { return resurrectionItemNum_; }
    virtual void setResurrectionItemNum(int num) { resurrectionItemNum_ = num; }
    virtual int getSelectStageId() const { return selectStageId_; }
    virtual void setSelectStageId(int id) { selectStageId_ = id; }
    virtual int getActpt() const { return actpt_; }
    virtual void setActpt(int actpt) { actpt_ = actpt; }
    virtual int getActptMax() const { return actptMax_; }
    virtual void setActptMax(int actptMax) { actptMax_ = actptMax; }
    virtual int getPartyNum() const { return partyNum_; }
    virtual void setPartyNum(int num) { partyNum_ = num; }

    // Replaces the list with copies of the drops, in their order.
    void setDropData(const std::vector<DropData>& drops);
    void deleteDropData();

private:
    int ap_ = 1;
    int resurrectionItemNum_ = 0;
    int selectStageId_ = 0;

public:
    // Owned; read directly by the result's item step.
    std::vector<DropData*> _dropData;

private:
    int actpt_ = 10;
    int actptMax_ = 20;
    int partyNum_ = 0;
};
