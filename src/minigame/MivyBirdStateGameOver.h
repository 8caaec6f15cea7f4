#pragma once

#include "minigame/MivyBirdState.h"

namespace engine {
class Node;
}

// The result screen: the score and the best score, share and official-site buttons, and the
// title and retry buttons that fade to black before the next game.
class MivyBirdStateGameOver : public MivyBirdState {
public:
    static constexpr const char* kLayout = "csb/minigame/Result.csb";

    MivyBirdStateGameOver(int score, int hiScore) : score_(score), hiScore_(hiScore) {}

    void start(std::shared_ptr<MivyBirdContainer> container) override;
    void onPushedTitleButton(engine::Node* button);
    void onPushedRetryButton(engine::Node* button);
    void onFinishTransition();

    int score() const { return score_; }
    int hiScore() const { return hiScore_; }
    // The text the share button hands to the share dialog.
    std::string shareText() const;

private:
    static void finishTransition(const std::shared_ptr<MivyBirdContainer>& container);

    int score_;
    int hiScore_;
};
