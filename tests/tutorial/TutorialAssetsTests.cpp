/*
 * Checks the tutorial data of the package against what the code asks of it: scripts, reward names,
 * popup layouts, the finger movie and images. The fixture first switches to the package's scripts;
 * checkScript then reads one through TutorialScriptText, parses it and goes through its commands.
 * The tests differ in how they find their paths: the main chain by counting up, the screen
 * tutorials by bit values, the rest mostly by constants of the tutorial classes. No script is
 * attached to a screen here, so each is judged by its text and not by playing it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <tinyxml2.h>

#include "TutorialTestSupport.h"
#include "core/PHPDefine.h"
#include "engine/FileSystem.h"
#include "engine/PropertyList.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialBattleSkipPopup.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialMessageBalloon.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialRewardPopup.h"
#include "tutorial/TutorialScriptText.h"
#include "tutorial/TutorialService.h"
#include "tutorial/TutorialSkipPopup.h"

namespace {

using tutorialtest::TutorialTest;

// The service passes over an element it does not know, so a misspelt command would show only as a
// missing step. This set turns it into a failure, and a new command has to be added here too.
const std::set<std::string> kCommands = {"mask", "msg",    "chara",  "wait",  "touch", "finish", "popup",
                                         "pause", "resume", "finger", "arrow", "skip",  "goto"};

// The package's scripts, layouts, movie and names as the service and its popups read them.
class TutorialAssetsTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        usePackageScripts();
    }
    // Reads and checks one script; false when it is missing.
    bool checkScript(const std::string& path) {
        SCOPED_TRACE(path);
        std::string error;
        const std::string xml = TutorialScriptText::read(path, &error);
        // Only a script that reads as empty gives false. The expectations below record their
        // failures and the function still returns true, so a faulty script does not end the main
        // chain's loop early.
        if (xml.empty()) return false;
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        EXPECT_EQ(document.Parse(xml.data(), xml.size()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
        const tinyxml2::XMLElement* root = document.RootElement();
        if (!root) return true;
        int finishes = 0;
        for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const std::string name = e->Name();
            EXPECT_TRUE(kCommands.count(name)) << name;
            // The comparison adds 1 for a match and 0 otherwise; only direct children of the root
            // are counted.
            finishes += name == "finish";
            if (name == "msg") {
                const tinyxml2::XMLElement* text = e->FirstChildElement("text");
                EXPECT_TRUE(text && text->GetText() && !TutorialScriptText::clean(text->GetText()).empty());
            }
            if (name == "popup") {
                for (const tinyxml2::XMLElement* entry = e->FirstChildElement("img"); entry;
                     entry = entry->NextSiblingElement("img")) {
                    EXPECT_TRUE(engine::FileSystem::shared().fileExists(entry->Attribute("src"))) << entry->Attribute("src");
                }
            }
        }
        EXPECT_EQ(finishes, 1) << "every script ends its tutorial";
        return true;
    }
};

TEST_F(TutorialAssetsTest, TheMainChainHasNoGapsAndEveryScriptReads) {
    // The loop leaves last at the highest number reached without a gap. With scripts 1 to 24 and a
    // stray 26 it stops at 24, as 25 is missing, and the check of last + 2 then finds 26 and
    // fails.
    int last = 0;
    while (checkScript(TutorialService::kMainFolder + std::to_string(last + 1) + ".xml")) ++last;
    // The chain the skip-to functions name, through the home screen after the summoning.
    EXPECT_GE(last, 24);
    EXPECT_FALSE(engine::FileSystem::shared().fileExists(TutorialService::kMainFolder + std::to_string(last + 2) + ".xml"));
}

TEST_F(TutorialAssetsTest, EveryScreenTutorialHasItsScript) {
    // Each script is named after its bit, so doubling visits 1, 2, 4, 8 and so on, up to and
    // including the ring exchange's value.
    for (int bit = 1; bit <= PHPDefine::kSub1TutorialRingExchange; bit <<= 1) {
        EXPECT_TRUE(checkScript(TutorialService::kSub1Folder + std::to_string(bit) + ".xml")) << bit;
    }
    for (int bit : {PHPDefine::kSub2TutorialStageSelect1, PHPDefine::kSub2TutorialStageSelect2,
                    PHPDefine::kSub2TutorialAreaSelect}) {
        EXPECT_TRUE(checkScript(TutorialService::kSub2Folder + std::to_string(bit) + ".xml")) << bit;
    }
}

TEST_F(TutorialAssetsTest, EveryNamedRewardHasAName) {
    for (const char* name : {TutorialService::kNameMain, TutorialService::kNameRoom, TutorialService::kNameChara,
                             TutorialService::kNameEquip, TutorialService::kNameLand, TutorialService::kNameStore}) {
        EXPECT_FALSE(TutorialService::readRewardName(name).empty()) << name;
    }
}

TEST_F(TutorialAssetsTest, ThePopupsMovieAndImagesLoadWithTheNamesTheCodeBinds) {
    TutorialPopup* popup = TutorialPopup::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->searchChild("Popup.Panel"), nullptr);
    TutorialRewardPopup* reward = TutorialRewardPopup::create();
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(reward->searchChild("Popup.Name"), nullptr);
    for (CSPopup* question : std::initializer_list<CSPopup*>{TutorialSkipPopup::create(), TutorialBattleSkipPopup::create()}) {
        // ASSERT stops the test here, since the next line uses the pointer; a plain EXPECT would
        // go on.
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->buttons().size(), 2u);
    }
    EXPECT_NE(TutorialFinger::create(), nullptr);
    for (const char* image : {TutorialArrow::kImage, TutorialMessageBalloon::kMascotImage,
                              TutorialMessageBalloon::kPlainImage, TutorialMessageBalloon::kEndMarkImage,
                              TutorialPopup::kHeadingImage, "image/UI/conversation/skip.png"}) {
        EXPECT_TRUE(engine::FileSystem::shared().fileExists(image)) << image;
    }
}

}  // namespace
