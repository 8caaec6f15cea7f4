#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// How list items line up across the list: left, right or centred in a vertical list; top,
// bottom or centred in a horizontal one.
enum class ListGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

// A scroll view that stacks its items one after another, from the top (vertical) or from the
// left (horizontal), with a margin between them; the inner container grows to hold them. Items
// are widgets: custom ones, or copies of a model item.
class ListView : public ScrollView {
public:
    // creation
    static ListView* create();
    bool init() override;
    ListView() = default;
    ~ListView() override;

    // the model item (retained; copied for each default item)
    void setItemModel(Widget* model);
    Widget* itemModel() const { return model_.get(); }
    void pushBackDefaultItem();
    void insertDefaultItem(size_t index);

    // items
    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null for an index out of range.
    Widget* itemAt(size_t index) const;
    // -1 when the item is not in the list.
    long indexOf(const Widget* item) const;
    const std::vector<Widget*>& listItems() const { return items_; }

    // layout
    void setItemsMargin(float margin);
    float itemsMargin() const { return margin_; }
    void setGravity(ListGravity gravity);
    ListGravity gravity() const { return gravity_; }
    // Lays the items out again. The frame loop does it by itself when an item's size changed.
    void refreshView();
    void update(float dt) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;
    void copyClonedWidgetChildren(const Widget* from) override;

private:
    std::vector<Widget*> items_;  // children of the inner container
    std::vector<Size> laidOut_;   // the items' sizes at the last layout
    Handle<Widget> model_;
    float margin_ = 0;
    ListGravity gravity_ = ListGravity::CenterHorizontal;
};

}  // namespace engine::ui
