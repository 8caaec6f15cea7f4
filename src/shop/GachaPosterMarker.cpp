/*
 * Draws one page dot by showing or hiding the lit part inside a loaded layout. init must succeed
 * before the dot is switched, since both actions use layout_ unchecked.
 */
#include "shop/GachaPosterMarker.h"

#include "ui/CSLoaderEx.h"

GachaPosterMarker* GachaPosterMarker::create(int page) { return engine::createObject<GachaPosterMarker>(page); }

bool GachaPosterMarker::init(int) {
    if (!engine::Node::init()) return false;
    layout_ = CSLoaderEx::createNode(kFile);
    if (!layout_) return false;
    addChild(layout_);
    // The dot's layout is as large as its lit part, so the marker's box is that part's.
    if (engine::Node* selected = layout_->searchChild(kSelectedPath)) setContentSize(selected->contentSize());
    // A new dot starts unlit; activeAction has to be called to light it.
    notActiveAction();
    return true;
}

void GachaPosterMarker::activeAction() { layout_->setVisibleFromNameList({kSelectedPath}, true, false); }

void GachaPosterMarker::notActiveAction() { layout_->setVisibleFromNameList({kSelectedPath}, false, false); }

bool GachaPosterMarker::isSelectedShown() const {
    // Can be asked without a layout: the answer is then false.
    engine::Node* selected = layout_ ? layout_->searchChild(kSelectedPath) : nullptr;
    return selected && selected->isVisible();
}
