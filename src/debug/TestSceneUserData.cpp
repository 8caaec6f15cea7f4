#include "debug/TestSceneUserData.h"

TestSceneUserData::~TestSceneUserData() { deleteDropData(); }

void TestSceneUserData::setDropData(const std::vector<DropData>& drops) {
    // A copy first: the caller may hand over a list made from this one.
    const std::vector<DropData> copies = drops;
    deleteDropData();
    for (const DropData& drop : copies) _dropData.push_back(new DropData(drop));
}

void TestSceneUserData::deleteDropData() {
    for (DropData* drop : _dropData) delete drop;
    _dropData.clear();
}
