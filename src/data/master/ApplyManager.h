#pragma once

#include "engine/Value.h"
#include "lib/BaseSingle.h"

// The server's flag of pending applications.
class ApplyManager : public BaseSingle<ApplyManager> {
public:
    // A reply without "apply" leaves the flag as it was.
    void callbackRequest(const engine::ValueMap& reply);
    bool getApplyFlag() const { return applyFlag_; }

private:
    bool applyFlag_ = false;
};
