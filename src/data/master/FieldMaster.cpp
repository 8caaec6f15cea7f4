/*
 * Builds the looping actions for field scaffolds, and none for backgrounds.
 */
#include "data/master/FieldMaster.h"

#include "engine/Jump.h"
#include "engine/LoopForever.h"
#include "engine/Series.h"
#include "engine/Wait.h"

engine::Action* FieldMaster::createBgAction(int kind) { return nullptr; }

engine::Action* FieldMaster::createScaffoldAction(int kind) {
    if (kind < 1 || kind > 3) return nullptr;
    // One round is a 4 second wait and a 0.5 second jump; the zero offset keeps repeated hops from
    // drifting.
    return engine::LoopForever::create(
        engine::Series::create({engine::Wait::create(4.0f), engine::Jump::by(0.5f, engine::Vec2(0, 0), 12.0f, 1)}));
}
