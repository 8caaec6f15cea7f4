/*
 * Detaches the target node from its parent as an action of zero duration, doing nothing when no
 * target is set.
 */
#include "engine/RemoveFromParent.h"

#include "engine/Node.h"

namespace engine {

RemoveFromParent* RemoveFromParent::create(bool cleanup) { return createObject<RemoveFromParent>(cleanup); }

bool RemoveFromParent::init(bool cleanup) {
    cleanup_ = cleanup;
    return initWithDuration(0);
}

void RemoveFromParent::perform() {
    if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace engine
