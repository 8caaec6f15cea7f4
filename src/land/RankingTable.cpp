/*
 * Lists one daily ranking, chosen by type at init, with its rows copied from the shared
 * information. The type picks both the rows and the cell layout, and the two layouts must offer
 * the same node names because csbDataConvert fills them alike. A tapped icon pushes the
 * character's detail scene.
 */
#include "land/RankingTable.h"

#include "character/CharacterDetailScene.h"
#include "core/SceneBase.h"
#include "data/master/CharacterMaster.h"
#include "lib/StrUtils.h"
#include "startup/InformationData.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"

std::vector<CharacterRanking::Value> RankingTable::rowsOf(int rankingType) {
    const InformationData* information = InformationData::getOrCreate();
    // Any type other than kRankingMatch falls to the character ranking, here and in the choice of
    // cell file in init, so rows and layout stay paired.
    const CharacterRanking* ranking =
        rankingType == kRankingMatch ? information->getMatchRanking() : information->getCharacterRanking();
    return ranking ? ranking->getValues() : std::vector<CharacterRanking::Value>{};
}

bool RankingTable::init(int rankingType) {
    rows_ = rowsOf(rankingType);
    return CSTableView::init(rankingType == kRankingMatch ? kMatchCellFile : kCharacterCellFile, kViewSize);
}

void RankingTable::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= rows_.size()) return;
    const CharacterRanking::Value row = rows_[index];
    if (engine::Node* holder = layout->searchChild("frame.chara_icon")) {
        // A reused cell still holds the icon of its former row; without this the icons would pile
        // up, old touch callbacks included.
        holder->removeAllChildren();
        if (CharaIconSprite* icon = CharaIconSprite::create(row.character_id, false, 0)) {
            icon->setTouchArea(viewRectInWorld());
            // The character id is captured by value, so the tap does not depend on the row or on
            // which index the cell shows later.
            icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this, icon, id = row.character_id](engine::Node*) {
                callbackIconTouch(icon, id);
            });
            layout->addChildCenter("frame.chara_icon", icon);
        }
    }
    // Exactly one mark is visible per cell: rank 2 shows mark 2, and rank 7 shows mark 4, as does
    // a rank below 1.
    const int shown = rankIconOf(row.rank);
    for (int k = 1; k <= kRankIcons; ++k) {
        layout->setVisibleFromNameList({"frame.rank_icon" + std::to_string(k)}, k == shown, false);
    }
    layout->setLabelString("frame.rank_num", std::to_string(row.rank));
    layout->setLabelString("frame.name.text", CharacterMaster::getOrCreate()->getValueFromPrimaryKey(row.character_id)->name());
    layout->setLabelString("frame.point.num", qfn::StrUtils::numberFormat(row.point));
}

void RankingTable::callbackIconTouch(CharaIconSprite*, int characterId) {
    if (engine::Scene* detail = CharacterDetailScene::createSceneFromResult(characterId)) {
        SceneBase::pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}
