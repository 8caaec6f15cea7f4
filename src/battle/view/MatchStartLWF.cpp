/*
 * Shows the two sides of a match with their portraits and names. Creation swaps the movie's
 * placeholder images for the characters' thumbnails and adds the name labels; start plays the
 * movie, sets each side's layout and schedules the end. That end comes from a timed action calling
 * eventEnd, not from a movie event registered here.
 */
#include "battle/view/MatchStartLWF.h"

#include <fmt/format.h>

#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "ui/LabelEx.h"

namespace {
// The timed end, so that a new start drops the one left from the last.
constexpr int kEndTag = 1;

LabelEx* nameLabel(const std::string& name, float x, float y) {
    LabelEx* label = LabelEx::create(name, 0);
    if (!label) return nullptr;
    label->setTextColor(engine::Color4(255, 255, 255, 255));
    label->setFontSize(MatchStartLWF::kNameFontSize);
    label->setPosition(x, y);
    return label;
}
}  // namespace

MatchStartLWF* MatchStartLWF::create(const std::vector<int>& playerCharacterIds, const std::string& playerName,
                                     const std::vector<int>& enemyCharacterIds, const std::string& enemyName) {
    return engine::createObject<MatchStartLWF>(playerCharacterIds, playerName, enemyCharacterIds, enemyName);
}

MatchStartLWF::~MatchStartLWF() = default;

bool MatchStartLWF::init(const std::vector<int>& playerCharacterIds, const std::string& playerName,
                         const std::vector<int>& enemyCharacterIds, const std::string& enemyName) {
    // Each side needs at least one character; this is checked before the movie is loaded.
    if (playerCharacterIds.empty() || enemyCharacterIds.empty()) return false;
    if (!BattleLWFBase::init(kPath, 0)) return false;
    // The names stand at places of the movie's own space, counted from its bottom-left corner.
    if (getLWFNode()) getLWFNode()->setLwfAnchorPoint({0, 0});
    // The lists are kept because start needs their sizes to choose the layouts.
    playerIds_ = playerCharacterIds;
    enemyIds_ = enemyCharacterIds;
    // List positions count from 0 but icon places from 1, hence the added 1.
    for (size_t i = 0; i < playerIds_.size(); ++i) replacePlayerCharaIcon(static_cast<int>(i) + 1, playerIds_[i]);
    for (size_t i = 0; i < enemyIds_.size(); ++i) replaceEnemyCharaIcon(static_cast<int>(i) + 1, enemyIds_[i]);
    playerName_ = nameLabel(playerName, 84, 280);
    enemyName_ = nameLabel(enemyName, 464, 20);
    if (!playerName_ || !enemyName_) return false;
    addChild(playerName_);
    addChild(enemyName_);
    return true;
}

void MatchStartLWF::start(Callback callback) {
    BattleLWFBase::start("", std::move(callback));
    // Each side's movie shows as many places as the side has characters.
    if (lwf::Movie* side = searchMovie("chara2_mc")) side->gotoAndPlay(fmt::format("{}_player", playerIds_.size()));
    // "chara1_mc" is the enemy's side, yet its labels end in "_player" as well: three enemies play
    // "3_player".
    if (lwf::Movie* side = searchMovie("chara1_mc")) side->gotoAndPlay(fmt::format("{}_player", enemyIds_.size()));
    stopActionByTag(kEndTag);
    // Scheduled anew at each start, so the full kDuration counts from the latest one.
    engine::Action* end = engine::Series::create({engine::Wait::create(kDuration), engine::Invoke::create([this] { eventEnd(); })});
    end->setTag(kEndTag);
    runAction(end);
}

// The player's places are shifted by kPlayerSlotOffset, while an enemy's place is the slot itself;
// both sides share one numbering of placeholder images.
void MatchStartLWF::replacePlayerCharaIcon(int index, int characterId) { replaceSlot(index + kPlayerSlotOffset, characterId); }

void MatchStartLWF::replaceEnemyCharaIcon(int index, int characterId) { replaceSlot(index, characterId); }

void MatchStartLWF::replaceSlot(int slot, int characterId) {
    // Slot 3 with character 1001 replaces "dummy__thum3.png" by "image/chara/1001/_thum.png".
    // Without a movie node nothing is replaced.
    if (LWFNodeEx* movie = getLWFNode())
        movie->replaceImage(fmt::format("dummy__thum{}.png", slot), fmt::format("image/chara/{}/_thum.png", characterId));
}
