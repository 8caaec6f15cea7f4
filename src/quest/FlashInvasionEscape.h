#pragma once

#include "ui/UIFlashBase.h"

// The party on an invasion flees and falls over.
class FlashInvasionEscape : public UIFlashBase {
public:
    static FlashInvasionEscape* create(int stageId, const EndCallback& onEnd);
    bool init(int stageId, const EndCallback& onEnd);
    using UIFlashBase::init;
};
