/*
 * Chooses the tsunami or tunnel movie by situation type, then passes its numbered impact events to
 * the callback given to start. The type is fixed at creation, and start uses it to pick the label.
 */
#include "battle/view/SituationFrontLWF.h"

#include <fmt/format.h>

SituationFrontLWF* SituationFrontLWF::create(int situationType) {
    return engine::createObject<SituationFrontLWF>(situationType);
}

SituationFrontLWF::~SituationFrontLWF() = default;

std::string SituationFrontLWF::getFilePath(int situationType) {
    switch (situationType) {
        case kSituationShip: return "flash/lwf/situation/tsunami/tsunami.lwf";
        case kSituationTunnel: return "flash/lwf/situation/tunnel/tunnel_front.lwf";
        default: return "";
    }
}

bool SituationFrontLWF::init(int situationType) {
    const std::string path = getFilePath(situationType);
    if (path.empty()) return false;
    if (!BattleLWFBase::init(path, 0)) return false;
    situationType_ = situationType;
    // Builds a handler for one impact number. It reads hitCallback_ only when the event fires, so
    // handlers registered once in init serve the callback of the latest start; an empty callback
    // is skipped.
    auto hit = [this](int n) {
        return [this, n](lwf::Movie*, lwf::Button*) {
            if (hitCallback_) hitCallback_(n);
        };
    };
    if (situationType == kSituationShip) {
        addEndEvent("tsunami_end");
        for (int n = 1; n <= 4; ++n) addEventHandler(fmt::format("impact{}", n), hit(n));
    } else {
        addEndEvent("tunel_end");
        addEventHandler("impact", hit(1));
    }
    return true;
}

void SituationFrontLWF::start(int direction, Callback endCallback, HitCallback hitCallback) {
    hitCallback_ = std::move(hitCallback);
    if (situationType_ == kSituationShip) {
        // Set for both outcomes, so a start with another direction undoes the mirroring of an
        // earlier one.
        if (getLWFNode()) getLWFNode()->setLwfFlipX(direction == 1);
        BattleLWFBase::start("tsunami", std::move(endCallback));
    } else {
        BattleLWFBase::start("tunnel", std::move(endCallback));
    }
}

void SituationFrontLWF::start(int direction, Callback endCallback) { start(direction, std::move(endCallback), {}); }
