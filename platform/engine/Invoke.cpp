#include "engine/Invoke.h"

namespace engine {

Invoke* Invoke::create(std::function<void()> function) {
    if (!function) return createObject<Invoke>(std::function<void(Node*)>());
    return createObject<Invoke>(std::function<void(Node*)>([f = std::move(function)](Node*) { f(); }));
}

Invoke* Invoke::withTarget(std::function<void(Node*)> function) { return createObject<Invoke>(std::move(function)); }

bool Invoke::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return initWithDuration(0);
}

Invoke* Invoke::clone() const { return createObject<Invoke>(function_); }

void Invoke::perform() {
    if (!function_) return;
    // A copy: the function may stop this action, and a later release must not pull the callable
    // out from under the running call.
    auto function = function_;
    function(target_);
}

}  // namespace engine
