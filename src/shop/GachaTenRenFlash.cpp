/*
 * Drives the ten-draw movie from the summon's last result. init() copies the row's character list
 * into two parallel vectors and binds three movie events; from then on the movie asks for the next
 * reveal at its branch event, and revealed_ counts how far the list has been used. Taps arrive
 * through callbackTouch(), which starts the reveals, skips within one or ends the show, depending
 * on state_. Once the list is used up the movie goes to its result part, and the end callback
 * hands control back to the owner.
 */
#include "shop/GachaTenRenFlash.h"

#include <algorithm>

#include "core/PHPDefine.h"
#include "data/ini/ItemUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/GachaMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserGacha.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "shop/GachaResultList.h"

namespace {

constexpr int kCategoryRare = 3;

}  // namespace

bool GachaTenRenFlash::init(int gachaId, std::function<void()> endCallback) {
    if (!LWFNodeEx::init(kMovie)) return false;
    gachaId_ = gachaId;
    endCallback_ = std::move(endCallback);
    const UserGachaValueEx* row = UserGacha::getOrCreate()->getValueFromPrimaryKey(gachaId);
    // An unreadable list leaves both vectors empty: no thumbnail gets a character, and the first
    // branch goes straight to the result.
    if (auto results = GachaResultList::read(row->last_character_list())) {
        for (const engine::ValueMap& result : *results) {
            characterIds_.push_back(GachaResultList::intOf(result, "character_id"));
            newFlags_.push_back(GachaResultList::intOf(result, "new"));
        }
    }
    setCommandEvent("bunki", [this](lwf::Movie* movie, lwf::Button* button) { callbackBranch(movie, button); }, this);
    setCommandEvent("end_end", [this](lwf::Movie* movie, lwf::Button* button) { callbackEnd(movie, button); }, this);
    setCommandEvent("new_letter",
                    [this](lwf::Movie* movie, lwf::Button* button) { callbackNewLetter(movie, button); }, this);
    UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(this);

    // All ten pictures are replaced even for a shorter list: with three characters, slots 4 to 10
    // get an empty name instead of reading past the vector's end.
    for (int i = 0; i < kThumbnailMax; ++i) {
        const std::string name = "graphic_thum" + std::to_string(i + 1) + ".png";
        replaceImage(name, static_cast<size_t>(i) < characterIds_.size()
                               ? ItemUtils::createIconPath(PHPDefine::kItemUtilKindCharacter, characterIds_[static_cast<size_t>(i)])
                               : std::string());
    }
    const int stoneFrame =
        GachaMaster::getOrCreate()->getValueFromPrimaryKey(gachaId)->category() == kCategoryRare ? 2 : 1;
    // The frame is set as a load command, so each stone takes it when its own movie loads. Names
    // run from stone1 to stone11.
    for (int i = 1; i <= kStoneMax; ++i) {
        player()->setLoadCommand("_root.main.stone" + std::to_string(i),
                                 [stoneFrame](lwf::Movie* movie) { movie->gotoAndStop(stoneFrame); });
    }
    return true;
}

GachaTenRenFlash::Reveal GachaTenRenFlash::revealOf(int rarity) {
    static const Reveal table[] = {{"normal", 39, 39}, {"rare", 39, 109}, {"super", 39, 186}, {"ultra", 52, 276}};
    // Checked before the table is indexed by rarity minus one: 3 gives "super" with skip frame
    // 186, while 0 or 5 gives the null label that callbackBranch() tests.
    if (rarity < 1 || rarity > 4) return {nullptr, 0, 0};
    return table[rarity - 1];
}

bool GachaTenRenFlash::lastRevealedIsNew() const {
    // revealed_ is already one past the character on screen: at 3, the flag is at index 2. The
    // test for zero keeps the index from becoming -1 before the first reveal.
    return revealed_ > 0 && newFlags_[static_cast<size_t>(revealed_ - 1)] != 0;
}

