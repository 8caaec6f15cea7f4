#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "character/CharaList.h"
#include "character/CharacterScreens.h"
#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UiDataTables.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "lib/JSON.h"
#include "support/ScreenTest.h"
#include "support/SceneQuery.h"
#include "lib/CryptAES.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSSortPopUp.h"
#include "ui/EngineUtils.h"
#include "ui/CharaIconSprite.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UISound.h"
#include "ui/UiFixture.h"

namespace charatest {

constexpr const char* kNewConf = "/item_data/character/new_conf.php";

// A plain screen the pickers are pushed over, as the screens that need a character are.
class BelowScreen : public SceneBase {
public:
    static BelowScreen* create() { return engine::createObject<BelowScreen>(); }
};

// The character box as the player of the fixture account `roster` meets it, against the local
// server: every table loaded as the start road loads them, the screens opened through
// SceneFactory as the home menu and --screen open them, and the screens above the box (home, the
// replay, the equipment screens) recorded by doubles.
class CharacterScreenTest : public support::ScreenTest {
protected:
    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        play("roster");
    }
    // All of SetUp but the account: the harnesses built on this one install their screens after
    // it and play an account of their own, so that each test loads its tables once.
    void setUpScreens() {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        installCharacterScreens();
        makers.install({"home", "recollection", "recollection-chara", "equip-list", "equip-detail"});
        recordSounds();
    }

