#pragma once

#include "data/ini/BaseDataIniFiles.h"

// A rule table whose content is not read yet: the table object as the server sent it.
class GenericIniTable : public BaseDataIniFiles {
public:
    void delValue() override { content_.clear(); }
    void setValue(const engine::ValueMap& table) override { content_ = table; }

    const engine::ValueMap& content() const { return content_; }

private:
    engine::ValueMap content_;
};
