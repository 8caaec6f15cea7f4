/*
 * Fills the floor once, at creation: the main character first, then the members of the current
 * party that can be resolved. Each actor gets the floor size as its walking area and a random
 * starting place, and from then on moves by its own update. An actor that can't be built is left
 * out without failing the stage.
 */
#include "home/HomeSceneCharaStage.h"

#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "engine/RandomSource.h"
#include "home/HomeSceneCharaActor.h"

HomeSceneCharaStage* HomeSceneCharaStage::create(const engine::Size& viewSize) {
    auto* stage = new (std::nothrow) HomeSceneCharaStage();
    if (stage && stage->initWithViewSize(viewSize)) {
        stage->autorelease();
        return stage;
    }
    delete stage;
    return nullptr;
}

HomeSceneCharaStage::~HomeSceneCharaStage() = default;

bool HomeSceneCharaStage::initWithViewSize(const engine::Size& viewSize) {
    if (!Layer::init()) return false;
    setContentSize(viewSize);
    // Placed before any user data is read, so the main character is there even without a party.
    placeActor(0, viewSize);
    const UserDataValueEx* data = UserData::getInstance()->getValue();
    const UserPartyValueEx* party = data ? UserParty::getOrCreate()->getValueFromPrimaryKey(data->getPartyId()) : nullptr;
    if (party) {
        for (int uId : {party->id1(), party->id2(), party->id3(), party->id4(), party->id5()}) addActor(uId, viewSize);
    }
    return true;
}

void HomeSceneCharaStage::addActor(int uId, const engine::Size& viewSize) {
    if (uId < 1) return;
    // A slot naming a character the player no longer has would otherwise walk as the main
    // character (id 0).
    const UserCharacterValueEx* character = UserCharacter::getOrCreate()->findValue(uId);
    if (character && character->character_id() > 0) placeActor(character->character_id(), viewSize);
}

void HomeSceneCharaStage::placeActor(int charaId, const engine::Size& viewSize) {
    auto* actor = new (std::nothrow) HomeSceneCharaActor(viewSize);
    if (!actor || !actor->initWithCharaId(charaId)) {
        delete actor;
        return;
    }
    actor->autorelease();
    engine::RandomSource& random = engine::RandomSource::shared();
    // Keeps the start within the middle 80% of each axis: on a floor 640 wide, x runs from 64 to
    // 576.
    const float x = viewSize.width * (0.1f + random.unitFloat() * 0.8f);
    const float y = viewSize.height * (0.1f + random.unitFloat() * 0.8f);
    actor->setPosition(x, y);
    // Same depth rule as in the actor's update, which sets it only while walking; until the first
    // walk this value orders the actors.
    addChild(actor, -static_cast<int>(y));
}

std::vector<HomeSceneCharaActor*> HomeSceneCharaStage::actors() const {
    std::vector<HomeSceneCharaActor*> out;
    for (engine::Node* child : children()) {
        if (auto* actor = dynamic_cast<HomeSceneCharaActor*>(child)) out.push_back(actor);
    }
    return out;
}
