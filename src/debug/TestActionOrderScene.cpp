/*
 * Keeps three views of the turn order in step: states_ holds the waits, order_ the projection
 * computed from them and images_ the icons on the strip. A button's tag leads through menuCallback
 * to a simulation, which starts the icon animations and updates order_ and images_ at once. A
 * second later synchronise gives the icons the numbers of order_. insertTop edits order_ by hand
 * and leaves the new projection to the finishAndDeath it chains to.
 */
#include "debug/TestActionOrderScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "debug/ActionOrderSprite_a.h"
#include "debug/TestBattleScene.h"
#include "engine/ImageMenuItem.h"
#include "engine/Invoke.h"
#include "engine/Menu.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/RemoveFromParent.h"
#include "engine/Scale.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "ui/EngineUtils.h"

TestActionOrderScene* TestActionOrderScene::create() { return engine::createObject<TestActionOrderScene>(); }

// Plays the turns forward on a working list: the lowest wait acts, is recorded, and goes back in
// with its interval added. At the start characters 3 and 6 wait 10, 1 and 4 wait 20, 2 and 5 wait
// 30, so the 13 entries have waits of 10 twice, 20 four times, 30 four times and 40 three times.
std::vector<CharaActionOrder> TestActionOrderScene::getCAOData(const IntervalTable& intervals, StateTable states) {
    std::vector<CharaActionOrder> working;
    for (const auto& [number, state] : states) {
        // The last value is the number of actions left: -1 never runs out, 1 is used up after a
        // single entry.
        if (!state.dead) working.emplace_back(number, state.wait, number == kInsertedNumber ? 1 : -1);
    }
    std::vector<CharaActionOrder> result;
    while (result.size() < static_cast<size_t>(kProjectionLength)) {
        std::sort(working.begin(), working.end(), &CharaActionOrder::sortWaitAsc);
        auto next = std::find_if(working.begin(), working.end(), [](const CharaActionOrder& entry) { return entry.count != 0; });
        // Nobody can act any more, as when all are dead, so the result stays shorter than 13 or
        // empty.
        if (next == working.end()) break;
        // Recorded before the interval is added, so the entry carries the time of this action and
        // not of the following one.
        result.emplace_back(next->number, next->wait, -1);
        auto interval = intervals.find(next->number);
        next->wait += interval == intervals.end() ? 0 : interval->second;
        if (next->count > 0) --next->count;
    }
    return result;
}

bool TestActionOrderScene::init() {
    // The layer's own start only: the simulator keeps to the plain layer at the origin.
    if (!engine::Layer::init()) return false;
    const engine::Size visible = getVisibleSize();
    for (int number = 1; number <= kCharacterCount; ++number) {
        // Gives 20, 30, 10, 20, 30, 10 for the numbers 1 to 6; the first wait equals the interval.
        const float interval = static_cast<float>((number % 3 + 1) * 10);
        intervals_[number] = interval;
        states_[number] = {number, interval, false};
        living_.push_back(number);
    }
    order_ = getCAOData(intervals_, states_);
    // The strip starts near the right edge and runs left, so the first icon, the next to act, is
    // the rightmost.
    engine::Vec2 slot{visible.width - 40, visible.height / 2};
    for (const CharaActionOrder& entry : order_) {
        ActionOrderSprite_a* icon = ActionOrderSprite_a::create(entry.number);
        if (!icon) return false;
        // The first icon's size sets the spacing of the slots, here and in slotPosition.
        if (iconSize_.width == 0) iconSize_ = icon->contentSize();
        icon->setPosition(slot);
        addChild(icon);
        slots_.push_back(slot);
        images_.emplace_back(entry.number, icon);
        slot.x -= iconSize_.width;
    }

    struct Button {
        int tag;
        const char* label;
        engine::Vec2 position;  // fractions of the visible size from the centre
    };
    const std::vector<Button> buttons = {
        {kTagTopFinishes, "先頭攻撃終了", {-0.4f, -0.2f}},
        {kTagDeath, "キャラ死亡", {-0.1f, -0.2f}},
        {kTagFinishAndDeath, "攻撃終了・死亡 複合", {-0.25f, -0.4f}},
        {kTagInsertTop, "差し込み 先頭", {0.1f, -0.2f}},
        {kTagInsertSkillCharge, "差し込み スキルチャージ", {0.4f, -0.2f}},
        {kTagInsertBoth, "差し込み 複合", {0.25f, -0.4f}},
    };
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return false;
    menu->setPosition(visible.width / 2, visible.height / 2);
    auto pressed = [this](engine::MenuItem* item) { menuCallback(item); };
    for (const Button& button : buttons) {
        engine::ImageMenuItem* item =
            EngineUtils::createMenuItemSpriteAddedLabel(TestBattleScene::kButtonImage, pressed, button.label, 20);
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(button.position.x * visible.width, button.position.y * visible.height);
        menu->addChild(item);
    }
    // The reset sits in the lower right corner.
    if (engine::ImageMenuItem* reset = EngineUtils::createMenuItemSpriteAddedLabel(kResetImage, pressed, "キャラ死亡", 20)) {
        reset->setTag(kTagReset);
        const engine::Size size = reset->contentSize();
        // Measured from the menu's origin at the screen's centre, which puts the item one full
        // width and height in from the corner.
        reset->setPosition(0.5f * visible.width - size.width, size.height - 0.5f * visible.height);
        menu->addChild(reset);
    }
    addChild(menu);
    return true;
}

