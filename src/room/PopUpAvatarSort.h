#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/CSSortPopUp.h"

// The sort popup of every avatar grid (the avatar box, the wear picker, the sewing picker): its
// choice sets the avatar table's sort kind, which orders them all, and one save file keeps it
// for them all across runs.
class PopUpAvatarSort : public CSSortPopUp {
public:
    static constexpr const char* kFile = "csb/sort/PopUpAvatarSort.csb";
    static constexpr const char* kRoot = "background";
    static constexpr const char* kSaveFileUuid = "4EE9CFA1-D764-47C7-ABB3-951E19273210";

    // The sort buttons, in the order of the sort kinds 1 to 7.
    static const std::vector<std::string>& buttonNames();

    static PopUpAvatarSort* create() { return engine::createObject<PopUpAvatarSort>(); }
    // A popup added (closed) to the screen, running `sortEnd` after each applied choice.
    static PopUpAvatarSort* createOn(engine::Node* screen, std::function<void()> sortEnd);
    bool init() override;
    using CSSortPopUp::init;
    PopUpAvatarSort() = default;

    void callbackAddButton(engine::Node* sender) override;
};
