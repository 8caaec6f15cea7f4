/*
 * Runs the synthesis screen: the player picks a base and materials, sees the predicted outcome,
 * and passes the money and limit checks before the confirmation popup opens. chooseBase caches the
 * base's records, sceneLoadStateBaseSelect draws them, and sceneLoadStateMaterialSelect then
 * computes the gains, predicted levels and cost. Both pickers answer through callbackSelectChara,
 * which uses pickingBase_ to tell them apart. The synthesis button relies on the cost_ and
 * limitOver_ left by the last preview, so a change of base or materials has to be followed by a
 * new one.
 */
#include "character/SynthesisScene.h"

#include <string>

#include "character/CharaMaterialSelectScene.h"
#include "character/CharacterDetailScene.h"
#include "character/CharacterListScene.h"
#include "character/CharacterScreenNames.h"
#include "character/PointNotEnoughPopup.h"
#include "character/StatusGaugeAction.h"
#include "character/SynthesisCheckPopup.h"
#include "character/SynthesisWarningPopup.h"
#include "core/HttpClientEx.h"
#include "core/PHPDefine.h"
#include "data/ini/CharacterExpTableIni.h"
#include "data/ini/CharacterSkillExpTableIni.h"
#include "data/ini/SynthesisCampainIni.h"
#include "data/ini/SynthesisExpCharacterIni.h"
#include "data/ini/SynthesisExpRarityIni.h"
#include "data/ini/SynthesisExpenseConfigIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserInvasion.h"
#include "engine/ui/LoadingBar.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharaView.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

// Slot numbers are one-based and padded to two digits: index 0 gives select_button01 and index 9
// gives select_button10.
std::string slotPath(int i) {
    return "base_frame.material_frame.select_button" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
}

// A path without a loading bar is passed over silently.
void setGauge(CSLoaderEx* layout, const std::string& path, float percent) {
    if (auto* bar = layout->searchChild<engine::ui::LoadingBar>(path)) bar->setPercent(percent);
}

}  // namespace

// Opens the screen without naming a base, and asks the data manager for an update check first. The
// overload with a u_id makes no such request.
bool SynthesisScene::init() {
    if (!SceneBase::init()) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    setSceneLoadState(&SynthesisScene::sceneLoadStateLayout);
    return true;
}

bool SynthesisScene::init(int uId) {
    if (!SceneBase::init()) return false;
    // Only stored here; the records are looked up in buildLayout, once the layout exists to draw
    // them.
    baseUId_ = uId;
    setSceneLoadState(&SynthesisScene::sceneLoadStateLayout);
    return true;
}

// True once the HTTP client is idle, so the layout isn't built from user data while a request is
// still running.
bool SynthesisScene::sceneLoadStateLayout() {
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
}

void SynthesisScene::onEnter() {
    SceneBase::onEnter();
    // Entering again, for example on return from a picker, keeps the layout with its base and
    // materials.
    if (!layout_) buildLayout();
}

