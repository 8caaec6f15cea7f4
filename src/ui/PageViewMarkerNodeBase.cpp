/*
 * Maps the active flag onto the two hooks that a subclass supplies.
 */
#include "ui/PageViewMarkerNodeBase.h"

void PageViewMarkerNodeBase::setActive(bool active) {
    if (active) {
        activeAction();
    } else {
        notActiveAction();
    }
}
