#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "character/CharaList.h"
#include "ui/CSSortPopUp.h"

class ThemePullDown;

// The popup that orders and filters a character list: one of eleven keys, any of the six
// elements switched off, and (where the owner allows it) a theme whose section the list jumps
// to. The key is the base's save; the elements and the theme are a second save of its own, read
// before anything is applied, so that a re-created popup brings back all three.
class CharaSortPopup : public CSSortPopUp {
public:
    using SortCallback = std::function<void(const CharaList::Elements&, CharaList::SortKey, int themeId)>;

    static constexpr const char* kFile = "csb/sort/PopUpCharaSort.csb";
    static constexpr const char* kCharaSortSaveFile = "A196FD68-7C93-4C3B-ADD4-830AB3ED52FB";
    static constexpr const char* kOtherSortSaveFile = "D5E65201-C0CF-4D09-BC24-23AAA121D095";
    static constexpr engine::Color3 kSelectedColor{125, 125, 125};
    static constexpr const char* kUnselectedName = "－－－";

    static CharaSortPopup* create(SortCallback callback, bool themePullDown);
    bool init(SortCallback callback, bool themePullDown);
    using CSSortPopUp::init;
    CharaSortPopup() = default;

    // The base's apply: the owner's callback, then the element and theme save.
    void callbackAddButton(engine::Node* sender) override;
    void callbackResetButton(engine::Node* sender) override;
    void callbackElement(engine::Node* sender);
    void callbackPullDown(engine::Node* sender);
    void callbackPullDownClose();

    CharaList::SortKey getSortKey() const;
    void setSortKey(CharaList::SortKey key);
    void setButtonEnable(CharaList::SortKey key, bool enabled);

    // state
    CharaList::Elements getExcludedElements() const;
    int getChosenTheme() const { return chosenTheme_; }
    ThemePullDown* getThemePullDown() const { return themePullDown_; }
    // The plain text of the element and theme save: "2:5:,3".
    static std::string makeOtherSaveText(const CharaList::Elements& excluded, int themeId);
    static std::string otherSavePath() { return std::string(kSaveFilePath) + kOtherSortSaveFile; }

private:
    static const std::vector<std::pair<std::string, CharaList::SortKey>>& sortButtons();
    static const std::vector<std::pair<std::string, PHPDefine::CharacterElement>>& elementButtons();
    // Calls the owner's callback with the choice as it stands.
    void apply();
    void writeOtherSave() const;
    void readOtherSave(CharaList::Elements& excluded, int& themeId) const;
    std::string buttonNameOf(CharaList::SortKey key) const;

    ThemePullDown* themePullDown_ = nullptr;  // child
    int chosenTheme_ = -1;
    std::map<engine::Node*, PHPDefine::CharacterElement> elementButtons_;  // children
    std::map<PHPDefine::CharacterElement, bool> excluded_;
    SortCallback sortCallback_;
    std::map<std::string, CharaList::SortKey> sortKeys_;
    // The base applies a saved key while it is built; this class applies once, after restoring.
    bool restoring_ = false;
};
