#pragma once

#include <string>
#include <vector>

namespace support {

// Makes every node path that code names and its layout lacks (engine::PathMisses) a failure of
// the running test, naming the file and the path. The engine fixture installs it for every test.
void failOnPathMisses();

// For a test of the miss itself: while it lives, misses are collected here ("FILE: PATH: DETAIL")
// instead of failing the test.
class ExpectPathMisses {
public:
    ExpectPathMisses();
    ~ExpectPathMisses();
    ExpectPathMisses(const ExpectPathMisses&) = delete;
    ExpectPathMisses& operator=(const ExpectPathMisses&) = delete;

    const std::vector<std::string>& misses() const { return misses_; }

private:
    std::vector<std::string> misses_;
};

}  // namespace support
