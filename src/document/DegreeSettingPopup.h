#pragma once

#include <functional>

#include "core/HttpRequestCover.h"
#include "ui/CSPopup.h"

// The offer to wear an owned degree as the current title: its description and the set button,
// which sends the title request under a request cover. When the client is idle again, whatever
// the server answered, the popup closes and the owner's callback runs (the list redraws from the
// status record, which only a good reply changes).
class DegreeSettingPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/land/LandDegreeSettingPopupLayer.csb";

    static DegreeSettingPopup* create(std::function<void()> onSet) {
        return engine::createObject<DegreeSettingPopup>(std::move(onSet));
    }
    bool init(std::function<void()> onSet);
    using CSPopup::init;
    DegreeSettingPopup() = default;

    // Remembers the degree, fills its description and opens.
    void open(int degreeId);
    using CSPopup::open;
    void callbackSetting(engine::Node* sender);
    void callbackClose(engine::Node* sender);
    void callbackWait(HttpRequestCover::Outcome outcome);

    int getDegreeId() const { return degreeId_; }

private:
    int degreeId_ = 0;
    std::function<void()> onSet_;
};