void SynthesisScene::buildLayout() {
    ButtonList buttons = {
        {"synthesis_button", [this](engine::Node* n) { callBackSynthesis(n); }},
        {"element_button", [this](engine::Node* n) { callBackElement(n); }},
        {"return_button", [this](engine::Node* n) { callBackReturn(n); }},
        {"base_frame.chara_frame.select_button", [this](engine::Node* n) { callBackBaseSelect(n); }},
    };
    for (int i = 0; i < kMaterialMax; ++i) {
        buttons.emplace_back(slotPath(i), [this](engine::Node* n) { callBackMaterialSelect(n); });
    }
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingCharacter), buttons, [this] { callBackReturn(nullptr); });
    if (!layout_) return;

    // Stays disabled until callbackSelectChara receives a list of materials that isn't empty.
    layout_->setButtonEnable("synthesis_button", false);

    warningPopup_ = SynthesisWarningPopup::create([this] { callbackWarning(); });
    if (warningPopup_) addChild(warningPopup_, 100);
    checkPopup_ = SynthesisCheckPopup::create([this] { callbackCheck(); });
    if (checkPopup_) {
        checkPopup_->_givenUpCallback = [this] { callbackGivenUp(); };
        // One layer above the warning popup, because the check can open while the warning is still
        // showing.
        addChild(checkPopup_, 101);
    }
    moneyPopup_ = PointNotEnoughPopup::create();
    if (moneyPopup_) addChild(moneyPopup_, 100);

    const SynthesisCampainIni* campaign = SynthesisCampainIni::getOrCreate();
    // The percent text wins when both campaigns run, although campaignSkillExp applies both.
    if (campaign->isCampainSkillPercent()) {
        layout_->setLabelString("info_frame.text", campaign->getSkillExpPercent().text());
    } else if (campaign->isCampainSkillAdd()) {
        layout_->setLabelString("info_frame.text", campaign->getSkillExpAdd().text());
    } else {
        layout_->setVisibleFromNameList({"info_frame"}, false, false);
    }

    // Zero means no base is chosen. With a base, the cached records must be in place before the
    // drawing step, which reads them and queues the material step.
    if (baseUId_ != 0) {
        chooseBase(baseUId_);
        sceneLoadStateBaseSelect();
    }
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameChara,
                                                        PHPDefine::kSub1TutorialCharacterSynthesis);
}

// Makes uId the base and caches copies of its record, its master row and its skill row. The order
// matters, as each lookup takes its key from the one before. Precondition: uId has a record and
// both master rows exist, since the results are dereferenced directly. As these are copies, later
// changes to the user's data show up only after another call.
void SynthesisScene::chooseBase(int uId) {
    baseUId_ = uId;
    base_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    baseMaster_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(base_.character_id());
    maxLevel_ = baseMaster_.max_lv();
    baseSkill_ = *CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(base_.getSkillId());
    // The old choice was made for the previous base, so it is dropped, even if the same base is
    // picked again. With no materials the button has to go off too.
    materialUIds_.clear();
    if (layout_) layout_->setButtonEnable("synthesis_button", false);
}

// Experience total at which a level starts, from the table for the base's rarity. It needs the
// baseMaster_ that chooseBase sets.
int SynthesisScene::levelExp(int level) const {
    return CharacterExpTableIni::getOrCreate()->getExpFromLevel(baseMaster_.rarity(), level);
}

// The skill counterpart, keyed by the rank and kind of the base's skill.
int SynthesisScene::skillLevelExp(int level) const {
    return CharacterSkillExpTableIni::getOrCreate()->getExpFromLevel(baseSkill_.rank(), baseSkill_.kind(), level);
}

