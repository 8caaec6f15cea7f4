#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "ui/CSLoaderExButtonListener.h"
#include "ui/CSLoaderExListener.h"
#include "ui/LabelFormat.h"

namespace engine {
class Sprite;
namespace ui {
class EditBox;
}
}  // namespace engine

class ScrollBar;
class TouchUtils;

// A node built from one layout file, whose only child is the loaded root (tag kRootTag). Its
// children are reached by dotted name paths from the root ("Frame.Score.Num": a direct child
// at each step; a path is never a search, "//" means nothing here), and a small set of
// operations acts on the child a path names. A path that finds nothing, or a node
// of another kind than the operation needs, is a fault of the code or of the layout: it is
// reported to engine::PathMisses with the file and the path (logged once, a failure in tests)
// and the operation does nothing. Only optionalChild asks quietly, for the nodes that some
// layouts of a family have and others lack.
class CSLoaderEx : public engine::Node {
public:
    static constexpr int kRootTag = 1;
    // Counter words appended to numbers.
    enum NumberUnit { Item = 0, Book = 1, Figure = 2, Sheet = 3 };
    // The most a formatted label keeps, in bytes.
    static constexpr size_t kFormattedTextMax = 254;
    using Callback = CSLoaderExButtonListener::Callback;

    // creation: null when the file does not load (a given listener then goes too)
    static CSLoaderEx* create(const std::string& file, std::unique_ptr<CSLoaderExListener> listener);
    static CSLoaderEx* createNode(const std::string& file);
    static CSLoaderEx* createNode(const std::string& file, std::unique_ptr<CSLoaderExListener> listener);
    // Null makes the default listener.
    bool init(const std::string& file, std::unique_ptr<CSLoaderExListener> listener);
    CSLoaderEx();
    ~CSLoaderEx() override;

    // tree
    engine::Node* root() const { return childByTag(kRootTag); }
    CSLoaderExListener* listener() const { return listener_.get(); }
    const std::string& file() const { return file_; }
    engine::Node* searchChild(const std::string& path) const;
    template <class T>
    T* searchChild(const std::string& path) const {
        engine::Node* node = searchChild(path);
        T* typed = dynamic_cast<T*>(node);
        if (node && !typed) reportKind(path, node, typeid(T));
        return typed;
    }
    // The same lookup, silent when the path names nothing.
    engine::Node* optionalChild(const std::string& path) const;
    template <class T>
    T* optionalChild(const std::string& path) const { return dynamic_cast<T*>(optionalChild(path)); }

    // visibility and buttons
    void setVisibleFromNameList(const std::vector<std::string>& paths, bool visible, bool alsoButtons);
    void setButtonEnable(const std::string& path, bool enabled);
    void setButtonCallback(const std::string& path, Callback callback, CSLoaderExButtonListener::TouchResult result,
                           int soundType, int cueId, bool swallow);
    // The common tap sound with the short or the long touch.
    void setCommonButtonCallbackShort(const std::string& path, Callback callback, bool swallow = true);
    void setCommonButtonCallbackLong(const std::string& path, Callback callback, bool swallow = true);
    void setCommonButtonCallbackShortFromNameList(const std::vector<std::pair<std::string, Callback>>& buttons,
                                                  bool swallow = true);
    void rightButtonFrameIn(const std::string& path);
    void rightButtonFrameOut(const std::string& path);

    // texts ("#n" in a text is a line break)
    void setLabelString(const std::string& path, const std::string& text);
    void setLabelString(const std::string& path, const std::string& text, NumberUnit unit);
    void setLabelString(const std::string& path, int64_t number, NumberUnit unit);
    void setLabelStringFromInt(const std::string& path, int number);
    // The text the widget had in the layout file is the format, every time; a format that does
    // not fit the values leaves the widget as it is.
    template <class... Args>
    void setLabelStringF(const char* path, const Args&... args) {
        setLabelStringFormatted(path ? path : "", {LabelFormat::arg(args)...});
    }
    bool setLabelStringFormatted(const std::string& path, const std::vector<LabelFormat::Arg>& args);
    void setLabelColor(const std::string& path, const engine::Color4& color);
    void setTextBMFontString(const std::string& path, const std::string& text);
    void setTextBMFontString(const std::string& path, int number);
    void routineTextChange(const std::string& path, const std::string& first, const std::string& second);
    static std::string unitWord(NumberUnit unit);

    // other widgets
    void setProgressBarPercent(const std::string& path, float percent);
    void setProgressBarPercent(const std::string& path, float value, float maximum);
    void setCheckBoxSelected(const std::string& path, bool selected);
    bool isCheckBoxSelected(const std::string& path) const;
    void setScrollViewTouchEnabled(const std::string& path, bool enabled);
    void scrollToPosition(const std::string& path, float duration, const engine::Vec2& point,
                          const engine::Vec2& ratio, float rate);
    engine::ui::EditBox* replaceNodeToEditBox(const std::string& path, const std::string& backgroundImage);
    // A vertical bar with the default thumb for the table or scroll view at the path, added to
    // that view's parent; null when the path names neither.
    ScrollBar* createScrollBar(std::string path, bool outside, float margin);

    // images
    void replaceSprite(const std::string& path, engine::Sprite* sprite);
    void replaceSprite(const std::string& path, const std::string& image);
    void replaceImage(const std::string& path, engine::Sprite* sprite);
    void replaceImage(const std::string& path, const std::string& image);

    // geometry and touch
    void addChildCenter(const std::string& path, engine::Node* node);
    // Whether a world point lies in the node's unscaled box.
    bool containsPoint(const std::string& path, const engine::Vec2& point) const;
    std::shared_ptr<TouchUtils> setTouchEventNode(const std::string& path, bool swallow);

private:
    void reportKind(const std::string& path, const engine::Node* node, const std::type_info& wanted) const;

    // Goes before the layout it finished: the nodes are let go only in Node's destructor.
    std::unique_ptr<CSLoaderExListener> listener_;
    std::string file_;
};
