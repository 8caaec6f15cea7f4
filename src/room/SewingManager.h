#pragma once

#include "lib/BaseSingle.h"

// The sewing's choice, shared by the picker and the sewing screen: the base avatar (which keeps
// its own look and takes another's abilities), the copy avatar (whose abilities it takes) and
// which of the two the picker chooses next. The picker starts a new one each time the home makes it.
class SewingManager : public BaseSingle<SewingManager> {
public:
    enum SelectKind : int {
        kSelectKindBase = 0,
        kSelectKindCopy = 1,
    };

    int getBaseId() const { return baseId_; }
    void setBaseId(int uId) { baseId_ = uId; }
    int getCopyId() const { return copyId_; }
    void setCopyId(int uId) { copyId_ = uId; }
    SelectKind getKind() const { return kind_; }
    void setKind(SelectKind kind) { kind_ = kind; }

private:
    int baseId_ = 0;
    int copyId_ = 0;
    SelectKind kind_ = kSelectKindBase;
};
