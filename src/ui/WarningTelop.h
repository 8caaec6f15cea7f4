#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/Scene.h"
#include "lib/BaseSingle.h"

class LabelEx;

// A ticker band across the middle of the screen, above every scene (in the overlay node), that
// scrolls the warning messages on show one after another.
class WarningTelop : public BaseSingle<WarningTelop> {
public:
    using MessageType = int;
    static constexpr float kFontSize = 32.0f;
    static constexpr float kScrollDuration = 10.0f;
    static constexpr float kBandHeight = 64.0f;
    static const std::map<MessageType, std::string> kMessageList;

    bool initFromCreateInstance() override;
    ~WarningTelop() override;

    // A type already on show is not added twice.
    void setMessage(MessageType type);
    void delMessage(MessageType type);
    void show();

    engine::ColorLayer* band() const { return band_.get(); }
    LabelEx* label() const { return label_; }
    const std::vector<MessageType>& messages() const { return messages_; }

private:
    engine::Handle<engine::ColorLayer> band_;
    LabelEx* label_ = nullptr;  // the band's child
    std::vector<MessageType> messages_;
    int nextIndex_ = 0;
};
