#pragma once

#include <string>

#include "ui/CSSortPopUp.h"

// A sort popup of three keys over no list, for looking at the popup on its own: applying only
// logs the key.
class TestSortPopUp : public CSSortPopUp {
public:
    static constexpr const char* kFile = "csb/debug/TestSortPopUp.csb";
    static constexpr const char* kSaveName = "test";

    static TestSortPopUp* create() { return engine::createObject<TestSortPopUp>(); }
    bool init();
    using CSSortPopUp::init;

    void callbackAddButton(engine::Node* sender) override;
};
