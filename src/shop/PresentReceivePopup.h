#pragma once

#include <string>
#include <vector>

#include "popup/ReceivedListPopup.h"

// The list of presents just received: one line per reward name with the summed count. The
// present box keeps it and opens it again for the next receipt, so closing only closes it.
class PresentReceivePopup : public ReceivedListPopup {
public:
    static PresentReceivePopup* create() { return engine::createObject<PresentReceivePopup>(); }
    using ReceivedListPopup::init;

    // Reward strings ("kind:id:count"); those of one display name make one line.
    void setItems(const std::vector<std::string>& rewards);
    void onPushedCloseButton(engine::Node* sender) override;
};
