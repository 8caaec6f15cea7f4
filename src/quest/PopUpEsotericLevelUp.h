#pragma once

#include "quest/QuestPopup.h"

// An esoteric skill levelled up in the battle: its level before (read when the popup is built)
// and after (read when it opens). The result layer binds its button.
class PopUpEsotericLevelUp : public QuestPopup {
public:
    static PopUpEsotericLevelUp* create(int esotericId) { return engine::createObject<PopUpEsotericLevelUp>(esotericId); }
    bool init(int esotericId);
    using CSPopup::init;
    void open() override;
    int esotericId() const { return esotericId_; }

private:
    int esotericId_ = 0;
};
