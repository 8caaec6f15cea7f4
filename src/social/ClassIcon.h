#pragma once

#include <string>

#include "engine/Sprite.h"

// The emblem of one arena class: the frame of the class's group of five, the group's grade
// letter with the step inside the group (class 1 shows step 05, class 5 step 01), and for the
// two upper groups of a letter ("a" and "s") a plate beside the letter. A plain node, shown by the
// arena screens, the arena result and the land's arena log.
class ClassIcon : public engine::Sprite {
public:
    static constexpr const char* kImageFolder = "image/UI/arena/class/";
    static constexpr int kClassMin = 1;
    static constexpr int kClassMax = 45;
    static constexpr int kGroupSize = 5;
    // The node names of the grade letter and the plate, for what looks at the emblem.
    static constexpr const char* kGradeName = "grade";
    static constexpr const char* kPlateName = "plate";

    // Null for a class outside 1..45 (there is no emblem for it).
    static ClassIcon* create(int classId);
    bool init(int classId);
    using engine::Sprite::init;

    // The images of a class, "" for the plate of a group without one and for every image of a
    // class outside the table.
    static std::string frameImage(int classId);
    static std::string gradeImage(int classId);
    static std::string plateImage(int classId);

    int classId() const { return classId_; }

private:
    int classId_ = 0;
};