// Draws the chosen base and resets the preview: gains and cost go to 0 and the next levels equal
// the current ones. It ends by queuing the material step, which fills in the prediction.
// buildLayout also calls it directly.
bool SynthesisScene::sceneLoadStateBaseSelect() {
    if (!layout_) return true;
    drawBase(layout_, base_.character_id(), [this](engine::Node* n) { callbackIconTouchLong(n); });
    for (const char* path : {"chara_frame.exp_frame.num", "chara_frame.skill_exp_frame.num", "chara_frame.cost_frame.num"}) {
        layout_->setLabelStringFromInt(path, 0);
    }
    layout_->setLabelStringFromInt("chara_frame.lv_frame.now_lv", base_.lv());
    layout_->setLabelStringFromInt("chara_frame.lv_frame.next_lv", base_.lv());
    layout_->setLabelStringFromInt("chara_frame.skill_lv_frame.now_lv", base_.skill_lv());
    layout_->setLabelStringFromInt("chara_frame.skill_lv_frame.next_lv", base_.skill_lv());

    const std::vector<std::string> levels = {"chara_frame.lv_frame.now_lv", "chara_frame.lv_frame.next_lv"};
    const std::vector<std::string> levelMax = {"chara_frame.lv_frame.now_max", "chara_frame.lv_frame.next_max"};
    // Below the maximum there is a next level to look up. Table values and exp() are running
    // totals, so the remainder is a plain difference: a next total of 250 with 180 exp leaves 70.
    // At the maximum the bar is shown full, the remainder is 0 and the numbers give way to the max
    // marks.
    if (base_.lv() < maxLevel_) {
        const int next = levelExp(base_.lv() + 1);
        setGauge(layout_, "base_frame.chara_frame.exp_frame.now_gauge",
                 StatusGaugeAction::percentOf(levelExp(base_.lv()), next, base_.exp()));
        layout_->setLabelStringFromInt("base_frame.chara_frame.next_exp", next - base_.exp());
        layout_->setVisibleFromNameList(levels, true, false);
        layout_->setVisibleFromNameList(levelMax, false, false);
    } else {
        setGauge(layout_, "base_frame.chara_frame.exp_frame.now_gauge", 100);
        layout_->setLabelStringFromInt("base_frame.chara_frame.next_exp", 0);
        layout_->setVisibleFromNameList(levels, false, false);
        layout_->setVisibleFromNameList(levelMax, true, false);
    }
    const std::vector<std::string> skills = {"chara_frame.skill_lv_frame.now_lv", "chara_frame.skill_lv_frame.next_lv"};
    const std::vector<std::string> skillMax = {"chara_frame.skill_lv_frame.now_max", "chara_frame.skill_lv_frame.next_max"};
    if (base_.skill_lv() >= kSkillLevelMax) {
        layout_->setLabelStringFromInt("base_frame.chara_frame.next_skill_exp", 0);
        setGauge(layout_, "base_frame.chara_frame.skill_exp_frame.now_gauge", 100);
        layout_->setVisibleFromNameList(skills, false, false);
        layout_->setVisibleFromNameList(skillMax, true, false);
    } else {
        const int next = skillLevelExp(base_.skill_lv() + 1);
        setGauge(layout_, "base_frame.chara_frame.skill_exp_frame.now_gauge",
                 StatusGaugeAction::percentOf(skillLevelExp(base_.skill_lv()), next, base_.skill_exp()));
        layout_->setLabelStringFromInt("base_frame.chara_frame.next_skill_exp", next - base_.skill_exp());
        layout_->setVisibleFromNameList(skills, true, false);
        layout_->setVisibleFromNameList(skillMax, false, false);
    }
    // Icons up to limit_num are shown and the rest hidden, so a base with 2 limit breaks shows
    // icons 1 and 2.
    for (int i = 1; i <= kLimitMax; ++i) {
        layout_->setVisibleFromNameList({"chara_frame.limit0" + std::to_string(i) + ".icon"}, i <= base_.limit_num(), false);
    }
    // Hides all slots first; the material step shows again those it fills.
    for (int i = 0; i < kMaterialMax; ++i) layout_->setVisibleFromNameList({slotPath(i) + ".node"}, false, false);
    setSceneLoadState(&SynthesisScene::sceneLoadStateMaterialSelect);
    return true;
}

void SynthesisScene::drawBase(CSLoaderEx* layout, int characterId, std::function<void(engine::Node*)> longPress) {
    if (engine::Node* place = layout->searchChild("chara_frame.node")) {
        // The places are reused for each base, so the old picture goes first, or portraits and
        // icons would pile up.
        place->removeAllChildren();
        if (CharaView* view = CharaView::create(characterId, 0, false)) layout->addChildCenter("chara_frame.node", view);
    }
    const std::string iconPath = "base_frame.chara_frame.select_button.node";
    if (engine::Node* place = layout->searchChild(iconPath)) {
        place->removeAllChildren();
        if (CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setScale(kIconScale);
            icon->setKeepTouchCallbackFunc(std::move(longPress), kLongPressSeconds);
            layout->addChildCenter(iconPath, icon);
        }
    }
}

