#pragma once

#include "core/SceneBase.h"

// The debug room's "開発確認用" screen: kept empty for whatever a developer wants to try.
class DRTestScene : public SceneBase {
public:
    static DRTestScene* create();

    void onEnter() override;

private:
    bool built_ = false;
};
