/*
 * Builds a node tree from a layout file and then changes the widgets inside it by dotted path.
 * Loading comes first: the listener finishes nodes as the loader hands them over, and only a
 * successful load stores the listener and adds the root that later lookups start from. The
 * operations find their widget through searchChild, which reports a miss and gives null, so they
 * return early and change nothing. Button callbacks and formatted texts also depend on the
 * listener, which holds the touch state of the buttons and the texts as loaded. Work that lasts
 * beyond a call, such as alternating texts or a timed scroll, runs as an action on the node
 * concerned.
 */
#include "ui/CSLoaderEx.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include "engine/Eased.h"
#include "engine/Fade.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Move.h"
#include "engine/PathMisses.h"
#include "engine/NineSliceSprite.h"
#include "engine/NodePath.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Wait.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "lib/StrUtils.h"
#include "ui/CSLoaderExListener.h"
#include "ui/EngineUtils.h"
#include "ui/ScrollBar.h"
#include "ui/SystemUtils.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

// "engine::ui::Button" rather than the mangled name, for the miss reports.
std::string kindName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free, not delete.
    // On failure it gives null, which free accepts, and the raw type name is used. The string
    // copies the characters before the buffer goes.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

// Seconds. One text takes 0.5 in, 2.0 held and 0.5 out, so the other one follows after 3 seconds.
constexpr float kRoutineFade = 0.5f;
constexpr float kRoutineHold = 2.0f;

// The two texts take turns for as long as the widget lives.
void routine(engine::ui::Text* text, const std::string& first, const std::string& second) {
    // Each round starts fully transparent, since the series opens with a fade in.
    text->setOpacity(0);
    text->setString(SystemUtils::replaceLineFeed(first));
    // The last step calls routine again with the texts swapped, which starts the next round. The
    // strings are captured by value because the caller's references are long gone by then. The raw
    // text pointer relies on the series running on that same text.
    text->runAction(engine::Series::create({engine::Fade::in(kRoutineFade), engine::Wait::create(kRoutineHold),
                                            engine::Fade::out(kRoutineFade),
                                            engine::Invoke::create([text, first, second] { routine(text, second, first); })}));
}

}  // namespace