    // Switches to a scene as a replace does, and waits until its screen of class T shows.
    template <class T>
    T* show(engine::Scene* next) {
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        EXPECT_TRUE(waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return engine::Director::shared().runningScene() == next && screen && screen->getLayout();
        }));
        settle();
        return screen;
    }
    template <class T>
    T* open(const std::string& name, const SceneArgs& args = {}) {
        return show<T>(SceneFactory::createScene(name, args));
    }
    // A plain screen below, with the scene pushed over it as a picker is pushed.
    template <class T>
    T* pushOverBelow(engine::Scene* picker) {
        engine::Handle<engine::Scene> held(picker);
        below = nullptr;
        engine::Scene* base = SceneBase::inPlainScene(BelowScreen::create());
        engine::Handle<engine::Scene> heldBase(base);
        EXPECT_TRUE(waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(base, kTransitionAnimationLoading);
        EXPECT_TRUE(stepUntil([&] { return (below = running<BelowScreen>()) != nullptr; }));
        EXPECT_TRUE(waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::pushSwitchScene(picker, kTransitionAnimationLoading);
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return screen && screen->getLayout();
        }));
        settle();
        return screen;
    }
    bool backBelow() {
        return stepUntil([this] { return runningScreen() == below && SwitchScene::_sceneInstance == nullptr; });
    }

    // the grids (the character and equipment lists)
    // Scrolls the list until the row of the u_id is drawn; its icon, or null.
    template <class List>
    auto* iconOf(List* list, int uId) {
        using Icon = std::remove_pointer_t<decltype(list->iconOf(uId))>;
        if (!list) return static_cast<Icon*>(nullptr);
        const size_t rows = list->numberOfCellsInTableView(list);
        for (size_t i = 0; i < rows; ++i) {
            if (Icon* icon = list->iconOf(uId)) return icon;
            const float low = list->minContainerOffset().y;
            if (low < 0) list->setContentOffset({0, std::clamp(-list->offsetFromIndex(i).y, low, 0.0f)});
            frames.step();
        }
        return list->iconOf(uId);
    }
    template <class List>
    void tapIcon(List* list, int uId) {
        auto* icon = iconOf(list, uId);
        ASSERT_NE(icon, nullptr) << "no icon " << uId;
        touches.tapNode(icon);
        frames.step();
        frames.step();
    }
    // Scrolls the character's row fully into the list's view when it is drawn but cut off at an
    // edge, where a tap would miss it.
    CharaIconSprite* visibleIconOf(CharaList* list, int uId) {
        CharaIconSprite* icon = iconOf(list, uId);
        if (!icon || list->isThemeMode()) return icon;
        const engine::Vec2 origin = list->toWorldSpace({0, 0});
        const engine::Vec2 centre = icon->toWorldSpace({icon->contentSize().width / 2, icon->contentSize().height / 2});
        const float half = icon->contentSize().height * icon->scale() / 2;
        if (centre.y - half >= origin.y && centre.y + half <= origin.y + list->viewSize().height) return icon;
        const std::vector<UserCharacterValueEx>& rows = list->getDisplayList();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].u_id() != uId) continue;
            const float low = list->minContainerOffset().y;
            const float top = -list->offsetFromIndex(i / CharaList::kIconMax).y;
            const float fit = top + list->viewSize().height - CharaList::kCellSize.height;
            list->setContentOffset({0, std::clamp(fit, low, 0.0f)});
            frames.step();
            break;
        }
        return list->iconOf(uId);
    }
    void tapIcon(CharaList* list, int uId) {
        CharaIconSprite* icon = visibleIconOf(list, uId);
        ASSERT_NE(icon, nullptr) << "no icon " << uId;
        touches.tapNode(icon);
        frames.step();
        frames.step();
    }
    template <class List>
    void holdIcon(List* list, int uId) {
        auto* icon = iconOf(list, uId);
        ASSERT_NE(icon, nullptr) << "no icon " << uId;
        const engine::Vec2 at = icon->toWorldSpace({icon->contentSize().width / 2, icon->contentSize().height / 2});
        touches.press(at);
        settle(1.3f);
        touches.release(at);
        frames.step();
    }
    // Holds a button past the long press and lets go.
    void holdButton(CSLoaderEx* layout, const std::string& path) {
        engine::Node* button = layout ? layout->searchChild(path) : nullptr;
        ASSERT_NE(button, nullptr) << path;
        const engine::Vec2 at = button->toWorldSpace({button->contentSize().width / 2, button->contentSize().height / 2});
        touches.press(at);
        settle(1.7f);
        touches.release(at);
        frames.step();
    }
    static std::vector<int> uIdsOf(const std::vector<UserCharacterValueEx>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row.u_id());
        return ids;
    }
    static bool hasChildImage(engine::Node* node, const std::string& image);
    void tap(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        ASSERT_NE(node, nullptr) << path;
        touches.tapNode(node);
        frames.step();
    }
    // Sends the request with a tap on the popup's button while the server answers code 3, and
    // leaves the unexpected-error popup by its title button (the title kept from replacing the
    // screen), so that the request is given up.
    void tapAndGiveUp(CSLoaderEx* popup, const std::string& button, const std::string& path) {
        ASSERT_TRUE(server->script(path, R"([{"code": 3}])"));
        tap(popup, button);
        ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
        makers.install({"title"}, false);
        settle();
        auto* error = dynamic_cast<CSPopup*>(
            support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); }).front());
        ASSERT_NE(error, nullptr);
        tap(error, "button_title");
    }
    // The plain text of a sort popup's save, and a save written as the popup writes it.
    static std::string readSave(const std::string& name) {
        const std::string sealed = EngineUtils::readFromFile(std::string(CSSortPopUp::kSaveFilePath) + name);
        return sealed.empty() ? "" : qfn::decAES128AndBase64(CSSortPopUp::kCryptAESKey(), sealed);
    }
    static void writeSave(const std::string& name, const std::string& text) {
        EngineUtils::writeToFile(qfn::encAES128AndBase64(CSSortPopUp::kCryptAESKey(), text),
                                 std::string(CSSortPopUp::kSaveFilePath) + name);
    }
    std::string shoot(const std::string& name) { return shootIn("character", name); }

    BelowScreen* below = nullptr;
};

// Whether a direct child of the node is a sprite of that image (the texture's path ends with it).
inline bool CharacterScreenTest::hasChildImage(engine::Node* node, const std::string& image) {
    if (!node) return false;
    for (engine::Node* child : node->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->texture()) continue;
        const std::string& path = sprite->texture()->path();
        if (path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0) return true;
    }
    return false;
}

}  // namespace charatest