void TestActionOrderScene::menuCallback(engine::MenuItem* item) {
    if (!item) return;
    switch (item->tag()) {
        case kTagTopFinishes: topFinishes(); break;
        case kTagDeath: charaDies(); break;
        case kTagFinishAndDeath: finishAndDeath(); break;
        case kTagInsertTop: insertTop(); break;
        case kTagReset:
            // At once, with no transition.
            if (engine::Scene* scene = makeScene<TestActionOrderScene>()) engine::Director::shared().replaceScene(scene);
            break;
        default:
            // The skill-charge and combined insertions were never built.
            break;
    }
}

float TestActionOrderScene::intervalOf(int number) const {
    auto it = intervals_.find(number);
    return it == intervals_.end() ? 0 : it->second;
}

engine::Vec2 TestActionOrderScene::slotPosition(size_t index) const {
    if (slots_.empty()) return {};
    if (index < slots_.size()) return slots_[index];
    const engine::Vec2& last = slots_.back();
    // With 13 slots, index 13 lies one icon width left of the last slot and index 14 two widths.
    return {last.x - static_cast<float>(index - slots_.size() + 1) * iconSize_.width, last.y};
}

void TestActionOrderScene::appendImage(int number, const engine::Vec2& position) {
    ActionOrderSprite_a* icon = ActionOrderSprite_a::create(number);
    // Without an icon the list stays shorter than the projection, which synchronise allows for by
    // stopping at the shorter of the two.
    if (!icon) return;
    icon->setPosition(position);
    addChild(icon);
    images_.emplace_back(number, icon);
}

void TestActionOrderScene::afterAnimation(std::function<void()> step) {
    // Drops a step still waiting from an earlier press, including the follow-up of insertTop; the
    // icons' own actions are not stopped by this.
    stopAllActions();
    runAction(engine::Series::create({engine::Wait::create(kAnimationSeconds), engine::Invoke::create(std::move(step))}));
}

void TestActionOrderScene::synchronise() {
    // List order can differ from screen order: insertTop appends its icon at the back although it
    // lands in the second slot.
    std::sort(images_.begin(), images_.end(), &CharaActionOrderImage::sortSpritePosX);
    for (size_t i = 0; i < order_.size() && i < images_.size(); ++i) {
        images_[i].number = order_[i].number;
        images_[i].icon->setCharaId(order_[i].number);
    }
}

// Needs a projection that is not empty. At the start, if 3 is on top with wait 10, it goes to 20
// and then back to 10, while 1 drops from 20 to 10 and 2 from 30 to 20.
void TestActionOrderScene::finishTop() {
    const CharaActionOrder top = order_.front();
    states_[top.number].wait += intervalOf(top.number);
    for (auto& [number, state] : states_) state.wait -= top.wait;
}

int TestActionOrderScene::pickDying() {
    // Callers test living_ before they change any state, so they don't meet the -1.
    if (living_.empty()) return -1;
    const auto index = static_cast<size_t>(engine::RandomSource::shared().uniformInt(0, static_cast<int64_t>(living_.size()) - 1));
    const int number = living_[index];
    living_.erase(living_.begin() + static_cast<std::ptrdiff_t>(index));
    states_[number].dead = true;
    return number;
}

void TestActionOrderScene::topFinishes() {
    if (order_.empty() || images_.empty()) return;
    finishTop();
    std::vector<CharaActionOrder> projection = getCAOData(intervals_, states_);
    // The new last entry starts one slot past the strip and slides into the last slot with the
    // others.
    if (!projection.empty()) appendImage(projection.back().number, slotPosition(slots_.size()));
    CharaActionOrderImage first = images_.front();
    first.icon->runAction(engine::Series::create({engine::Scale::to(kAnimationSeconds, 0), engine::RemoveFromParent::create()}));
    for (size_t i = 1; i < images_.size(); ++i) images_[i].icon->runAction(engine::Move::to(kAnimationSeconds, slotPosition(i - 1)));
    order_ = std::move(projection);
    // Only the list entry goes now; the icon stays a child until its shrinking ends and it removes
    // itself.
    images_.erase(images_.begin());
    afterAnimation([this] { synchronise(); });
}