// Returns an autoreleased node, so a caller that wants to keep it must add it to a parent or
// retain it. A failed init deletes the half-built node here, before autorelease has been called on
// it.
CSLoaderEx* CSLoaderEx::create(const std::string& file, std::unique_ptr<CSLoaderExListener> listener) {
    auto* node = new (std::nothrow) CSLoaderEx();
    if (node && node->init(file, std::move(listener))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CSLoaderEx* CSLoaderEx::createNode(const std::string& file) { return create(file, nullptr); }

CSLoaderEx* CSLoaderEx::createNode(const std::string& file, std::unique_ptr<CSLoaderExListener> listener) {
    return create(file, std::move(listener));
}

CSLoaderEx::CSLoaderEx() = default;

CSLoaderEx::~CSLoaderEx() = default;

bool CSLoaderEx::init(const std::string& file, std::unique_ptr<CSLoaderExListener> listener) {
    // Until the load succeeds only this local owns the listener, so each early return destroys it
    // and listener_ stays null.
    std::unique_ptr<CSLoaderExListener> owned = std::move(listener);
    if (!Node::init()) return false;
    if (!owned) owned = std::make_unique<CSLoaderExListener>();
    // The load callback needs the listener while the unique_ptr is still local. The raw pointer
    // stays valid through the later move into listener_, because a move changes the owner and not
    // the object's address.
    CSLoaderExListener* finisher = owned.get();
    engine::Node* loaded = engine::layout::LayoutLoader::createNode(
        file, [finisher](engine::Node* node) { finisher->callbackNodeLoad(node); });
    if (!loaded) return false;
    file_ = file;
    // The loader has already brought the root to design units.
    loaded->setTag(kRootTag);
    addChild(loaded);
    listener_ = std::move(owned);
    // Takes over the root's size, so that code placing this node by its content size sees the size
    // of the layout.
    setContentSize(loaded->contentSize());
    return true;
}

// The reporting lookup. Use optionalChild where a missing node is a normal case, since a miss here
// counts as a fault.
engine::Node* CSLoaderEx::searchChild(const std::string& path) const {
    engine::Node* node = optionalChild(path);
    if (!node) engine::PathMisses::report(file_, path, "no node");
    return node;
}

// The node must not be null: typeid of a dereferenced null pointer throws. With a real node it
// names the dynamic type, so the report tells what the layout really holds at the path.
void CSLoaderEx::reportKind(const std::string& path, const engine::Node* node, const std::type_info& wanted) const {
    engine::PathMisses::report(file_, path, "a " + kindName(typeid(*node)) + ", not a " + kindName(wanted));
}

engine::Node* CSLoaderEx::optionalChild(const std::string& path) const {
    return engine::NodePath::walk(root(), path);
}

// ---- visibility and buttons ----

void CSLoaderEx::setVisibleFromNameList(const std::vector<std::string>& paths, bool visible, bool alsoButtons) {
    // A path that finds nothing is reported and skipped; the rest of the list is still handled.
    for (const std::string& path : paths) {
        engine::Node* node = searchChild(path);
        if (!node) continue;
        node->setVisible(visible);
        // The list mixes buttons with other nodes; only the buttons take the enabling.
        if (alsoButtons && dynamic_cast<engine::ui::Button*>(node)) setButtonEnable(path, visible);
    }
}

// Both flags are set because CSLoaderExButtonListener::callbackButton drops touches unless the
// button is enabled and bright. The colour only shows the state.
void CSLoaderEx::setButtonEnable(const std::string& path, bool enabled) {
    auto* button = searchChild<engine::ui::Button>(path);
    if (!button) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
    button->setColor(enabled ? engine::Color3::white() : EngineUtils::kGrayScale);
}

void CSLoaderEx::setButtonCallback(const std::string& path, Callback callback,
                                   CSLoaderExButtonListener::TouchResult result, int soundType, int cueId,
                                   bool swallow) {
    // The callback goes to the touch listener made for this button when the layout loaded. A
    // button without one, such as one added to the tree later, is left unchanged and no miss is
    // reported. Each touch result has its own slot, so a short and a long callback can stand side
    // by side, while a second call for the same result replaces the first. The swallow flag
    // belongs to the whole button, so the last call decides it.
    auto* button = searchChild<engine::ui::Button>(path);
    if (!button || !listener_) return;
    CSLoaderExButtonListener* buttonListener = listener_->buttonListener(button);
    if (!buttonListener) return;
    buttonListener->setTouchCallbackFunc(result, std::move(callback), soundType, cueId);
    button->setSwallowTouches(swallow);
}

// Runs on release after a press of under 1500 ms. A press that begins within 500 ms of such a
// release counts as a double touch instead and does not run this callback.
void CSLoaderEx::setCommonButtonCallbackShort(const std::string& path, Callback callback, bool swallow) {
    setButtonCallback(path, std::move(callback), CSLoaderExButtonListener::ShortTouch, UISound::kCommonSheet,
                      UISound::kCommonCue, swallow);
}

// Runs on release, not while the finger is still down, once the press has lasted 1500 ms or more
// and is not the second half of a double touch.
void CSLoaderEx::setCommonButtonCallbackLong(const std::string& path, Callback callback, bool swallow) {
    setButtonCallback(path, std::move(callback), CSLoaderExButtonListener::LongTouch, UISound::kCommonSheet,
                      UISound::kCommonCue, swallow);
}

void CSLoaderEx::setCommonButtonCallbackShortFromNameList(const std::vector<std::pair<std::string, Callback>>& buttons,
                                                          bool swallow) {
    // The list is const, so each callback is copied and the caller can use the list again.
    for (const auto& [path, callback] : buttons) setCommonButtonCallbackShort(path, callback, swallow);
}

// Shows the node and, for a button, sets the enabled flag alone. Brightness and colour stay as
// setButtonEnable last left them.
void CSLoaderEx::rightButtonFrameIn(const std::string& path) {
    engine::Node* node = searchChild(path);
    if (!node) return;
    node->setVisible(true);
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) button->setEnabled(true);
}

// The counterpart of rightButtonFrameIn. Despite the name, nothing slides: the node is hidden at
// once.
void CSLoaderEx::rightButtonFrameOut(const std::string& path) {
    engine::Node* node = searchChild(path);
    if (!node) return;
    node->setVisible(false);
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) button->setEnabled(false);
}

