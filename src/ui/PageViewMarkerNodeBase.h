#pragma once

#include "engine/Node.h"

// One page marker of a PageViewMarker row: a subclass draws it and says how it looks while its
// page is in view (active) and while not.
class PageViewMarkerNodeBase : public engine::Node {
public:
    using engine::Node::init;
    // `page` is the marker's page, from 0.
    virtual bool init(int page) = 0;
    virtual void activeAction() = 0;
    virtual void notActiveAction() = 0;

    void setActive(bool active);
};
