#pragma once

#include "core/SceneBase.h"

class CSLoaderEx;
class UIHelp;

// The help screen: the viewer of the downloaded help archive, under the header.
class HelpScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "help";
    static constexpr const char* kLayoutFile = "csb/home/00312_home_help_00.csb";

    static HelpScene* create() { return engine::createObject<HelpScene>(); }
    HelpScene() = default;
    ~HelpScene() override;
    void onEnter() override;
    void onPushedReturnButton();

    CSLoaderEx* layout() const { return layout_; }
    UIHelp* help() const { return help_; }

private:
    CSLoaderEx* layout_ = nullptr;  // a child
    UIHelp* help_ = nullptr;        // a child
};