// ---- texts ----

std::string CSLoaderEx::unitWord(NumberUnit unit) {
    // A value outside the enum falls through to the empty word.
    switch (unit) {
        case Item: return "個";
        case Book: return "冊";
        case Figure: return "体";
        case Sheet: return "枚";
    }
    return "";
}

void CSLoaderEx::setLabelString(const std::string& path, const std::string& text) {
    if (auto* label = searchChild<engine::ui::Text>(path)) label->setString(SystemUtils::replaceLineFeed(text));
}

// The lookup runs before the unit is checked, so a wrong path is reported even with a bad unit. A
// unit out of range leaves the old text standing. Example: "12" with Item gives "12個".
void CSLoaderEx::setLabelString(const std::string& path, const std::string& text, NumberUnit unit) {
    auto* label = searchChild<engine::ui::Text>(path);
    if (!label || unit < Item || unit > Sheet) return;
    label->setString(text + unitWord(unit));
}

void CSLoaderEx::setLabelString(const std::string& path, int64_t number, NumberUnit unit) {
    setLabelString(path, qfn::StrUtils::numberFormat(number), unit);
}

void CSLoaderEx::setLabelStringFromInt(const std::string& path, int number) {
    if (auto* label = searchChild<engine::ui::Text>(path)) label->setString(qfn::StrUtils::numberFormat(number));
}

bool CSLoaderEx::setLabelStringFormatted(const std::string& path, const std::vector<LabelFormat::Arg>& args) {
    auto* label = searchChild<engine::ui::Text>(path);
    if (!label) return false;
    // The file's text, not the last text written: a formatted result is never a format again.
    std::string format;
    // The widget's current text serves as the format only when the listener has no record of it,
    // as for a text that did not come through the load.
    if (!listener_ || !listener_->loadedText(label, format)) format = label->string();
    std::string text, error;
    // When the values do not fit the format, the label keeps its text, a warning names the file
    // and path, and the caller gets false.
    if (!LabelFormat::format(format, args, kFormattedTextMax, text, error)) {
        engine::Log::warning("ui", file_ + ": " + path + ": the text \"" + format + "\" is no format for " +
                                       std::to_string(args.size()) + " values (" + error + ")");
        return false;
    }
    label->setString(text);
    return true;
}

void CSLoaderEx::setLabelColor(const std::string& path, const engine::Color4& color) {
    if (auto* label = searchChild<engine::ui::Text>(path)) label->setTextColor(color);
}

void CSLoaderEx::setTextBMFontString(const std::string& path, const std::string& text) {
    if (auto* label = searchChild<engine::ui::BitmapText>(path)) label->setString(text);
}

// Plain digits, without the numberFormat step that setLabelStringFromInt uses.
void CSLoaderEx::setTextBMFontString(const std::string& path, int number) {
    setTextBMFontString(path, std::to_string(number));
}

void CSLoaderEx::routineTextChange(const std::string& path, const std::string& first, const std::string& second) {
    if (auto* label = searchChild<engine::ui::Text>(path)) routine(label, first, second);
}

// ---- other widgets ----

void CSLoaderEx::setProgressBarPercent(const std::string& path, float percent) {
    if (auto* bar = searchChild<engine::ui::LoadingBar>(path)) bar->setPercent(percent);
}

// The share is not clamped here: 30 of 120 gives 25, and 150 of 120 passes on 125.
void CSLoaderEx::setProgressBarPercent(const std::string& path, float value, float maximum) {
    // An empty maximum would divide by zero; it shows an empty bar.
    setProgressBarPercent(path, maximum != 0 ? value / maximum * 100.0f : 0.0f);
}

