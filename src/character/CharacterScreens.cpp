/*
 * Turns requests by name, with a bag of loosely typed arguments, into character screens. The
 * makers that take arguments read them, keep a preset default where an optional one is absent, and
 * return null for a value of the wrong kind, outside its range or naming a character the player
 * does not hold. The checks come before the casts and lookups that rely on them, so a bad request
 * builds no screen. installCharacterScreens ties makers to names and has to run before a screen is
 * asked for by name.
 */
#include "character/CharacterScreens.h"

#include "character/CharaSellListScene.h"
#include "character/CharacterScreenNames.h"
#include "character/CharacterDetailScene.h"
#include "character/CharaMaterialSelectScene.h"
#include "character/EvolutionQuestScene.h"
#include "character/EvolutionScene.h"
#include "character/EvolutionSelectScene.h"
#include "character/CharacterListScene.h"
#include "character/GuestSettingScene.h"
#include "character/PartyDetailPopup.h"
#include "character/PartyScene.h"
#include "character/SynthesisElementScene.h"
#include "character/SynthesisScene.h"
#include "core/SceneFactory.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserParty.h"
#include "ui/CharacterPickRoute.h"

namespace {

// Both arguments are optional: without them the box opens in mode 0 with limit 0. The two empty
// braces stand for no decide callback and no initial data, which is what separates this route from
// the picker registered below.
engine::Scene* charaList(const SceneArgs& args) {
    int mode = 0;
    int limit = 0;
    bool hasMode = false;
    bool hasLimit = false;
    if (!SceneFactory::readInt(args, "mode", mode, hasMode) || !SceneFactory::readInt(args, "limit", limit, hasLimit)) {
        return nullptr;
    }
    // The range is checked while mode is still an int, because the cast to ShowMode would accept
    // any number. With modes 0 to 5, a mode of 6 or a limit of -1 ends here.
    if (mode < CharacterListScene::kShowModeBox || mode > CharacterListScene::kShowModeRecollection || limit < 0) {
        return nullptr;
    }
    return CharacterListScene::createScene(static_cast<CharacterListScene::ShowMode>(mode), limit, {}, {});
}

engine::Scene* charaDetail(const SceneArgs& args) {
    bool editable = true;
    // Read ahead of both branches, so the flag applies to a row handed over as well as to one
    // looked up.
    if (auto it = args.find("editable"); it != args.end()) editable = it->second.asBool();
    // A "character" map wins over "u_id", which is then not looked at. The row is built from the
    // map itself, so the character need not be in the player's table.
    if (auto it = args.find("character"); it != args.end()) {
        if (it->second.type() != engine::Value::Type::Map) return nullptr;
        return CharacterDetailScene::createScene(UserCharacterValueEx(it->second.asValueMap()), editable);
    }
    int uId = 0;
    bool given = false;
    // Here the argument is required, so given is tested too: without that test an absent "u_id"
    // would go on to the lookup as 0.
    if (!SceneFactory::readInt(args, "u_id", uId, given) || !given) return nullptr;
    const UserCharacterValueEx* row = UserCharacter::getOrCreate()->findValue(uId);
    // Only the player's own characters go by u_id.
    if (!row) return nullptr;
    return CharacterDetailScene::createScene(*row, editable);
}

engine::Scene* charaDetailResult(const SceneArgs& args) {
    int characterId = 0;
    bool given = false;
    // The id is only checked for being given and positive; whether such a character exists is not
    // tested here.
    if (!SceneFactory::readInt(args, "character_id", characterId, given) || !given || characterId <= 0) return nullptr;
    return CharacterDetailScene::createSceneFromResult(characterId);
}

engine::Scene* party(const SceneArgs& args) {
    int kind = UserParty::kUsePartyKindNormal;
    int returnKind = PartyScene::kReturnKindHome;
    bool given = false;
    // One given flag serves both reads because its value is not used: an absent argument simply
    // keeps the default set above.
    if (!SceneFactory::readInt(args, "kind", kind, given) || !SceneFactory::readInt(args, "return", returnKind, given)) {
        return nullptr;
    }
    // Party kinds form a continuous range and are tested by their ends, while the return kind has
    // to be one of two named values. Both tests precede the casts to the enums.
    if (kind < UserParty::kUsePartyKindNormal || kind > UserParty::kUsePartyKind5) return nullptr;
    if (returnKind != PartyScene::kReturnKindHome && returnKind != PartyScene::kReturnKindQuestLeave) return nullptr;
    return PartyScene::createScene(static_cast<UserParty::UsePartyKind>(kind), static_cast<PartyScene::ReturnKind>(returnKind));
}

engine::Node* partyDetail(const SceneArgs& args) {
    int partyId = 0;
    bool given = false;
    // An absent party_id stays 0 and passes, as 0 stands for the chosen party; -1 is refused.
    if (!SceneFactory::readInt(args, "party_id", partyId, given) || partyId < 0) return nullptr;
    PartyDetailPopup* popup = PartyDetailPopup::create();
    // The party is only noted on the popup here. Opening it is left to whoever asked for it.
    if (popup) popup->setPartyId(partyId);
    return popup;
}

// An optional base: one of the player's own characters.
bool readBase(const SceneArgs& args, int& uId) {
    bool given = false;
    if (!SceneFactory::readInt(args, "u_id", uId, given)) return false;
    // An absent "u_id" succeeds without a lookup and leaves the caller's 0 in place, so callers
    // must set uId to 0 first and read 0 as no base. A given one must be found in the player's
    // table.
    return !given || UserCharacter::getOrCreate()->findValue(uId) != nullptr;
}

engine::Scene* synthesis(const SceneArgs& args) {
    int uId = 0;
    if (!readBase(args, uId)) return nullptr;
    // Without a base the scene is made by the plain route, and createScene is kept for a real one.
    return uId == 0 ? SceneBase::makeScene<SynthesisScene>() : SynthesisScene::createScene(uId);
}

engine::Scene* synthesisElement(const SceneArgs& args) {
    int uId = 0;
    if (!readBase(args, uId)) return nullptr;
    return SynthesisElementScene::createScene(uId);
}

engine::Scene* synthesisMaterial(const SceneArgs& args) {
    int uId = 0;
    // readBase also succeeds when no base was given, so the 0 is refused separately: materials
    // can't be picked without a base.
    if (!readBase(args, uId) || uId == 0) return nullptr;
    return CharaMaterialSelectScene::createScene(SynthesisScene::kMaterialMax, uId, {}, {});
}

// The evolution screen: a base of the player's own (0 for none) and, optionally, the derivation
// ("derive" or 1) in place of the evolution.
engine::Scene* evolution(const SceneArgs& args) {
    int uId = 0;
    if (!readBase(args, uId)) return nullptr;
    bool derivation = false;
    // The flag may come as text or as a number. The string "derive" and the int 1 both select the
    // derivation, 0 or no argument the evolution, while the string "1" and the int 2 return null.
    if (auto it = args.find("derive"); it != args.end()) {
        const engine::Value& value = it->second;
        if (value.type() == engine::Value::Type::String) {
            if (value.asString() != "derive") return nullptr;
            derivation = true;
        } else if (value.type() == engine::Value::Type::Int || value.type() == engine::Value::Type::Bool) {
            const int flag = value.asInt();
            if (flag != 0 && flag != 1) return nullptr;
            derivation = flag == 1;
        } else {
            return nullptr;
        }
    }
    return EvolutionScene::createScene(uId, derivation);
}

}  // namespace