// Walks up from the current level and stops at the first level whose total is above exp; the
// answer is the level before it. With totals 0, 100, 250, 500 and 900 for levels 1 to 5, level 1
// and 300 exp pass 100 and 250, stop at 500 and give 3. A level missing from the table counts as
// 0, so it doesn't stop the walk for exp of 0 or more. If no total stops it, the entry count is
// returned and the caller caps it.
int SynthesisScene::predictLevel(const std::map<int, int>& table, int level, float exp) {
    const int entries = static_cast<int>(table.size());
    for (int n = level; n < entries; ++n) {
        auto it = table.find(n);
        const float total = it == table.end() ? 0.0f : static_cast<float>(it->second);
        if (exp < total) return n - 1;
    }
    return entries;
}

int SynthesisScene::campaignSkillExp(int skillExp, int materialCount) {
    // Zero stays zero, so a campaign can't create skill exp where the materials give none.
    if (skillExp == 0) return 0;
    const SynthesisCampainIni* campaign = SynthesisCampainIni::getOrCreate();
    float k = static_cast<float>(skillExp);
    // The percent step comes first, so the flat bonus isn't multiplied. With 31 exp, 150 percent
    // gives 46.5, plus 1 is 47.5, cut to 47; a flat bonus of 5 for each of 3 materials then makes
    // 62.
    if (campaign->isCampainSkillPercent()) k = static_cast<float>(static_cast<int>(k * campaign->getPercent() / 100.0f + 1));
    if (campaign->isCampainSkillAdd()) k = static_cast<float>(static_cast<int>(k + campaign->getAdd() * materialCount));
    return static_cast<int>(k);
}

