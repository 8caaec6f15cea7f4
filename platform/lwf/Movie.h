#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Texture.h"
#include "lwf/MovieData.h"

namespace lwf {

class Player;

// One movie instance on the stage: its own timeline, placement and child instances. Children
// exist only while their parent's frame lies in their range; a pointer to one stays valid until
// its parent's timeline leaves that range. Stage space has y pointing down.
class Movie {
public:
    // creation (by the player and by parent movies)
    Movie(Player* player, Movie* parent, std::string name, std::shared_ptr<const MovieData> data);
    ~Movie();
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    // identity
    const std::string& name() const { return name_; }
    // The dotted instance path from the root ("_root.icon.num").
    std::string path() const;
    Movie* parent() const { return parent_; }
    Player* player() const { return player_; }
    const MovieData& data() const { return *data_; }

    // timeline (frames are 1-based; a frame or label the movie lacks changes nothing, false)
    int currentFrame() const { return frame_; }
    int frameCount() const { return data_->frames; }
    // The label of the current frame or of the last labelled frame before it; "" when none.
    std::string currentLabel() const;
    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool gotoAndPlay(const std::string& label);
    bool gotoAndPlay(int frame);
    bool gotoAndStop(const std::string& label);
    bool gotoAndStop(int frame);
    int frameOfLabel(const std::string& label) const;

    // placement, in the parent's stage space
    void moveTo(float x, float y) { x_ = x; y_ = y; }
    void scaleTo(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    float x() const { return x_; }
    float y() const { return y_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Maps this movie's space into its parent's.
    engine::Affine localTransform() const;
    // Maps this movie's space into the root's parent space (the stage).
    engine::Affine stageTransform() const;

    // buttons: a child placed with a hit area
    bool isButton() const { return buttonWidth_ > 0 && buttonHeight_ > 0; }
    float buttonWidth() const { return buttonWidth_; }
    float buttonHeight() const { return buttonHeight_; }

    // tree
    const std::vector<std::unique_ptr<Movie>>& children() const { return children_; }
    Movie* child(const std::string& name) const;
    // The first instance of that name below this movie, depth first; null when none.
    Movie* search(const std::string& name) const;

    // The texture of the movie's image (null when it has none or its load handler said "").
    engine::Texture* texture() const { return texture_.get(); }
    // Asks the load handler again for the image of this movie and of those below it that have
    // made theirs (a replaced image shows from the next draw).
    void reloadTextures();

private:
    friend class Player;
    // One frame of this movie and then of its children.
    void tick();
    void enterFrame();
    void syncChildren();
    // Moves a keyed child to where its keys put it at this movie's current frame.
    void placeOnKeys(Movie& child, const std::vector<KeyData>& keys) const;
    // Places the instances of the current frame (and theirs) without raising anything, so that
    // a fresh document can be addressed before its first frame plays.
    void buildInstances();
    bool jump(int frame, bool play);

    Player* player_;
    Movie* parent_;
    std::string name_;
    std::shared_ptr<const MovieData> data_;
    int frame_ = 1;
    bool playing_ = true;
    bool pendingEnter_ = true;
    bool bitmapMade_ = false;
    float x_ = 0, y_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    bool visible_ = true;
    float buttonWidth_ = 0, buttonHeight_ = 0;
    engine::Handle<engine::Texture> texture_;
    std::vector<std::unique_ptr<Movie>> children_;
};

}  // namespace lwf
