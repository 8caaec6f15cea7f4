#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Named arguments of a screen or popup maker ({"view": 4}, {"mode": 3, "limit": 1}).
using SceneArgs = engine::ValueMap;

// One registry of named makers for the screens and popups that code reaches from below the
// library that builds them (the launch road's mini-game, the error popups' title, the frame's
// menu and footer targets). Each library with screens installs its makers at launch; tests install
// doubles. A screen maker answers what the screen's own createScene answers, a new scene holding
// the screen as child tag 1; the caller still decides how to switch to it.
class SceneFactory {
public:
    using Maker = std::function<engine::Scene*(const SceneArgs&)>;
    using PopupMaker = std::function<engine::Node*(const SceneArgs&)>;

    static constexpr const char* kTitle = "title";
    static constexpr const char* kMiniGame = "mini-game";
    // The story map's screens, which the quest state opens from below them: the continent map
    // (ContinentSelectScene) and the first continent's area map (AreaSelectScene).
    static constexpr const char* kContinentSelect = "continent-select";
    static constexpr const char* kAreaSelect = "area-select";
    // The replay of seen conversations, which the area map opens in its recollection mode: the
    // replay menu (RecollectionScene, its way back) and an area's stage list
    // (RecollectionStageSelectScene, argument "area"; without it the quest state's area).
    static constexpr const char* kRecollection = "recollection";
    static constexpr const char* kRecollectionStageSelect = "recollection-stage";
    // The result of a won or skipped quest battle (ResultScene), which the battle and the
    // departure open; it reads the quest from the quest state.
    static constexpr const char* kResult = "result";

    // registration: `argumentNames` name the arguments in the order a command line gives them;
    // an empty maker removes the name
    static void setMaker(const std::string& name, Maker maker, std::vector<std::string> argumentNames = {});
    static void setPopupMaker(const std::string& name, PopupMaker maker, std::vector<std::string> argumentNames = {});
    static bool hasMaker(const std::string& name);
    static bool hasPopupMaker(const std::string& name);
    // Every registered screen name, in name order.
    static std::vector<std::string> names();
    // The declared arguments of a screen or popup; empty for an unknown name.
    static std::vector<std::string> argumentNames(const std::string& name);
    // The command line's form of a screen, "NAME[:ARG[:ARG...]]" with a list inside one ARG joined
    // by ",": the name, and the ARGs under the argument names the maker declared, in order (a
    // whole number reads as an int, anything else as text). False, with the problem in `error`,
    // for a name without a maker or more ARGs than it declares.
    static bool parseCommandLine(const std::string& text, std::string& name, SceneArgs& args, std::string& error);
    // A maker's named argument that must be a whole number when given: `given` says whether it
    // is there; false for a value of any other kind.
    static bool readInt(const SceneArgs& args, const char* name, int& value, bool& given);
    // Forgets every maker (tests).
    static void clear();

    // making: null, with "no maker for NAME" logged once per name, when nothing is installed;
    // without a title maker the title leads to createStartScene
    static engine::Scene* createScene(const std::string& name, const SceneArgs& args = {});
    // The start of the app, a new logo screen. The registry names it without including it: it is
    // defined with the logo screen (LogoScene.cpp), which stands on the screens' base above this.
    static engine::Scene* createStartScene();
    static engine::Node* createPopup(const std::string& name, const SceneArgs& args = {});
};
