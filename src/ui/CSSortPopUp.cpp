/*
 * Lets the player pick one sort key and keeps two states of it: nowChoice_ is what the buttons
 * show, appliedChoice_ is what was last confirmed. Each key has a plain button and a selected
 * twin, and initSortButton shows one of the two after every change. The add button confirms, saves
 * and reports the choice; reset and open() go back to the confirmed one. init reads a saved choice
 * and applies it at once.
 */
#include "ui/CSSortPopUp.h"

#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "lib/CryptAES.h"
#include "ui/EngineUtils.h"

std::string CSSortPopUp::kCryptAESKey() { return engine::Settings::shared().aesKey(kCryptAESKeyRole); }

CSSortPopUp::~CSSortPopUp() = default;

bool CSSortPopUp::init(const std::string& file, const std::vector<std::string>& keyNames,
                       const std::string& parentPath, const std::string& saveName) {
    if (!CSPopup::init(file, "background", {"add_button", "reset_button", "cancel_button"})) return false;
    setCommonButtonCallbackShort("add_button", [this](engine::Node* sender) { callbackAddButtonEx(sender); });
    setCommonButtonCallbackShort("reset_button", [this](engine::Node* sender) { callbackResetButton(sender); });
    setCloseButtonCallback("cancel_button");

    for (const std::string& key : keyNames) {
        // For the parent "list" and the key "level" the plain button is "list.level", and the twin
        // adds kSelectedSuffix. Either may be absent from the layout and is then left out of its
        // map.
        const std::string path = parentPath + "." + key;
        if (engine::Node* button = searchChild(path)) {
            setCommonButtonCallbackShort(path, [this](engine::Node* sender) { callbackSortButton(sender); });
            sortButtons_[key] = button;
        }
        const std::string selectedPath = path + kSelectedSuffix;
        if (engine::Node* twin = searchChild(selectedPath)) {
            setCommonButtonCallbackShort(selectedPath,
                                         [this](engine::Node* sender) { callbackSortButtonSelected(sender); });
            selectedButtons_[key] = twin;
        }
    }
    buttonParentPath_ = parentPath;
    nowChoice_.clear();

    // Without a save name saveFilePath_ stays empty, and callbackAddButtonEx then writes nothing.
    if (!saveName.empty()) {
        saveFilePath_ = kSaveFilePath + saveName;
        nowChoice_ = readChoice();
    }
    appliedChoice_ = nowChoice_;
    initSortButton();

    if (!appliedChoice_.empty()) {
        engine::Node* sender = searchChild("add_button");
        // Calls callbackAddButton rather than callbackAddButtonEx, which would write the file
        // again and close the popup.
        callbackAddButton(sender);
        // A copy: the owner may replace the callback from inside it.
        SortEndCallback sortEnd = getCallbackSortEnd();
        if (sortEnd) sortEnd(sender);
    }
    return true;
}

std::string CSSortPopUp::readChoice() const {
    const std::string key = kCryptAESKey();
    if (key.empty()) return "";
    const std::string content = EngineUtils::readFromFile(saveFilePath_);
    // A file that does not decrypt (tampered, or another key's) reads as no choice.
    return content.empty() ? "" : qfn::decAES128AndBase64(key, content);
}

void CSSortPopUp::writeChoice() const {
    const std::string key = kCryptAESKey();
    if (key.empty()) return;
    const std::string sealed = qfn::encAES128AndBase64(key, appliedChoice_);
    if (!sealed.empty()) EngineUtils::writeToFile(sealed, saveFilePath_);
}

void CSSortPopUp::open() {
    // Drops a pick that was never confirmed before the last close.
    nowChoice_ = appliedChoice_;
    initSortButton();
    CSPopup::open();
}

std::string CSSortPopUp::getNowSelectedButtonViewName() const {
    // A stored choice of an older list may name no key of this one: it shows as no choice.
    if (nowChoice_.empty() || !selectedButtons_.count(nowChoice_)) return "";
    auto* label = searchChild<engine::ui::Text>(buttonParentPath_ + "." + nowChoice_ + kSelectedSuffix + ".text");
    return label ? label->string() : "";
}

void CSSortPopUp::callbackSortButton(engine::Node* sender) {
    if (!sender) return;
    // The node's name serves as the key, so it must match the entry in keyNames.
    nowChoice_ = sender->name();
    initSortButton();
}

void CSSortPopUp::callbackSortButtonSelected(engine::Node*) {
    // Tapping the selected twin takes the choice back, leaving none.
    nowChoice_.clear();
    initSortButton();
}

// Counts as confirmed at once, but neither saves the choice nor calls the sort callbacks.
void CSSortPopUp::setChoice(const std::string& keyName) {
    nowChoice_ = keyName;
    appliedChoice_ = keyName;
    initSortButton();
}

void CSSortPopUp::initSortButton() {
    for (const auto& [key, button] : sortButtons_) button->setVisible(key != nowChoice_);
    for (const auto& [key, twin] : selectedButtons_) twin->setVisible(key == nowChoice_);
}

void CSSortPopUp::callbackAddButtonEx(engine::Node* sender) {
    // Confirmed and saved before the callbacks run, so they already find the new choice in place.
    appliedChoice_ = nowChoice_;
    if (!saveFilePath_.empty()) writeChoice();
    callbackAddButton(sender);
    SortEndCallback sortEnd = getCallbackSortEnd();
    if (sortEnd) sortEnd(sender);
    close();
}

void CSSortPopUp::callbackResetButton(engine::Node*) {
    // Returns to the confirmed choice, not to none: with "level" applied and "name" picked,
    // "level" shows again.
    nowChoice_ = appliedChoice_;
    initSortButton();
}
