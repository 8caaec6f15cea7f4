#pragma once

#include <string>

#include "core/SceneBase.h"

class CSLoaderEx;

// What the two detail screens of the warehouse share: one usable item or one material on its
// layout, with its large picture, name, profile and story. They only show; the return button
// and the back key pop back to the screen that pushed them. A thing the master table lacks shows
// empty texts.
class LandItemDetailScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/land/LandItemDetailSceneLayer.csb";

    bool init(int id);
    using SceneBase::init;

    bool sceneLoadStateLayerLoad();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void callbackReturn();

    CSLoaderEx* getLayout() const { return layout_; }
    int getId() const { return id_; }

protected:
    // The master row's texts and the picture of the id.
    struct Shown {
        std::string name;
        std::string profile;
        std::string story;
        std::string picture;
    };
    virtual Shown shownOf(int id) const = 0;

private:
    CSLoaderEx* layout_ = nullptr;  // child
    int id_ = 0;
};