void TestActionOrderScene::charaDies() {
    if (order_.empty() || images_.empty() || living_.empty()) return;
    const int dying = pickDying();
    const auto count = std::count_if(order_.begin(), order_.end(), [dying](const CharaActionOrder& entry) { return entry.number == dying; });
    // When the last living character dies and no inserted action remains, the projection is empty,
    // so the strip clears and later presses do nothing.
    playRemovals({{dying, static_cast<int>(count)}}, getCAOData(intervals_, states_));
}

void TestActionOrderScene::finishAndDeath() {
    if (order_.empty() || images_.empty() || living_.empty()) return;
    const int top = order_.front().number;
    const std::vector<CharaActionOrder> old = order_;
    finishTop();
    const int dying = pickDying();
    std::map<int, int> removals;
    removals[dying] = static_cast<int>(
        std::count_if(old.begin(), old.end(), [dying](const CharaActionOrder& entry) { return entry.number == dying; }));
    // If the top itself dies, the count of its entries already includes the front one. Otherwise
    // the top loses just that one: top 3 and dying 2 on the first strip give one removal each.
    if (top != dying) removals[top] = 1;
    playRemovals(std::move(removals), getCAOData(intervals_, states_));
}

void TestActionOrderScene::playRemovals(std::map<int, int> removals, std::vector<CharaActionOrder> projection) {
    int total = 0;
    for (const auto& [number, count] : removals) total += count;
    const size_t added = std::min(static_cast<size_t>(total), projection.size());
    for (size_t j = 0; j < added; ++j) {
        // With two removals and 13 entries, projection entries 11 and 12 enter at slots 13 and 14,
        // then move to 11 and 12.
        appendImage(projection[projection.size() - added + j].number, slotPosition(slots_.size() + j));
    }
    std::vector<CharaActionOrderImage> kept;
    size_t removed = 0;
    for (size_t i = 0; i < images_.size(); ++i) {
        const CharaActionOrderImage& image = images_[i];
        auto left = removals.find(image.number);
        // Walking from the front spends the top's single removal on its leading icon, so its later
        // ones stay. The icons just added survive, since the dead are not in the projection.
        if (left != removals.end() && left->second > 0) {
            --left->second;
            ++removed;
            image.icon->runAction(engine::Series::create({engine::Scale::to(kAnimationSeconds, 0), engine::RemoveFromParent::create()}));
            continue;
        }
        // Each icon moves up by the number of icons removed ahead of it.
        image.icon->runAction(engine::Move::to(kAnimationSeconds, slotPosition(i - removed)));
        kept.push_back(image);
    }
    images_ = std::move(kept);
    order_ = std::move(projection);
    afterAnimation([this] { synchronise(); });
}

void TestActionOrderScene::insertTop() {
    if (order_.empty() || images_.empty()) return;
    intervals_[kInsertedNumber] = kInsertedInterval;
    // Not among the living: the inserted action never dies.
    states_[kInsertedNumber] = {kInsertedNumber, 0, false};
    order_.insert(order_.begin() + 1, CharaActionOrder(kInsertedNumber, 0, 1));
    // Keeps the projection at its former length after the insertion.
    order_.pop_back();
    const size_t oldCount = images_.size();
    appendImage(kInsertedNumber, slotPosition(slots_.size() + 1));
    insertedCount_ = 1;
    // oldCount was taken before the new icon was appended, so that icon is left out of the shift.
    // The old last one moves just past the strip.
    for (size_t i = 1; i < oldCount; ++i) images_[i].icon->runAction(engine::Move::to(kAnimationSeconds, slotPosition(i + 1)));
    if (images_.size() > oldCount) {
        ActionOrderSprite_a* icon = images_.back().icon;
        const float third = kAnimationSeconds / 3;
        const engine::Vec2 above = slotPosition(1) + engine::Vec2(0, iconSize_.height);
        // Three equal moves: up by one icon height, across to above the second slot, then down
        // into it.
        icon->runAction(engine::Series::create({engine::Move::by(third, {0, iconSize_.height}), engine::Move::to(third, above),
                                                engine::Move::to(third, slotPosition(1))}));
    }
    afterAnimation([this] {
        // Sorting first puts the pushed-off icon at the back, where the loop below takes it away.
        synchronise();
        // The icons pushed off the far end go.
        for (int i = 0; i < insertedCount_ && !images_.empty(); ++i) {
            images_.back().icon->removeFromParent();
            images_.pop_back();
        }
        // Runs once the strip is back to its length, and replaces the finished animation with its
        // own.
        finishAndDeath();
    });
}
