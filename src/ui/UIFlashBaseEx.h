#pragma once

#include <new>
#include <string>

#include "ui/UIFlashBase.h"

// An animation popup of its own class that only names its file: T supplies getSamFilePath.
template <class T>
class UIFlashBaseEx : public UIFlashBase {
public:
    // A skippable popup of T's animation.
    static T* create(const EndCallback& endCallback) {
        T* popup = new (std::nothrow) T();
        if (popup && popup->init(endCallback, true)) {
            popup->autorelease();
            return popup;
        }
        delete popup;
        return nullptr;
    }

    virtual std::string getSamFilePath() const = 0;
    virtual bool init(const EndCallback& endCallback, bool skip) {
        const std::string path = getSamFilePath();
        return UIFlashBase::init(path.c_str(), endCallback, skip);
    }
    using UIFlashBase::init;
};
