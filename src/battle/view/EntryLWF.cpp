/*
 * Builds an opening banner from a movie with text labels and icons laid over it as child nodes.
 * init creates the pieces hidden, and the movie's own events then drive them: letterin shows the
 * title, letterin2 the remaining pieces, and letterout fades them all out. The pieces of the
 * optional stage effect row are not kept in fields but found again by tag, so a missing one is
 * simply skipped. start must follow a successful init, which works out the frame of the level
 * badge.
 */
#include "battle/view/EntryLWF.h"

#include <fmt/format.h>

#include "engine/Fade.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Visibility.h"
#include "ui/LabelEx.h"

namespace {

constexpr int kLabelType = 2;
constexpr float kNameFontSize = 28;
// letterIn2 and letterOut walk this list, so a row piece whose tag is not in it would stay hidden.
constexpr int kRowTags[] = {EntryLWF::kTagBuffArrow, EntryLWF::kTagDebuffArrow, EntryLWF::kTagWeather,
                            EntryLWF::kTagBuffText, EntryLWF::kTagBuffElement, EntryLWF::kTagDebuffText,
                            EntryLWF::kTagDebuffElement};

}  // namespace

EntryLWF* EntryLWF::create(const std::string& title, const std::string& subtitle, int battleNumber, int level) {
    return create(title, subtitle, battleNumber, level, std::nullopt);
}

EntryLWF* EntryLWF::create(const std::string& title, const std::string& subtitle, int battleNumber, int level,
                           const std::optional<StageEffectData>& stageEffect) {
    return engine::createObject<EntryLWF>(title, subtitle, battleNumber, level, stageEffect);
}

EntryLWF::~EntryLWF() = default;

bool EntryLWF::init(const std::string& title, const std::string& subtitle, int battleNumber, int level,
                    const std::optional<StageEffectData>& stageEffect) {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("end");
    addEventHandler("letterin", [this](lwf::Movie*, lwf::Button*) { letterIn(); });
    addEventHandler("letterin2", [this](lwf::Movie*, lwf::Button*) { letterIn2(); });
    addEventHandler("letterout", [this](lwf::Movie*, lwf::Button*) { letterOut(); });

    title_ = LabelEx::create(title, kLabelType);
    subtitle_ = LabelEx::create(subtitle, kLabelType);
    battleNumber_ = LabelEx::create(getBattleNumStr(battleNumber), kLabelType);
    // The letter steps use these three unchecked, so init has to fail without them; pieces of the
    // stage effect row may be missing.
    if (!title_ || !subtitle_ || !battleNumber_) return false;
    title_->setFontSize(kNameFontSize);
    title_->setPositionY(title_->contentSize().height + 2);
    title_->setVisible(false);
    addChild(title_, 2);
    subtitle_->setFontSize(kNameFontSize);
    subtitle_->setPositionY(-8);
    subtitle_->setVisible(false);
    addChild(subtitle_, 3);
    // Stacks the number below the subtitle from the measured text heights: with both labels 30
    // high, y is -8 - 15 - 30 = -53.
    battleNumber_->setPositionY(subtitle_->positionY() - 0.5f * subtitle_->contentSize().height -
                                battleNumber_->contentSize().height);
    battleNumber_->setVisible(false);
    addChild(battleNumber_, 4);

    // With no effect, no tagged children exist, and the letter steps find nothing to show for the
    // row.
    if (stageEffect && !stageEffect->isNone()) buildStageEffectRow(*stageEffect);
    // Levels count from 0 and badge frames from 1, so level 0 shows frame 1 and level 2 shows
    // frame 3.
    levelFrame_ = level + 1;
    return true;
}

