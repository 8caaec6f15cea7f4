/*
 * Switches the engine::PathMisses watcher between one that fails the running test and one that
 * collects into a list.
 */
#include "support/PathMissFailures.h"

#include <gtest/gtest.h>

#include "engine/PathMisses.h"

namespace support {

void failOnPathMisses() {
    engine::PathMisses::forget();
    engine::PathMisses::setWatcher([](const std::string& file, const std::string& path, const std::string& detail) {
        ADD_FAILURE() << "the layout " << file << " has no node for the path \"" << path << "\" (" << detail << ")";
    });
}

ExpectPathMisses::ExpectPathMisses() {
    // The lambda captures this, so the destructor has to replace the watcher before misses_ is
    // gone.
    engine::PathMisses::setWatcher([this](const std::string& file, const std::string& path, const std::string& detail) {
        misses_.push_back(file + ": " + path + ": " + detail);
    });
}

ExpectPathMisses::~ExpectPathMisses() { failOnPathMisses(); }

}  // namespace support
