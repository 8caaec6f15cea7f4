/*
 * Builds the emblem from image names worked out from the class number alone. The three image
 * functions are static and check the range themselves, so they can be asked without an icon; init
 * loads what they name and sets the grade and the plate side by side.
 */
#include "social/ClassIcon.h"

#include <array>
#include <cstdio>

namespace {

struct Group {
    const char* letter;
    const char* plate;
};

// Groups of five classes, lowest first.
constexpr std::array<Group, 9> kGroups{{
    {"f", nullptr},
    {"e", nullptr},
    {"d", nullptr},
    {"c", nullptr},
    {"b", nullptr},
    {"a", nullptr},
    {"a", "match_rank_a00.png"},
    {"s", nullptr},
    {"s", "match_rank_s00.png"},
}};
// Ties the table to the class range: 9 groups of 5 make 45, so a known class cannot index past the
// end.
static_assert(kGroups.size() * ClassIcon::kGroupSize == ClassIcon::kClassMax);

constexpr float kGradeShift = 0.3f;
constexpr float kPlateShift = 0.48f;

bool known(int classId) { return classId >= ClassIcon::kClassMin && classId <= ClassIcon::kClassMax; }
// Classes count from 1, hence the shift: 1 to 5 give group 0, 6 gives 1 and 45 gives 8.
int groupOf(int classId) { return (classId - 1) / ClassIcon::kGroupSize; }

}  // namespace

ClassIcon* ClassIcon::create(int classId) { return engine::createObject<ClassIcon>(classId); }

std::string ClassIcon::frameImage(int classId) {
    if (!known(classId)) return "";
    char name[32];
    std::snprintf(name, sizeof name, "match_rank%02d.png", groupOf(classId) + 1);
    return std::string(kImageFolder) + name;
}

std::string ClassIcon::gradeImage(int classId) {
    if (!known(classId)) return "";
    char name[32];
    // Steps run downwards as the class rises: class 7 is in group 1, letter "e", with step 5 - 6 %
    // 5 = 4, so "match_rank_e04.png".
    std::snprintf(name, sizeof name, "match_rank_%s%02d.png", kGroups[static_cast<size_t>(groupOf(classId))].letter,
                  kGroupSize - (classId - 1) % kGroupSize);
    return std::string(kImageFolder) + name;
}

std::string ClassIcon::plateImage(int classId) {
    if (!known(classId)) return "";
    const char* plate = kGroups[static_cast<size_t>(groupOf(classId))].plate;
    return plate ? std::string(kImageFolder) + plate : "";
}

bool ClassIcon::init(int classId) {
    // The class table ends at 45: a class past it (or below 1) has no frame to show.
    if (!known(classId)) return false;
    if (!initWithFile(frameImage(classId))) return false;
    classId_ = classId;
    const engine::Size size = contentSize();
    const engine::Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    engine::Sprite* grade = engine::Sprite::create(gradeImage(classId));
    if (!grade) return false;
    grade->setName(kGradeName);
    grade->setPosition(centre);
    addChild(grade);
    const std::string plateFile = plateImage(classId);
    if (plateFile.empty()) return true;
    engine::Sprite* plate = engine::Sprite::create(plateFile);
    if (!plate) return false;
    plate->setName(kPlateName);
    plate->setPosition(centre);
    addChild(plate);
    // Only a group with a plate gets here; otherwise the grade stays centred. Each part moves by a
    // share of its own width, the grade right and the plate left.
    grade->setPositionX(grade->position().x + grade->contentSize().width * kGradeShift);
    plate->setPositionX(plate->position().x - plate->contentSize().width * kPlateShift);
    return true;
}
