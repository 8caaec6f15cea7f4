#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace java {

// A Java object as the native side sees it: held through references (shared pointers stand in
// for local and global references; dropping the last one frees the object). The live count lets
// tests check that callers release what they take.
class Object {
public:
    explicit Object(std::string className);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& className() const { return className_; }

    static int liveCount();

private:
    std::string className_;
    static std::atomic<int> live_;
};

using ObjectRef = std::shared_ptr<Object>;

}  // namespace java