void GachaTenRenFlash::callbackBranch(lwf::Movie*, lwf::Button*) {
    lwf::Player* movies = player();
    if (!movies) return;
    // Loops only over characters without a reveal. With rarities 5 and 2, the first pass just
    // counts, the second starts "rare" and returns with revealed_ at 2.
    while (static_cast<size_t>(revealed_) < characterIds_.size()) {
        const int characterId = characterIds_[static_cast<size_t>(revealed_)];
        skipFlag_ = 0;
        skipFrame_ = 0;
        const Reveal reveal = revealOf(CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->rarity());
        if (!reveal.label) {
            // A rarity without a reveal plays none, and the movie waits at its branch for one:
            // the next character's reveal (or the result) follows at once instead.
            ++revealed_;
            continue;
        }
        // The pictures are swapped before the movie jumps to the reveal, so it starts with this
        // character and not the previous one.
        replaceImage("chara_new.png", GachaResultList::charaPath("image/chara/%d/chara.png", characterId));
        replaceImage("graphic_illust.png", GachaResultList::charaPath("image/chara/%d/_illust.png", characterId));
        movies->gotoAndPlayMovie(kRoot, reveal.label);
        skipFlag_ = reveal.skipFlag;
        skipFrame_ = reveal.skipFrame;
        gotoAndPlayWhenShown("_root.main.moji.new_anim",
                             newFlags_[static_cast<size_t>(revealed_)] != 0 ? "new" : "not_new");
        ++revealed_;
        return;
    }
    movies->gotoAndPlayMovie(kRoot, "result");
    // The marks are numbered from 1, so the flag at index 0 belongs to "new1".
    for (size_t i = 0; i < newFlags_.size(); ++i) {
        if (newFlags_[i] != 0) gotoAndPlayWhenShown(std::string(kMain) + ".new" + std::to_string(i + 1), "new");
    }
    skipFlag_ = 0;
    // From here a tap no longer skips but calls the end callback.
    state_ = kStateAllShown;
}

void GachaTenRenFlash::callbackNewLetter(lwf::Movie*, lwf::Button*) {
    if (revealed_ == 0 || !player()) return;
    const char* path = "_root.main.moji.letter_new";
    if (lastRevealedIsNew()) {
        player()->gotoAndPlayMovie(path, "new");
    } else {
        player()->gotoAndStopMovie(path, "not_new");
    }
}

void GachaTenRenFlash::callbackEnd(lwf::Movie*, lwf::Button*) {
    // The first end event only records the end; another one after it, or after a tap's hand-over,
    // calls the callback. It can therefore run more than once and has to bear that.
    if (state_ == kStateEnded || state_ == kStateHandedOver) {
        if (endCallback_) endCallback_();
        return;
    }
    state_ = kStateEnded;
}

void GachaTenRenFlash::callbackTouch() {
    switch (state_) {
        case kStateAllShown:
        case kStateEnded:
            if (endCallback_) endCallback_();
            state_ = kStateHandedOver;
            break;
        case kStateReveal: {
            // A new character is always shown in full.
            if (skipFlag_ == 0 || lastRevealedIsNew() || !player()) break;
            lwf::Movie* main = player()->findMovie(kMain);
            // A skip only goes forward: at or past the label, the jump would replay frames already
            // seen.
            if (!main || main->currentFrame() >= main->frameOfLabel(kSkipLabel)) break;
            main->gotoAndPlay(kSkipLabel);
            // Cleared so that one reveal can be skipped only once; the next branch sets it again.
            skipFlag_ = 0;
            if (skipFrame_ != 0) player()->gotoAndPlayMovie(kCharaNew, skipFrame_);
            break;
        }
        // The first tap only leaves the waiting state, so it can't also skip a reveal.
        case kStateWait:
            state_ = kStateReveal;
            break;
        default:
            break;
    }
}
