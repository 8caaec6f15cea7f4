#pragma once

#include "engine/InstantAction.h"

namespace engine {

// Takes its node out of the tree (with cleanup by default, which stops the node's actions,
// this one's series included). The action manager keeps the node alive until the step is over.
class RemoveFromParent : public InstantAction {
public:
    // creation
    static RemoveFromParent* create(bool cleanup = true);
    RemoveFromParent() = default;  // public for createObject; use create()
    bool init(bool cleanup);

    // copies and reverses
    RemoveFromParent* clone() const override { return create(cleanup_); }

protected:
    void perform() override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
