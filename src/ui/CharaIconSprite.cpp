/*
 * Builds a character's thumbnail on the base icon and adds further pictures to it: a status strip,
 * limit, party and evolution marks, and a rarity glow. create takes either plain values or an
 * owned character, whose flags add marks once the icon exists. The show methods add children to
 * the finished icon; the blink, glow and alternating marks run as endless actions on the icon or
 * on those children.
 */
#include "ui/CharaIconSprite.h"

#include <array>
#include <vector>

#include "engine/Fade.h"
#include "engine/RefCounted.h"
#include "engine/Invoke.h"
#include "engine/LoopForever.h"
#include "engine/Series.h"
#include "engine/Wait.h"

namespace {

// Indexed by StatusType, so the order must follow kStatusLevel (0) to kStatusCost (5).
const char* const kStatusCaptions[] = {
    "image/icon/thumbnail_font01.png",   // level
    "image/icon/thumbnail_font011.png",  // HP
    "image/icon/thumbnail_font07.png",   // attack
    "image/icon/thumbnail_font013.png",  // defense
    "image/icon/thumbnail_font08.png",   // speed
    "image/icon/thumbnail_font021.png",  // cost
};
constexpr const char* kElementLevelCaption = "image/icon/thumbnail_font016.png";
const std::array<const char*, 5> kKindCaptions = {
    "image/icon/thumbnail_font017.png", "image/icon/thumbnail_font018.png", "image/icon/thumbnail_font019.png",
    "image/icon/thumbnail_font020.png", "image/icon/thumbnail_font038.png"};
const std::array<const char*, 6> kSkillKindCaptions = {
    "image/icon/thumbnail_font022.png", "image/icon/thumbnail_font023.png", "image/icon/thumbnail_font024.png",
    "image/icon/thumbnail_font025.png", "image/icon/thumbnail_font026.png", "image/icon/thumbnail_font027.png"};
const std::array<const char*, 5> kRarityNames = {"N", "R", "SR", "UR", "LR"};

// A caption picked by a 1-based value; null outside the list.
template <size_t N>
const char* captionOf(const std::array<const char*, N>& list, int value) {
    // With the five kind captions, 1 picks list[0] and 5 picks list[4]; 0 and 6 give null, and the
    // callers then draw nothing.
    return value >= 1 && value <= static_cast<int>(N) ? list[value - 1] : nullptr;
}

}  // namespace

CharaIconSprite* CharaIconSprite::create(int characterId, bool lock, int badge) {
    return engine::createObject<CharaIconSprite>(characterId, lock, badge);
}

CharaIconSprite* CharaIconSprite::create(const UiDataProvider::OwnedCharacter& character, int badge) {
    CharaIconSprite* icon = create(character.characterId, character.locked, badge);
    if (!icon) return nullptr;
    if (character.limitNum != 0) icon->showLimit();
    if (character.isNew) icon->showNew();
    return icon;
}

bool CharaIconSprite::init(int characterId, bool lock, int badge) {
    return BaseIconSprite::init({{makeImagePath(characterId)}, kIconSize, lock, badge}, false);
}

std::string CharaIconSprite::makeImagePath(int characterId) {
    return "image/chara/" + std::to_string(characterId) + "/_thum.png";
}