void CSLoaderEx::setCheckBoxSelected(const std::string& path, bool selected) {
    if (auto* box = searchChild<engine::ui::CheckBox>(path)) box->setSelected(selected);
}

// False covers both an unchecked box and a path that finds none; only the second is reported.
bool CSLoaderEx::isCheckBoxSelected(const std::string& path) const {
    auto* box = searchChild<engine::ui::CheckBox>(path);
    return box && box->isSelected();
}

// Looks for the Widget base rather than ScrollView, so other widget kinds at the path are accepted
// too.
void CSLoaderEx::setScrollViewTouchEnabled(const std::string& path, bool enabled) {
    if (auto* widget = searchChild<engine::ui::Widget>(path)) widget->setTouchEnabled(enabled);
}

void CSLoaderEx::scrollToPosition(const std::string& path, float duration, const engine::Vec2& point,
                                  const engine::Vec2& ratio, float rate) {
    // Scrolls so that a point of the content comes to rest at a given share of the view; a ratio
    // of 0.5 centres it.
    auto* view = searchChild<engine::ui::ScrollView>(path);
    if (!view) return;
    const engine::Size& viewSize = view->contentSize();
    const engine::Size& inner = view->innerContainerSize();
    // The container's position is what moves, hence view share minus point. With a view 400 high,
    // content 1000 high and ratio 0.5, point 700 gives 200 - 700 = -500. Point 100 gives 100, cut
    // to 0 below, and point 950 gives -750, raised to 400 - 1000 = -600, so no gap opens at either
    // end.
    engine::Vec2 target(viewSize.width * ratio.x - point.x, viewSize.height * ratio.y - point.y);
    target.x = std::min(target.x, 0.0f);
    target.y = std::min(target.y, 0.0f);
    // These bounds win: a container smaller than the view sits at the positive difference.
    target.y = std::max(target.y, viewSize.height - inner.height);
    // Must come after the cut to 0. Content 300 wide in a view 400 wide ends at 100, which the
    // other order would turn into 0.
    target.x = std::max(target.x, viewSize.width - inner.width);
    if (duration == 0) {
        view->setInnerContainerPosition(target);
        return;
    }
    engine::TimedAction* move = engine::Move::to(duration, target);
    // Easing applies only above 1; a rate of 1 or less leaves the speed even.
    if (rate > 1) move = engine::Eased::inOut(move, rate);
    view->innerContainer()->runAction(move);
}

ScrollBar* CSLoaderEx::createScrollBar(std::string path, bool outside, float margin) {
    engine::Node* node = searchChild(path);
    // The bar becomes a sibling of the view, so a node without a parent cannot have one.
    if (!node || !node->parent()) return nullptr;
    ScrollBar* bar = nullptr;
    // The first matching kind wins, from table to layer to view. A node of another kind gives null
    // without a report, since the plain lookup did find something.
    if (auto* table = dynamic_cast<engine::ui::TableView*>(node)) {
        bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, outside, margin);
    } else if (auto* layer = dynamic_cast<engine::ui::ScrollLayer*>(node)) {
        bar = ScrollBar::create(layer, ScrollBar::kImagePathDefault, outside, margin);
    } else if (auto* view = dynamic_cast<engine::ui::ScrollView*>(node)) {
        bar = ScrollBar::create(view, ScrollBar::kImagePathDefault, outside, margin);
    }
    if (bar) node->parent()->addChild(bar);
    return bar;
}

