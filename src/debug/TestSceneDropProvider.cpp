/*
 * Reads and writes the drops through the shared test data, handing out copies so that callers
 * never hold its owned pointers.
 */
#include "debug/TestSceneDropProvider.h"

#include "debug/TestSceneUserData.h"

std::vector<DropData> TestSceneDropProvider::getDropData() const {
    std::vector<DropData> drops;
    for (const DropData* drop : TestSceneUserData::getOrCreate()->_dropData) {
        if (drop) drops.push_back(*drop);
    }
    return drops;
}

void TestSceneDropProvider::setDropData(const std::vector<DropData>& drops) {
    TestSceneUserData::getOrCreate()->setDropData(drops);
}
