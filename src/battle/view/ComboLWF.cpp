/*
 * Plays a combo animation and chooses its word by sending a nested movie to a label. An element
 * ailment type goes through convertToType before start, because the two numberings differ. From
 * start until the movie's "end_end" event the node counts as running.
 */
#include "battle/view/ComboLWF.h"

ComboLWF* ComboLWF::create() { return engine::createObject<ComboLWF>(); }

ComboLWF::~ComboLWF() = default;

bool ComboLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEventHandler("end_end", [this](lwf::Movie*, lwf::Button*) {
        // Idle is set before eventEnd, so code run from there finds isRunning false, and a start
        // made there keeps its running state.
        setState(kStateIdle);
        eventEnd();
    });
    return true;
}

const char* ComboLWF::wordLabel(int comboType) {
    switch (comboType) {
        case kComboFreeze: return "touketu";
        case kComboBind: return "kousoku";
        case kComboParalysis: return "mahi";
        case kComboBurn: return "nensyou";
        default: return "";
    }
}

bool ComboLWF::start(int comboType) {
    BattleLWFBase::start("", {});
    const std::string label = wordLabel(comboType);
    if (label.empty()) return false;
    if (lwf::Movie* word = searchMovie(kWordMovie)) word->gotoAndPlay(label);
    setState(kStateRunning);
    return true;
}

int ComboLWF::convertToType(int elementAilmentType) {
    switch (elementAilmentType) {
        case 1: return kComboBurn;
        case 2: return kComboFreeze;
        case 3: return kComboParalysis;
        case 4: return kComboBind;
        default: return kComboNone;
    }
}
