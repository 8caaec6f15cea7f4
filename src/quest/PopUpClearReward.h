#pragma once

#include "quest/QuestPopup.h"

class ScrollBar;
class TableClearReward;

// The clear rewards of a continent's stages, in a scrolling table.
class PopUpClearReward : public QuestPopup {
public:
    static constexpr const char* kTitleSuffix = "\u3000クリア報酬一覧";
    static constexpr engine::Vec2 kTablePosition{5, 5};

    static PopUpClearReward* create(int continentId) { return engine::createObject<PopUpClearReward>(continentId); }
    bool init(int continentId);
    using CSPopup::init;
    void setLayout(int continentId);

    TableClearReward* table() const { return table_; }
    ScrollBar* scrollBar() const { return scrollBar_; }

private:
    TableClearReward* table_ = nullptr;  // a child of the panel
    ScrollBar* scrollBar_ = nullptr;     // a child of the panel
};
