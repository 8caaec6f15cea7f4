/*
 * Sets the target's visible flag in a single step of zero duration; the flag is fixed at creation,
 * and reverse builds a new action with the opposite one.
 */
#include "engine/Visibility.h"

#include "engine/Node.h"

namespace engine {

Visibility* Visibility::show() { return createObject<Visibility>(true); }
Visibility* Visibility::hide() { return createObject<Visibility>(false); }

bool Visibility::init(bool visible) {
    visible_ = visible;
    return initWithDuration(0);
}

Visibility* Visibility::clone() const { return createObject<Visibility>(visible_); }
Visibility* Visibility::reverse() const { return createObject<Visibility>(!visible_); }

void Visibility::perform() {
    // Without a target the action does nothing.
    if (target_) target_->setVisible(visible_);
}

}  // namespace engine