engine::ui::EditBox* CSLoaderEx::replaceNodeToEditBox(const std::string& path, const std::string& backgroundImage) {
    engine::Node* node = searchChild(path);
    if (!node || !node->parent()) return nullptr;
    // A copy, because the size is still needed while the new box is being set up.
    const engine::Size size = node->contentSize();
    engine::ui::EditBox* box = !backgroundImage.empty()
                                   ? engine::ui::EditBox::create(size, backgroundImage)
                                   : engine::ui::EditBox::create(size, engine::NineSliceSprite::create());
    if (!box) return nullptr;
    box->setPosition(node->position());
    box->setAnchor(node->anchor());
    box->setScaleX(node->scaleX());
    box->setScaleY(node->scaleY());
    box->setTag(node->tag());
    // Half the height, cut to a whole number: a node 45 high gets 22, not 22.5.
    const float fontSize = static_cast<float>(static_cast<int>(size.height * 0.5f));
    box->setFont("TT_Stick-B", fontSize);
    box->setPlaceholderFont("TT_Stick-B", fontSize);
    box->setFontColor(engine::Color4(0, 0, 0, 255));
    box->setInputMode(engine::ui::EditBoxInputMode::SingleLine);
    box->setReturnType(engine::ui::EditBoxReturnType::Done);
    engine::Node* parent = node->parent();
    // The box takes over the old name, so the same path finds it from now on. This must happen
    // before the removal, which may destroy the old node and its name with it. Pointers to the old
    // node are not to be used afterwards.
    parent->addChild(box, 0, node->name());
    node->removeFromParent();
    return box;
}

// ---- images ----

void CSLoaderEx::replaceSprite(const std::string& path, engine::Sprite* sprite) {
    auto* target = searchChild<engine::Sprite>(path);
    // The path is looked up first, so a wrong path is reported even when the sprite is null.
    if (!target || !sprite) return;
    target->setTexture(sprite->texture());
    const engine::Rect& rect = sprite->textureRect();
    // The texture alone would still be cut by the old rectangle, so rectangle, rotation and flips
    // are copied as well. The given sprite is only read and never joins the tree; the target keeps
    // its place and children.
    target->setTextureRect(rect, sprite->isTextureRectRotated(), rect.size);
    target->setFlippedX(sprite->isFlippedX());
    target->setFlippedY(sprite->isFlippedY());
}

void CSLoaderEx::replaceSprite(const std::string& path, const std::string& image) {
    replaceSprite(path, engine::Sprite::create(image));
}

void CSLoaderEx::replaceImage(const std::string& path, engine::Sprite* sprite) {
    auto* view = searchChild<engine::ui::ImageView>(path);
    if (!view || !sprite) return;
    view->copyImageFrom(sprite);
}

void CSLoaderEx::replaceImage(const std::string& path, const std::string& image) {
    // An empty or missing image leaves the view as it is. The path has not been looked up at this
    // point, so a wrong path goes unreported too.
    if (image.empty() || !engine::FileSystem::shared().fileExists(image)) return;
    replaceImage(path, engine::Sprite::create(image));
}

// ---- geometry and touch ----

void CSLoaderEx::addChildCenter(const std::string& path, engine::Node* node) {
    engine::Node* target = searchChild(path);
    if (!target || !node) return;
    const engine::Size& size = target->contentSize();
    // Local coordinates of the target: 200 by 80 gives (100, 40). The node's anchor lands there,
    // so it looks centred only if its anchor is its middle.
    node->setPosition(size.width / 2, size.height / 2);
    target->addChild(node);
}

bool CSLoaderEx::containsPoint(const std::string& path, const engine::Vec2& point) const {
    engine::Node* node = searchChild(path);
    if (!node) return false;
    // A position is given in the parent's space, so the parent converts it; without a parent it
    // already counts as world space.
    engine::Vec2 world = node->parent() ? node->parent()->toWorldSpace(node->position()) : node->position();
    const engine::Size& size = node->contentSize();
    // Steps back from the anchor to the lower left corner. A node at world (300, 200), 100 by 40
    // with its anchor in the middle, covers x 250 to 350 and y 180 to 220. Visibility plays no
    // part.
    engine::Rect box(world.x - node->anchor().x * size.width, world.y - node->anchor().y * size.height, size.width,
                     size.height);
    return box.contains(point);
}

std::shared_ptr<TouchUtils> CSLoaderEx::setTouchEventNode(const std::string& path, bool swallow) {
    engine::Node* node = searchChild(path);
    // The result is an empty pointer when the path finds nothing, so test it before use.
    if (!node) return {};
    return TouchUtils::setTouchEventNode(node, swallow);
}