void CharaIconSprite::showStatus(StatusType type, int number, bool blink) {
    // The strip is added whatever the type, so an element level of 1 or less, or a kind outside
    // its list, leaves it empty, and blink still swaps it with the mark.
    engine::Node* strip = addStatusStrip();
    const engine::Size& size = strip->contentSize();
    if (type >= kStatusLevel && type <= kStatusCost) {
        fillStatusStrip(strip, kStatusCaptions[type], number);
    } else if (type == kStatusElementLevel) {
        if (number > 1) {
            if (engine::Sprite* caption = engine::Sprite::create(kElementLevelCaption)) {
                // The caption ends at the strip's middle and the number, its child, starts there:
                // on a strip 68 wide, a caption 20 wide covers 14 to 34 and the number begins at
                // 34.
                caption->setAnchor({1, 0});
                caption->setPosition(size.width * 0.5f, 0);
                strip->addChild(caption);
                if (engine::Node* label = createNumberLabel(number)) {
                    label->setAnchor({0, 0});
                    label->setPosition(caption->contentSize().width, 0);
                    caption->addChild(label);
                }
            }
        }
    } else if (type == kStatusKind || type == kStatusSkillKind) {
        const char* path = type == kStatusKind ? captionOf(kKindCaptions, number) : captionOf(kSkillKindCaptions, number);
        if (path) {
            if (engine::Sprite* caption = engine::Sprite::create(path)) {
                caption->setAnchor({0.5f, 0});
                caption->setPosition(size.width * 0.5f, 0);
                strip->addChild(caption);
            }
        }
    }
    if (!blink) return;
    engine::Sprite* mark = addImage(kBlinkImage, {0.5f, 1.0f}, {kIconSize.width * 0.5f, 5.0f});
    if (!mark) return;
    // Hidden at first while the strip is shown, so that toggling both shows them in turn: the
    // strip for 3 seconds, then the mark for 3.
    mark->setVisible(false);
    // Both are the icon's children, and the swap runs on the icon: it stops when the icon goes.
    runAction(engine::LoopForever::create(engine::Series::create(
        {engine::Wait::create(kBlinkInterval), engine::Invoke::create([strip, mark] {
             strip->setVisible(!strip->isVisible());
             mark->setVisible(!mark->isVisible());
         })})));
}

void CharaIconSprite::showLimit() { addImage(kLimitImage, {0, 0.5f}, {5.0f, kIconSize.height * 0.5f}); }

void CharaIconSprite::showParty() {
    addImage(kPartyImage, {0.5f, 1.0f}, {kIconSize.width * 0.5f, kIconSize.height});
    removeChildByTag(kNewTag);
}

void CharaIconSprite::showFlashing(int rarity) {
    const char* name = captionOf(kRarityNames, rarity);
    if (!name) return;
    engine::Sprite* glow = engine::Sprite::create(std::string("image/chara/flashing/thum_") + name + "_w.png");
    if (!glow) return;
    glow->setPosition(getIconSize().width * 0.5f, getIconSize().height * 0.5f);
    glow->setOpacity(0);
    // The glow goes under every mark: the marks are taken off and put back after it.
    std::vector<engine::Handle<engine::Node>> marks(children().begin(), children().end());
    // The handles hold the marks while they have no parent; adding them back with their z order
    // and tag keeps lookups by tag, such as the one in showParty, working.
    for (const auto& mark : marks) removeChild(mark.get(), false);
    addChild(glow);
    for (const auto& mark : marks) addChild(mark.get(), mark->localZ(), mark->tag());
    // One pulse takes 1.5 seconds: half a second up to opacity 153 of 255, half a second held,
    // half a second back to 0.
    glow->runAction(engine::LoopForever::create(engine::Series::create(
        {engine::Fade::to(0.5f, 153), engine::Wait::create(0.5f), engine::Fade::to(0.5f, 0)})));
}

void CharaIconSprite::showEvolution(bool evolution, bool derivation) {
    const engine::Vec2 centre(getIconSize().width * 0.5f, getIconSize().height * 0.5f);
    engine::Sprite* first = evolution ? addImage("image/icon/thumbnail_font040.png", {0.5f, 0.5f}, centre) : nullptr;
    engine::Sprite* second = derivation ? addImage("image/icon/thumbnail_font041.png", {0.5f, 0.5f}, centre) : nullptr;
    // A mark without a partner does not fade.
    if (!first || !second) return;
    first->setOpacity(0);
    second->setOpacity(0);
    // Both loops last 3 seconds: the first mark fades in from 0 to 0.5, holds, and is gone at 1.5;
    // the second starts at 1.5 and is gone at 3. The totals must stay equal, or the marks drift
    // into each other.
    first->runAction(engine::LoopForever::create(engine::Series::create(
        {engine::Fade::to(0.5f, 255), engine::Wait::create(0.5f), engine::Fade::to(0.5f, 0), engine::Wait::create(1.5f)})));
    second->runAction(engine::LoopForever::create(engine::Series::create(
        {engine::Wait::create(1.5f), engine::Fade::to(0.5f, 255), engine::Wait::create(0.5f), engine::Fade::to(0.5f, 0)})));
}
