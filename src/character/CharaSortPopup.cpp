/*
 * Restores, changes and saves the choice of sort key, switched-off elements and theme, and passes
 * it to the owner's callback. The base handles the sort buttons and their save; the elements live
 * in excluded_ and the theme in chosenTheme_, with a save of their own. While the popup is built,
 * the restored parts are gathered first and the owner is called at most once, at the end.
 * Afterwards element and theme taps only change the popup, and callbackAddButton passes the whole
 * choice on and writes it.
 */
#include "character/CharaSortPopup.h"

#include "character/ThemePullDown.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "lib/CryptAES.h"
#include "ui/EngineUtils.h"

namespace {

constexpr const char* kRoot = "background";
constexpr engine::Color3 kWhite{255, 255, 255};

// The pieces of a text between separators; an empty text has none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    // Empty pieces are kept: "2:5:" gives "2", "5" and an empty one, so the caller has to cope
    // with them.
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

// These names come without the root: init hands kRoot to the base beside them, and setButtonEnable
// puts it in front itself. The paths in elementButtons are already complete.
const std::vector<std::pair<std::string, CharaList::SortKey>>& CharaSortPopup::sortButtons() {
    static const std::vector<std::pair<std::string, CharaList::SortKey>> kButtons = {
        {"rarity_button", CharaList::kSortRarity},   {"level_button", CharaList::kSortLevel},
        {"element_button", CharaList::kSortElement}, {"kind_button", CharaList::kSortKind},
        {"cost_button", CharaList::kSortCost},       {"hp_button", CharaList::kSortHp},
        {"atk_button", CharaList::kSortAttack},      {"def_button", CharaList::kSortDefense},
        {"act_button", CharaList::kSortSpeed},       {"get_date_button", CharaList::kSortGetDate},
        {"skill_button", CharaList::kSortSkill}};
    return kButtons;
}

const std::vector<std::pair<std::string, PHPDefine::CharacterElement>>& CharaSortPopup::elementButtons() {
    static const std::vector<std::pair<std::string, PHPDefine::CharacterElement>> kButtons = {
        {"background.fire_button", PHPDefine::kCharacterElementFire},
        {"background.water_button", PHPDefine::kCharacterElementWater},
        {"background.thunder_button", PHPDefine::kCharacterElementThunder},
        {"background.earth_button", PHPDefine::kCharacterElementEarth},
        {"background.light_button", PHPDefine::kCharacterElementLight},
        {"background.dark_button", PHPDefine::kCharacterElementDark}};
    return kButtons;
}

CharaSortPopup* CharaSortPopup::create(SortCallback callback, bool themePullDown) {
    return engine::createObject<CharaSortPopup>(std::move(callback), themePullDown);
}

bool CharaSortPopup::init(SortCallback callback, bool themePullDown) {
    sortCallback_ = std::move(callback);
    std::vector<std::string> names;
    // Filled before the base is built, so that getSortKey can turn a restored choice into its key.
    for (const auto& [name, key] : sortButtons()) {
        sortKeys_[name] = key;
        names.push_back(name);
    }
    // The element and theme save is read before the base can apply anything.
    CharaList::Elements savedElements;
    int savedTheme = 0;
    readOtherSave(savedElements, savedTheme);

    // Holds callbackAddButton back while the base restores its key. The elements and theme are not
    // in place yet, and writing at this point would replace their save with an empty choice.
    restoring_ = true;
    const bool built = CSSortPopUp::init(kFile, names, kRoot, kCharaSortSaveFile);
    restoring_ = false;
    if (!built) return false;

    bool themeRestored = false;
    if (themePullDown) {
        auto* button = searchChild<engine::ui::Button>("background.pull_down");
        themePullDown_ = ThemePullDown::create(button, searchChild<engine::Sprite>("background.pull_down.arrow"));
        if (themePullDown_) {
            themePullDown_->_closeCallback = [this](CSPullDown*) { callbackPullDownClose(); };
            if (engine::Node* background = searchChild(kRoot)) background->addChild(themePullDown_, 10);
            setCommonButtonCallbackShort("background.pull_down", [this](engine::Node* sender) { callbackPullDown(sender); });
            // No theme is kept as -1 and a save that can't be read gives 0, so only positive ids
            // are restored.
            if (savedTheme > 0) {
                themePullDown_->setThemeId(savedTheme);
                std::string name;
                // Read back from the pull-down instead of taken from the save, because it also
                // supplies the name for the label.
                chosenTheme_ = themePullDown_->getThemeId(name);
                // A theme gone from the table leaves row 0 and the label as they are.
                if (chosenTheme_ > 0) {
                    setLabelString("background.pull_down.text", name);
                    themeRestored = true;
                }
            }
        }
    } else {
        setVisibleFromNameList({"background.thema", "background.pull_down"}, false, true);
    }

    for (const auto& [path, element] : elementButtons()) {
        // This doesn't depend on the button: an element whose button is missing from the layout
        // still filters when the save names it.
        excluded_[element] = false;
        engine::Node* button = searchChild(path);
        if (!button) continue;
        elementButtons_[button] = element;
        setCommonButtonCallbackShort(path, [this](engine::Node* sender) { callbackElement(sender); });
    }
    for (PHPDefine::CharacterElement element : savedElements) {
        excluded_[element] = true;
        for (const auto& [button, value] : elementButtons_) {
            if (value == element) button->setColor(kSelectedColor);
        }
    }
    // The only call to the owner during creation, made just when something was restored; otherwise
    // the list keeps the order it has. The owner has no pointer to this popup yet when the call
    // arrives.
    if (!getAppliedChoice().empty() || !savedElements.empty() || themeRestored) apply();
    return true;
}

// ---- the saves ----

std::string CharaSortPopup::makeOtherSaveText(const CharaList::Elements& excluded, int themeId) {
    // Each element is followed by a colon, the last one too. No elements and no theme give ",-1".
    std::string text;
    for (PHPDefine::CharacterElement element : excluded) text += std::to_string(element) + ":";
    return text + "," + std::to_string(themeId);
}

void CharaSortPopup::writeOtherSave() const {
    const std::string key = kCryptAESKey();
    // Without a key or a sealed text the file is not touched, so an earlier save stays.
    if (key.empty()) return;
    const std::string sealed = qfn::encAES128AndBase64(key, makeOtherSaveText(getExcludedElements(), chosenTheme_));
    if (!sealed.empty()) EngineUtils::writeToFile(sealed, otherSavePath());
}

void CharaSortPopup::readOtherSave(CharaList::Elements& excluded, int& themeId) const {
    // Set up front, so that each early return leaves no elements and theme 0, which init takes as
    // nothing to restore.
    excluded.clear();
    themeId = 0;
    const std::string key = kCryptAESKey();
    if (key.empty()) return;
    const std::string content = EngineUtils::readFromFile(otherSavePath());
    if (content.empty()) return;
    const std::vector<std::string> parts = split(qfn::decAES128AndBase64(key, content), ',');
    if (parts.empty()) return;
    // For "2:5:,3" parts[0] is "2:5:" and parts[1] is "3". A text without a comma leaves the theme
    // at 0.
    for (const std::string& piece : split(parts[0], ':')) {
        const int element = std::atoi(piece.c_str());
        // Only the six elements, each once and in order, whatever the file says.
        if (element < PHPDefine::kCharacterElementFire || element > PHPDefine::kCharacterElementDark) continue;
        const auto value = static_cast<PHPDefine::CharacterElement>(element);
        if (std::find(excluded.begin(), excluded.end(), value) == excluded.end()) excluded.push_back(value);
    }
    std::sort(excluded.begin(), excluded.end());
    if (parts.size() > 1) themeId = std::atoi(parts[1].c_str());
}

// ---- the choice ----

CharaList::Elements CharaSortPopup::getExcludedElements() const {
    CharaList::Elements elements;
    // The map is ordered by element, so the result ascends in whatever order the buttons were
    // pressed.
    for (const auto& [element, off] : excluded_) {
        if (off) elements.push_back(element);
    }
    return elements;
}

CharaList::SortKey CharaSortPopup::getSortKey() const {
    // With no choice applied the list goes by character id, a key that has no button of its own.
    auto it = sortKeys_.find(getAppliedChoice());
    return it == sortKeys_.end() ? CharaList::kSortCharacterId : it->second;
}

std::string CharaSortPopup::buttonNameOf(CharaList::SortKey key) const {
    for (const auto& [name, value] : sortKeys_) {
        if (value == key) return name;
    }
    return "";
}

void CharaSortPopup::apply() {
    if (sortCallback_) sortCallback_(getExcludedElements(), getSortKey(), chosenTheme_);
}

void CharaSortPopup::callbackAddButton(engine::Node*) {
    // Without an owner's callback nothing is saved either.
    if (restoring_ || !sortCallback_) return;
    apply();
    writeOtherSave();
}

void CharaSortPopup::callbackResetButton(engine::Node* sender) {
    CSSortPopUp::callbackResetButton(sender);
    // From here on only the popup's own state changes: these steps neither call the owner nor
    // write the element and theme save.
    for (auto& [element, off] : excluded_) off = false;
    for (const auto& [button, element] : elementButtons_) button->setColor(kWhite);
    if (chosenTheme_ != -1) {
        setLabelString("background.pull_down.text", kUnselectedName);
        chosenTheme_ = -1;
        if (themePullDown_) themePullDown_->setSelectIndex(0);
    }
}

void CharaSortPopup::callbackElement(engine::Node* sender) {
    auto it = elementButtons_.find(sender);
    if (it == elementButtons_.end()) return;
    // True means switched off. The list learns of the change at the next apply, not here.
    bool& off = excluded_[it->second];
    off = !off;
    sender->setColor(off ? kSelectedColor : kWhite);
}

void CharaSortPopup::callbackPullDown(engine::Node*) {
    if (!themePullDown_) return;
    // The button is hidden while the pull-down is open; callbackPullDownClose, wired up in init,
    // shows it again.
    themePullDown_->open();
    if (engine::Node* button = searchChild("background.pull_down")) button->setVisible(false);
}

void CharaSortPopup::callbackPullDownClose() {
    if (engine::Node* button = searchChild("background.pull_down")) button->setVisible(true);
    if (!themePullDown_) return;
    std::string name;
    // The selected row is read on closing, and reaches the owner with the next apply.
    chosenTheme_ = themePullDown_->getThemeId(name);
    setLabelString("background.pull_down.text", name);
}

void CharaSortPopup::setSortKey(CharaList::SortKey key) {
    // A key without a button gives an empty name, which getSortKey takes for kSortCharacterId.
    setChoice(buttonNameOf(key));
    apply();
    writeOtherSave();
}

void CharaSortPopup::setButtonEnable(CharaList::SortKey key, bool enabled) {
    const std::string name = buttonNameOf(key);
    if (name.empty()) return;
    // A sort button is two nodes, the plain one and the one with kSelectedSuffix, so both get the
    // same state whichever is showing.
    CSLoaderEx::setButtonEnable(std::string(kRoot) + "." + name, enabled);
    CSLoaderEx::setButtonEnable(std::string(kRoot) + "." + name + kSelectedSuffix, enabled);
    if (getSortKey() == key) {
        setChoice("");
        apply();
        writeOtherSave();
    }
}