void EntryLWF::buildStageEffectRow(const StageEffectData& stageEffect) {
    buffElement_ = stageEffect.getBuffElementType();
    debuffElement_ = stageEffect.getDebuffElementType();
    // The row's x offsets count from the movie's left edge, as the origin lies at its centre. With
    // a width of 640, left is -320 and the weather name is centred at -190; without a movie they
    // count from 0.
    const float left = getLWFNode() ? -0.5f * getLWFNode()->getLwfContentSize().width : 0.0f;
    auto label = [this](const std::string& text, int tag, float x, bool fromLeft) {
        LabelEx* piece = LabelEx::create(text, kLabelType);
        if (!piece) return piece;
        // A piece anchored at its left edge grows to the right, which after relies on to find
        // where its text ends.
        piece->setAnchor({fromLeft ? 0.0f : 0.5f, 0.5f});
        piece->setPosition(x, kRowY);
        piece->setVisible(false);
        addChild(piece, tag, tag);
        return piece;
    };
    auto sprite = [this](const char* image, int tag, float x) {
        engine::Sprite* piece = engine::Sprite::create(image);
        if (!piece) return;
        piece->setAnchor({0.5f, 0.5f});
        piece->setPosition(x, kRowY);
        piece->setVisible(false);
        addChild(piece, tag, tag);
    };
    auto coloured = [](LabelEx* piece, PHPDefine::CharacterElement element) {
        if (!piece) return;
        const BattleBase::Color c = BattleBase::getElementColor(element);
        piece->setTextColor({c.r, c.g, c.b, 255});
    };
    auto after = [](LabelEx* piece, LabelEx* before) {
        // Joins two texts without a gap whatever the length of the first: an element name at x
        // -150 that is 80 wide puts the next text at -70. This replaces the x of 0 the effect
        // texts are created with.
        if (piece && before) piece->setPositionX(before->positionX() + before->contentSize().width);
    };
    // The weather follows the buff element alone; the debuff element has no say in it.
    label(getStageEffectName(buffElement_), kTagWeather, left + 130, false);
    sprite("image/battle/battle_other06.png", kTagBuffArrow, left + 160);
    LabelEx* buffElement = label(getElementString(buffElement_), kTagBuffElement, left + 170, true);
    coloured(buffElement, buffElement_);
    after(label(getBuffString(stageEffect.getBuffEffect()), kTagBuffText, 0, true), buffElement);
    sprite("image/battle/battle_other07.png", kTagDebuffArrow, left + 300);
    LabelEx* debuffElement = label(getElementString(debuffElement_), kTagDebuffElement, left + 310, true);
    coloured(debuffElement, debuffElement_);
    after(label(getDebuffString(stageEffect.getDebuffEffect()), kTagDebuffText, 0, true), debuffElement);
}

void EntryLWF::start(Callback callback) {
    BattleLWFBase::start("", std::move(callback));
    // Level -1 gives levelFrame_ 0 and lower levels a negative one, so they all fall back to frame
    // 6.
    stopMovieAt("level", levelFrame_ > 0 ? levelFrame_ : kLevelFrameNone);
}

// ---- the letters' steps ---------------------------------------------------------------------------

void EntryLWF::letterIn() {
    // Undoes the fade of an earlier letterOut, which making the title visible again would not do.
    title_->setOpacity(255);
    title_->setVisible(true);
}

void EntryLWF::letterIn2() {
    for (engine::Node* node : {static_cast<engine::Node*>(subtitle_), static_cast<engine::Node*>(battleNumber_)}) {
        node->setOpacity(255);
        node->setVisible(true);
    }
    for (int tag : kRowTags) {
        if (engine::Node* piece = childByTag(tag)) {
            piece->setOpacity(255);
            piece->setVisible(true);
        }
    }
}

void EntryLWF::letterOut() {
    std::vector<engine::Node*> pieces = {title_, subtitle_, battleNumber_};
    for (int tag : kRowTags) {
        if (engine::Node* piece = childByTag(tag)) pieces.push_back(piece);
    }
    for (engine::Node* piece : pieces) {
        // Each piece runs a sequence of its own, and hiding comes last so that the fade can be
        // seen.
        piece->runAction(engine::Series::create({engine::Fade::out(kFadeOutTime), engine::Visibility::hide()}));
    }
}

// ---- texts ----------------------------------------------------------------------------------------

std::string EntryLWF::getBattleNumStr(int number) { return fmt::format("BATTLE {}", number); }

// Elements 2 and 3 share one weather, and a value outside 1 to 4 leaves the weather label blank.
std::string EntryLWF::getStageEffectName(PHPDefine::CharacterElement element) {
    switch (static_cast<int>(element)) {
        case 1: return "火の粉";
        case 2:
        case 3: return "雨";
        case 4: return "雪";
        default: return "";
    }
}

std::string EntryLWF::getElementString(PHPDefine::CharacterElement element) {
    return BattleBase::getElementName(element) + "属性";
}

std::string EntryLWF::getBuffTypeName(BattleBase::StageEffect effect) {
    switch (effect) {
        case BattleBase::kStageEffectAttack: return "攻撃力";
        case BattleBase::kStageEffectDefense: return "防御力";
        case BattleBase::kStageEffectSpeed: return "行動力";
        default: return "";
    }
}

// Begins with the particle because the element's name stands directly before it in the row: for
// attack this gives の攻撃力, which getBuffString completes to の攻撃力上昇 and getDebuffString to の攻撃力低下.
std::string EntryLWF::getBuffStringUtil(BattleBase::StageEffect effect) { return "の" + getBuffTypeName(effect); }

std::string EntryLWF::getBuffString(BattleBase::StageEffect effect) { return getBuffStringUtil(effect) + "上昇"; }

std::string EntryLWF::getDebuffString(BattleBase::StageEffect effect) { return getBuffStringUtil(effect) + "低下"; }
