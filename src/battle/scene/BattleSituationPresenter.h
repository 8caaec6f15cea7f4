#pragma once

class BattleScreen;
class SituationBackLWF;
class SituationEffectNode;
class SituationFrontLWF;
namespace Field {
class Scaffold;
class Situation;
}  // namespace Field
namespace engine {
class Node;
struct Size;
}  // namespace engine

// The battle's situation, the train (1) or the ship (2): the field the combatants stand on, its
// banners, the chance of the timed prompt at a turn's start and what the prompt's answer does
// (the train seals a side's skills, the ship's wave strikes one). The screen owns it and hands
// the battle back through its BattleScreen face.
class BattleSituationPresenter {
public:
    static constexpr int kSituationRateDefault = 20;

    explicit BattleSituationPresenter(BattleScreen* screen) : screen_(screen) {}

    // The field of the battle's situation on the scaffold (a field is made for type 0 too).
    void buildField(int situationType, Field::Scaffold* scaffold);
    // The banners and the effect of a situation, and the prompt's chance at its start.
    void buildBanners(Field::Scaffold* scaffold, engine::Node* screen, const engine::Size& size);

    // Whether this turn shows the prompt: a situation, a turn that allows it and a draw under the rate.
    bool checkSituationAction();
    // The situation's running effect, at the play speed.
    void situationEffect(float playSpeed);
    // The timed prompt, a little rarer each time it shows; its answer plays the train's or the
    // ship's result.
    void showActionButton();
    void resultTrain(bool success);
    void resultShip(bool success);

    int getSituationType() const { return type_; }
    int getSituationRate() const { return rate_; }
    void setSituationRate(int rate) { rate_ = rate; }
    bool getIsSituationActionEnableTurn() const { return allowed_; }
    void setIsSituationActionEnableTurn(bool allowed) { allowed_ = allowed; }
    Field::Situation* getField() const { return field_; }
    SituationBackLWF* getBack() const { return back_; }
    SituationFrontLWF* getFront() const { return front_; }

private:
    BattleScreen* screen_;
    int type_ = 0;
    int rate_ = 0;
    bool allowed_ = false;
    // children of the screen's scene graph, borrowed
    Field::Situation* field_ = nullptr;
    SituationBackLWF* back_ = nullptr;
    SituationFrontLWF* front_ = nullptr;
    SituationEffectNode* effectNode_ = nullptr;
};
