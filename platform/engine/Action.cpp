/*
 * Starting sets both targets; `stop` clears only the current one.
 */
#include "engine/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

}  // namespace engine
