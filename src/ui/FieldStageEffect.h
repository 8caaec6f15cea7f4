#pragma once

#include <functional>

#include "ui/FieldScrollBase.h"

namespace Field {

// The weather over a stage whose quest carries a stage effect: a strip of invisible
// placeholders, each holding the element's particle view.
class StageEffect : public ScrollBase<StageEffect> {
public:
    // The weather view of an element, or null for an element without one; installed by the
    // battle presentation (it lies above this library).
    using ViewMaker = std::function<engine::Node*(int element)>;
    // The quest being played, 0 outside a quest; installed by the quest flow.
    using CurrentQuest = std::function<int()>;

    // The current quest's stage effect; null outside a quest or for a quest without one.
    static StageEffect* create();
    // Null for element 0 (none).
    static StageEffect* create(int element);
    using ScrollBase<StageEffect>::create;
    StageEffect() = default;

    static void setViewMaker(ViewMaker maker);
    static void setCurrentQuest(CurrentQuest quest);

    std::string getImagePathFromImageId(int imageId) const override { return ""; }
};

}  // namespace Field
