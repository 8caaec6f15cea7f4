/*
 * Fills the entrance layout once, from the ranking in ArenaManager and the player's UserMatch
 * record. Nothing here refreshes it later, so both must be loaded before init runs.
 */
#include "social/ArenaEntranceSceneLayer.h"

#include <vector>

#include "data/user/UserMatch.h"
#include "lib/StrUtils.h"
#include "social/ArenaManager.h"
#include "social/ClassIcon.h"
#include "ui/AvatarCharaView.h"

bool ArenaEntranceSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    ArenaManager* arena = ArenaManager::getOrCreate();
    const int ownRanking = arena->getOwnRanking();
    std::vector<std::string> hidden{"left_frame.match_font03_2"};
    if (!arena->isTournamentOpen()) {
        hidden.emplace_back("right_button");
        hidden.emplace_back("left_button");
    }
    // The mark needs a rank within the limit: with a limit of 100, rank 100 shows it, while 101
    // and 0 hide it. Rank 101 still has its number printed below.
    if (ownRanking == 0 || ownRanking > arena->getRankingMax()) hidden.emplace_back(kRankingMark);
    setVisibleFromNameList(hidden, false, true);

    const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
    const UserMatchValueEx none;
    // Without a record the default-built one stands in. Both branches are const lvalues, so the
    // reference binds without a copy, and none has to live as long as standing does.
    const UserMatchValueEx& standing = record ? *record : none;
    if (engine::Node* holder = searchChild(kClassIconNode)) {
        if (ClassIcon* icon = ClassIcon::create(standing.getClassNum())) {
            icon->setScale(kClassIconScale);
            holder->addChild(icon);
        }
    }
    if (engine::Node* holder = searchChild(kCharacterNode)) {
        if (AvatarCharaView* figure = AvatarCharaView::createOwn()) {
            figure->setLwfScale(kCharacterScale, kCharacterScale);
            holder->addChild(figure);
        }
    }

    using qfn::StrUtils;
    setLabelString("left_frame.soul.num", StrUtils::numberFormat(standing.getTotalPoint()));
    // Rank 0 means unranked: the number is blanked and the unit label carries the out-of-ranking
    // text instead.
    if (ownRanking != 0) {
        setLabelString("left_frame.ranking.num", StrUtils::numberFormat(ownRanking));
    } else {
        setLabelString("left_frame.ranking.num", "");
        setLabelString("left_frame.ranking.unit", kOutOfRankingUnit);
    }
    setLabelString("left_frame.total_win.num", StrUtils::numberFormat(standing.getTotalWinCnt()));
    setLabelString("left_frame.result.num", StrUtils::numberFormat(standing.getLatestWinCnt()));
    return true;
}