// Rebuilds the material icons and the whole preview from materialUIds_. It runs as a load state
// after either picker and directly from callbackGivenUp. All gains start from zero on each run, so
// repeating it doesn't add them up twice.
bool SynthesisScene::sceneLoadStateMaterialSelect() {
    // Clears the load state first, so this step is not left queued after it has run.
    setSceneLoadState(nullptr);
    if (!layout_ || baseUId_ == 0) return true;
    int exp = 0;
    int skill = 0;
    int limit = 0;
    const SynthesisExpRarityIni* rarityIni = SynthesisExpRarityIni::getOrCreate();
    const int count = static_cast<int>(materialUIds_.size());
    for (int i = 0; i < kMaterialMax; ++i) {
        const std::string path = slotPath(i) + ".node";
        engine::Node* place = layout_->searchChild(path);
        if (place) place->removeAllChildren();
        // The slot was emptied above, so one that lost its material in a new choice doesn't keep
        // its old icon.
        if (i >= count) continue;
        const UserCharacterValueEx& material = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(materialUIds_[i]);
        const CharacterMasterValueEx& master = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(material.character_id());
        if (CharaIconSprite* icon = CharaIconSprite::create(material.character_id(), false, 0)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setScale(kIconScale);
            layout_->addChildCenter(path, icon);
        }
        if (place) place->setVisible(true);
        exp += rarityIni->getSynthesisExp(base_.character_id(), material.character_id(), material.lv());
        skill += rarityIni->getSynthesisSkillExp(baseMaster_.character_id(), master.character_id());
        // A material with the same root as the base gives one limit break for itself plus those it
        // already holds: limit_num 2 adds 3. Materials with a limit entry in the ini count the
        // same way, but only if the base has no further evolution and the rarities match. Other
        // materials add exp alone.
        if (master.character_root_id() == baseMaster_.character_root_id()) {
            limit += material.limit_num() + 1;
        } else if (SynthesisExpCharacterIni::getOrCreate()->getLimit(material.character_id()) != 0 &&
                   baseMaster_.evolution_character_ids().empty() && master.rarity() == baseMaster_.rarity()) {
            limit += material.limit_num() + 1;
        }
    }
    // Applied to the sum, not per material, so the percent step rounds only once; the count is
    // needed for the flat bonus.
    skill = campaignSkillExp(skill, count);
    expGain_ = exp;
    skillExpGain_ = skill;
    limitGain_ = limit;

    // The tables hold running totals, so the gain is added to the base's current exp before the
    // search.
    predictedLevel_ = predictLevel(CharacterExpTableIni::getOrCreate()->getExpTable(baseMaster_.rarity()), base_.lv(),
                                   static_cast<float>(base_.exp() + exp));
    predictedSkillLevel_ = predictLevel(
        CharacterSkillExpTableIni::getOrCreate()->getExpTable(baseSkill_.rank(), baseSkill_.kind()), base_.skill_lv(),
        static_cast<float>(base_.skill_exp() + skill));
    // Only noted here; callBackSynthesis turns it into a warning, and the player can still go on.
    limitOver_ = base_.limit_num() + limit > kLimitMax;
    cost_ = SynthesisExpenseConfigIni::getOrCreate()->getExpense(base_.lv(), baseMaster_.rarity(), count, 0);
    layout_->setLabelStringFromInt("chara_frame.cost_frame.num", cost_);

    if (predictedLevel_ < maxLevel_) {
        layout_->setLabelStringFromInt("chara_frame.exp_frame.num", exp);
        layout_->setLabelStringFromInt("chara_frame.lv_frame.next_lv", predictedLevel_);
        layout_->setVisibleFromNameList({"chara_frame.lv_frame.next_lv"}, true, false);
        layout_->setVisibleFromNameList({"chara_frame.lv_frame.next_max"}, false, false);
        // Measured over the span of the base's current level, as now_gauge is, even when several
        // levels are gained, so both bars share one scale.
        setGauge(layout_, "base_frame.chara_frame.exp_frame.next_gauge",
                 StatusGaugeAction::percentOf(levelExp(base_.lv()), levelExp(base_.lv() + 1), base_.exp() + exp));
    } else {
        // Capped to the character's own maximum, as the table is chosen by rarity and may go
        // further. The label shows a gain of 0 here, while expGain_ keeps the computed sum.
        predictedLevel_ = maxLevel_;
        layout_->setLabelStringFromInt("chara_frame.exp_frame.num", 0);
        layout_->setLabelStringFromInt("chara_frame.lv_frame.next_lv", maxLevel_);
        layout_->setVisibleFromNameList({"chara_frame.lv_frame.next_lv"}, false, false);
        layout_->setVisibleFromNameList({"chara_frame.lv_frame.next_max"}, true, false);
        setGauge(layout_, "base_frame.chara_frame.exp_frame.next_gauge", 100);
    }
    if (predictedSkillLevel_ >= kSkillLevelMax) {
        predictedSkillLevel_ = kSkillLevelMax;
        layout_->setLabelStringFromInt("chara_frame.skill_exp_frame.num", 0);
        layout_->setLabelStringFromInt("chara_frame.skill_lv_frame.next_lv", kSkillLevelMax);
        layout_->setVisibleFromNameList({"chara_frame.skill_lv_frame.next_lv"}, false, false);
        layout_->setVisibleFromNameList({"chara_frame.skill_lv_frame.next_max"}, true, false);
        setGauge(layout_, "base_frame.chara_frame.skill_exp_frame.next_gauge", 100);
    } else {
        layout_->setLabelStringFromInt("chara_frame.skill_exp_frame.num", skill);
        layout_->setLabelStringFromInt("chara_frame.skill_lv_frame.next_lv", predictedSkillLevel_);
        layout_->setVisibleFromNameList({"chara_frame.skill_lv_frame.next_lv"}, true, false);
        layout_->setVisibleFromNameList({"chara_frame.skill_lv_frame.next_max"}, false, false);
        setGauge(layout_, "base_frame.chara_frame.skill_exp_frame.next_gauge",
                 StatusGaugeAction::percentOf(skillLevelExp(base_.skill_lv()), skillLevelExp(base_.skill_lv() + 1),
                                              base_.skill_exp() + skill));
    }
    return true;
}

// Lists the u_ids that can't be picked as base: those in the invasion list and those of
// kSpecialKind. It works on its own copy, so the invasion data stays unchanged; an id found in
// both sources appears twice.
std::vector<int> SynthesisScene::baseHiddenUIds() {
    std::vector<int> hidden = UserInvasion::getOrCreate()->getCharaList();
    for (const UserCharacterValueEx& row : UserCharacter::getOrCreate()->getCharacterListFromCharacterKind(kSpecialKind)) {
        hidden.push_back(row.u_id());
    }
    return hidden;
}

