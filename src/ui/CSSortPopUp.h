#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/CSPopup.h"

// The base of the list screens' sort popups: one button per sort key, at most one selected, with
// apply, reset and cancel. The applied key can be remembered per list in a small encrypted file
// under the writable path, and is applied again as soon as the popup is created. Subclasses name
// the layout, the keys and the save, and sort their list in callbackAddButton.
class CSSortPopUp : public CSPopup {
public:
    // Folder of the saves under the writable path; the save name follows.
    static constexpr const char* kSaveFilePath = "sort/";
    // The settings role of the 16-character AES-128 key of the saves.
    static constexpr const char* kCryptAESKeyRole = "sort";
    // "" when the settings hold no key of that role and length: the saves then stay unwritten
    // and unread, as if the list had none.
    static std::string kCryptAESKey();
    static constexpr const char* kSelectedSuffix = "_selected";

    using SortEndCallback = std::function<void(engine::Node* sender)>;

    CSSortPopUp() = default;
    ~CSSortPopUp() override;

    virtual const SortEndCallback& getCallbackSortEnd() const { return callbackSortEnd_; }
    virtual void setCallbackSortEnd(SortEndCallback callback) { callbackSortEnd_ = std::move(callback); }
    // `saveName` "" keeps no file. Applies a remembered choice at once; the popup stays closed.
    virtual bool init(const std::string& file, const std::vector<std::string>& keyNames, const std::string& parentPath,
                      const std::string& saveName);
    // Sorts the owner's list by getAppliedChoice().
    virtual void callbackAddButton(engine::Node* sender) = 0;
    virtual void callbackResetButton(engine::Node* sender);

    void open() override;

    // The visible name of the selected key; "" when nothing is selected.
    std::string getNowSelectedButtonViewName() const;

    // button handlers
    void callbackAddButtonEx(engine::Node* sender);
    void callbackSortButton(engine::Node* sender);
    void callbackSortButtonSelected(engine::Node* sender);
    void initSortButton();

    // state
    const std::string& getNowChoice() const { return nowChoice_; }
    const std::string& getAppliedChoice() const { return appliedChoice_; }
    // Makes the key both the chosen and the applied one ("" for none) and redraws the buttons;
    // nothing is saved or applied.
    void setChoice(const std::string& keyName);
    // "sort/" + save name, relative to the writable path; "" without a save.
    const std::string& getSaveFilePath() const { return saveFilePath_; }

private:
    void writeChoice() const;
    std::string readChoice() const;

    std::string nowChoice_;
    std::string appliedChoice_;
    SortEndCallback callbackSortEnd_;
    std::string saveFilePath_;
    std::string buttonParentPath_;
    std::map<std::string, engine::Node*> sortButtons_;      // children of the layout
    std::map<std::string, engine::Node*> selectedButtons_;  // children of the layout
};