// The braces after a maker list the argument keys it takes. Screens without arguments use
// SceneBase::maker or a lambda that ignores them. The popup is registered through a call of its
// own since its maker yields a Node, not a Scene.
void installCharacterScreens() {
    SceneFactory::setMaker("chara-list", charaList, {"mode", "limit"});
    SceneFactory::setMaker("chara-detail", charaDetail, {"u_id"});
    SceneFactory::setMaker("chara-detail-result", charaDetailResult, {"character_id"});
    SceneFactory::setMaker("chara-sell", SceneBase::maker<CharaSellListScene>());
    // The picker the screens below the box open with a decide function (an invasion slot).
    CharacterPickRoute::setMaker([](const CharacterPickRoute::Request& request, CharacterPickRoute::Decide decide) {
        // Translates the route's neutral request into the list's own type, so callers need not
        // know CharacterListScene.
        CharacterListScene::InitData data;
        // The groups are flattened to one call per character: a type with the ids 10 and 11 gives
        // two addBlockUid calls with that same label type.
        for (const auto& [type, uIds] : request.blockUid) {
            for (int uId : uIds) data.addBlockUid(uId, static_cast<CharaList::IconLabelType>(type));
        }
        data.invasionUid = request.invasionUid;
        return CharacterListScene::createScene(static_cast<CharacterListScene::ShowMode>(request.mode), request.limit,
                                               std::move(decide), data);
    });
    SceneFactory::setMaker("party", party, {"kind", "return"});
    SceneFactory::setMaker("guest-setting", SceneBase::maker<GuestSettingScene>());
    SceneFactory::setPopupMaker("party-detail", partyDetail, {"party_id"});
    SceneFactory::setMaker(CharacterScreenNames::kSynthesis, synthesis, {"u_id"});
    SceneFactory::setMaker(CharacterScreenNames::kSynthesisElement, synthesisElement, {"u_id"});
    SceneFactory::setMaker("synthesis-material", synthesisMaterial, {"u_id"});
    // The evolution: the selection (the evolution screen while one runs), the screen of a base,
    // and the running evolution's quests, which the departure, the battle and the result return to.
    SceneFactory::setMaker(CharacterScreenNames::kEvolutionSelect,
                           [](const SceneArgs&) { return EvolutionSelectScene::createScene(); });
    SceneFactory::setMaker(CharacterScreenNames::kEvolution, evolution, {"u_id", "derive"});
    SceneFactory::setMaker(CharacterScreenNames::kEvolutionQuest,
                           [](const SceneArgs&) { return EvolutionQuestScene::createScene(); });
}
