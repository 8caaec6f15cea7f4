#pragma once

#include "quest/QuestPopup.h"

// A finished invasion on the result screen: the stage, a full progress bar and the five sent
// characters. The result layer binds its button.
class PopUpInvasionResult : public QuestPopup {
public:
    static constexpr int kSlots = 5;
    static constexpr const char* kProgress = "background.progress_data.progress_bar";

    static PopUpInvasionResult* create(int stageId) { return engine::createObject<PopUpInvasionResult>(stageId); }
    bool init(int stageId);
    using CSPopup::init;
};