void SynthesisScene::callBackBaseSelect(engine::Node*) {
    CharacterListScene::InitData data;
    data.hideUid = baseHiddenUIds();
    // Set before the picker opens, because the shared callback has no other way to know which list
    // it receives.
    pickingBase_ = true;
    engine::Scene* picker = CharacterListScene::createScene(
        CharacterListScene::kShowModeSelect, 1, [this](const std::vector<int>& uIds) { callbackSelectChara(uIds); }, data);
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void SynthesisScene::callBackMaterialSelect(engine::Node*) {
    // Materials need a base, and one that accepts synthesis; otherwise the tap does nothing.
    if (baseUId_ == 0 || !base_.isSynthesis()) return;
    pickingBase_ = false;
    // The current choice is handed over together with the slot limit and the base's u_id.
    engine::Scene* picker = CharaMaterialSelectScene::createScene(
        kMaterialMax, baseUId_, materialUIds_, [this](const std::vector<int>& uIds) { callbackSelectChara(uIds); });
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void SynthesisScene::callbackSelectChara(const std::vector<int>& uIds) {
    // A material answer replaces the whole list. An empty one is valid: it clears the slots,
    // disables the button and brings the preview back to no gain.
    if (!pickingBase_) {
        materialUIds_ = uIds;
        if (layout_) layout_->setButtonEnable("synthesis_button", !materialUIds_.empty());
        setSceneLoadState(&SynthesisScene::sceneLoadStateMaterialSelect);
        return;
    }
    // An empty answer or a u_id of 0 means nothing was picked, so the base and its materials stay
    // as they are.
    if (uIds.empty() || uIds.front() == 0) return;
    chooseBase(uIds.front());
    // The drawing is left to the load state, which goes on to the material step.
    setSceneLoadState(&SynthesisScene::sceneLoadStateBaseSelect);
}

void SynthesisScene::callbackIconTouchLong(engine::Node*) {
    if (baseUId_ == 0) return;
    if (engine::Scene* detail = CharacterDetailScene::createScene(base_, true)) {
        pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}

// Checks in a fixed order: base and materials, then money, then the limit. Too little money
// therefore hides the limit warning. Having exactly the cost is enough, and a missing user record
// counts as 0 money.
void SynthesisScene::callBackSynthesis(engine::Node*) {
    if (baseUId_ == 0 || materialUIds_.empty() || !base_.isSynthesis()) return;
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    const int money = record ? record->getGameMoney() : 0;
    if (money < cost_) {
        if (moneyPopup_) moneyPopup_->open(money, cost_);
        return;
    }
    if (limitOver_) {
        if (warningPopup_) warningPopup_->open();
        return;
    }
    openCheck();
}

void SynthesisScene::openCheck() {
    if (checkPopup_) checkPopup_->open(baseUId_, materialUIds_);
}

// The warning stays open beneath the check popup; callbackCheck closes it later.
void SynthesisScene::callbackWarning() { openCheck(); }

void SynthesisScene::callbackCheck() {
    // The warning is open only if the limit was exceeded, hence the test.
    if (warningPopup_ && warningPopup_->isOpen()) warningPopup_->close();
}

void SynthesisScene::callbackGivenUp() {
    callbackCheck();
    // Called directly instead of through the load state, so the slots and the preview are rebuilt
    // at once with the same materials.
    sceneLoadStateMaterialSelect();
}

void SynthesisScene::callBackElement(engine::Node*) {
    SceneBase::replaceScene(CharacterScreenNames::kSynthesisElement, {}, kTransitionAnimationLoading);
}

void SynthesisScene::callBackReturn(engine::Node*) {
    replaceScene(kHomeScreen, {{"view", engine::Value(1)}}, kTransitionAnimationCurtain);
}
