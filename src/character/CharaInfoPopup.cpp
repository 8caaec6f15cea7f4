/*
 * Shows one character at a time, with every value read from the data stores at the moment of
 * opening. init() must have loaded the layout before open() is called, since open() finds its
 * nodes by path inside popup_frame. open() fills the nodes first and shows the popup last, and it
 * may be called again for another character. The close button and the escape key both end in
 * callbackClose().
 */
#include "character/CharaInfoPopup.h"

#include <cstdio>

#include "data/ini/CharacterEventInfoIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EventMaster.h"
#include "data/user/UserCharacter.h"
#include "engine/Sprite.h"
#include "ui/CharaIconSprite.h"

bool CharaInfoPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"close_button"})) return false;
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); });
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void CharaInfoPopup::open(int characterId) {
    if (CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0)) {
        replaceSprite("popup_frame.icon", icon);
        if (engine::Node* place = searchChild("popup_frame.icon")) place->removeAllChildren();
    }
    setLabelString("popup_frame.name.text", CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->name());
    setLabelStringFromInt("popup_frame.possession.num",
                          static_cast<int>(UserCharacter::getOrCreate()->getCharacterListFromCharacterId(characterId).size()));
    const std::vector<std::string> eventNodes = {"popup_frame.event_name", "popup_frame.event_text01",
                                                 "popup_frame.event_text02", "popup_frame.event_text03"};
    engine::Node* bannerNode = searchChild("popup_frame.banner_node");
    // Emptied on each open, before the event is known, so a banner from an earlier character does
    // not remain.
    if (bannerNode) bannerNode->removeAllChildren();
    // The character's own event, not the first event row.
    const int eventId = CharacterEventInfoIni::getOrCreate()->getEventId(characterId);
    // Event id 0 means that no event gives the character; other_text then takes the place of the
    // event lines.
    if (eventId != 0) {
        setVisibleFromNameList(eventNodes, true, false);
        setVisibleFromNameList({"popup_frame.other_text"}, false, false);
        setLabelString("popup_frame.event_name", EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId)->name());
        if (bannerNode) {
            char path[64];
            // Pads to at least two digits: event 7 gives ev_banner_07.png, event 123 gives
            // ev_banner_123.png.
            std::snprintf(path, sizeof path, "image/banner/ev_banner_%02d.png", eventId);
            if (engine::Sprite* banner = engine::Sprite::create(path)) {
                banner->setName(kBannerName);
                addChildCenter("popup_frame.banner_node", banner);
            }
        }
    } else {
        setVisibleFromNameList(eventNodes, false, false);
        setVisibleFromNameList({"popup_frame.other_text"}, true, false);
    }
    CSPopup::open();
}

void CharaInfoPopup::callbackClose() { close(); }
