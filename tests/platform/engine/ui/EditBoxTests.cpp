/*
 * Checks the widgets that take typed text, and the web view. Typing is simulated through
 * TextEntry, whose static calls act on whichever field has the focus, gained by a tap or by a call
 * in code. Edit boxes report to a recorder that keeps the callbacks in one list, so a test can
 * compare their order as well as their content. The web view test needs frames to be stepped,
 * since a page finishes loading on the frame after it was asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/WebView.h"
#include "WidgetTestSupport.h"

using engine::ui::EditBox;
using engine::ui::EditBoxInputMode;
using engine::ui::EditBoxReturnType;
using engine::ui::TextEntry;

namespace {

// Writes every callback into one list as text. Because they share the list, a test sees their
// order across kinds, and a change carries the text as it stood at that moment.
class Recorder : public engine::ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

class EditBoxTest : public widgets_test::WidgetTest {
protected:
    void TearDown() override {
        // The keyboard focus is shared state reached through static calls. It is given up before
        // the widgets are torn down, so that no field of this test keeps it.
        TextEntry::dismiss();
        WidgetTest::TearDown();
    }

    // Every box gets the same place and the same recorder. A test with two boxes therefore sees
    // their callbacks mixed in one list.
    EditBox* box(EditBoxInputMode mode) {
        EditBox* b = EditBox::create({200, 40}, engine::NineSliceSprite::create());
        b->setPosition({200, 100});
        b->setInputMode(mode);
        b->setReturnType(EditBoxReturnType::Done);
        b->setDelegate(&recorder);
        scene->addChild(b);
        return b;
    }
    Recorder recorder;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndTypingReachesTheDelegate) {
    EditBox* b = box(EditBoxInputMode::SingleLine);
    // The numeric values of these enumerators are pinned, so reordering either enum fails here.
    EXPECT_EQ(static_cast<int>(EditBoxInputMode::SingleLine), 6);
    EXPECT_EQ(static_cast<int>(EditBoxReturnType::Done), 1);
    TextEntry::type("ignored");  // nothing focused yet
    touches.tap(200, 100);
    EXPECT_TRUE(b->isEditing());
    TextEntry::type("ab");
    TextEntry::type("c");
    TextEntry::backspace();
    // Return ends the editing, and the delegate hears "end" before "return". The backspace before
    // it counts as a change too, so "changed:ab" is expected twice.
    TextEntry::pressReturn();
    EXPECT_EQ(b->text(), "ab");
    EXPECT_FALSE(b->isEditing());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "changed:ab", "changed:abc", "changed:ab", "end",
                                                        "return"}));
}

TEST_F(EditBoxTest, InputModesFilterWhatIsTyped) {
    EditBox* numeric = box(EditBoxInputMode::Numeric);
    numeric->beginEditing();
    // The numeric mode drops the letter and the minus sign and keeps the digits in order, so
    // "1a2-3" leaves "123".
    TextEntry::type("1a2-3");
    EXPECT_EQ(numeric->text(), "123");
    EditBox* line = box(EditBoxInputMode::SingleLine);
    line->setMaxLength(4);
    line->beginEditing();  // takes the focus from the numeric box
    EXPECT_FALSE(numeric->isEditing());
    // The limit counts characters, not bytes: four of the five before the line feed are kept,
    // which is twelve bytes. The line feed must still end the editing although the box is already
    // full.
    TextEntry::type("日本語です\nmore");
    EXPECT_EQ(line->text(), "日本語で");
    EXPECT_FALSE(line->isEditing());  // the line feed was the return key
}

TEST_F(EditBoxTest, TextSetInCodeIsSilentAndHidesThePlaceholder) {
    EditBox* b = box(EditBoxInputMode::Any);
    b->setPlaceholder("名前");
    b->setPlaceholderFont("", 10);
    // The text font is set after the placeholder's and must not overwrite it, so the placeholder's
    // size is still 10 at the end.
    b->setFont("", 12);
    b->setFontColor({0, 0, 0, 255});
    EXPECT_TRUE(b->placeholderLabel()->isVisible());
    b->setText("abc");
    EXPECT_EQ(b->text(), "abc");
    EXPECT_FALSE(b->placeholderLabel()->isVisible());
    // Only typing is reported. A delegate that calls setText from its own callback relies on this,
    // or it would be called again for its own change.
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FLOAT_EQ(b->placeholderFontSize(), 10);
    EXPECT_EQ(b->contentSize(), engine::Size(200, 40));
}

TEST_F(EditBoxTest, TextInputKeepsToItsMaximumLength) {
    auto* input = engine::ui::TextInput::create("入力", "", 12);
    input->setPosition({100, 100});
    // The limit has a switch and a value, and both are set here. Of the six characters typed, the
    // first three stay.
    input->setMaxLengthEnabled(true);
    input->setMaxLength(3);
    scene->addChild(input);
    input->attach();
    TextEntry::type("abcdef");
    EXPECT_EQ(input->string(), "abc");
    TextEntry::dismiss();
    EXPECT_FALSE(input->isAttached());
}

TEST_F(EditBoxTest, WebViewKeepsHistoryAndAsksBeforeLoading) {
    auto* web = engine::ui::WebView::create();
    web->setContentSize({300, 200});
    scene->addChild(web);
    std::vector<std::string> finished;
    // Returning false refuses the load. The refused "close:" link must change neither the address
    // nor the history, and must not be reported as finished.
    web->setShouldStartLoadingCallback([](engine::ui::WebView*, const std::string& url) {
        return url.find("close:") == std::string::npos;
    });
    web->setDidFinishLoadingCallback([&](engine::ui::WebView*, const std::string& url) { finished.push_back(url); });
    web->loadURL("http://a/");
    EXPECT_TRUE(finished.empty());  // finishes at the next frame
    frames.step();
    web->followLink("http://b/");
    frames.step();
    web->followLink("close:");
    frames.step();
    EXPECT_EQ(web->url(), "http://b/");
    EXPECT_EQ(web->urlLabel()->text(), "http://b/");
    EXPECT_TRUE(web->canGoBack());
    // Going back is a load of its own and finishes on the next frame, so the first address appears
    // a second time in the finished list.
    web->goBack();
    frames.step();
    EXPECT_EQ(web->url(), "http://a/");
    EXPECT_FALSE(web->canGoBack());
    EXPECT_EQ(finished, (std::vector<std::string>{"http://a/", "http://b/", "http://a/"}));
}

}  // namespace
