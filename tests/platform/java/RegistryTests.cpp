/*
 * Checks how the Java registry finds methods and what a caller gets when it finds none, then tries
 * several methods of one helper class through the same calls. A lookup needs class, name and
 * signature to agree; otherwise the caller receives an empty value of the kind it asked for and no
 * exception. The registry is shared by the process, so the tests that add methods use class names
 * of their own and take them out again.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/Settings.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/Registry.h"

namespace {

using namespace java;

const char* kHelper = classes::kQfnHelper;

TEST(JavaRegistry, MissingMethodsGiveTheEmptyResultOfEachKind) {
    // An unknown class, an unknown method, and a known method under the wrong signature.
    struct Lookup {
        const char* cls;
        const char* name;
    };
    for (Lookup l : {Lookup{"org/qfn/NoSuchClass", "getProductName"}, Lookup{kHelper, "noSuchMethod"}}) {
        SCOPED_TRACE(std::string(l.cls) + "." + l.name);
        EXPECT_EQ(callStaticString(l.cls, l.name, "()Ljava/lang/String;"), "");
        EXPECT_EQ(callStaticInt(l.cls, l.name, "()I"), 0);
        EXPECT_EQ(callStaticLong(l.cls, l.name, "()J"), 0);
        EXPECT_FALSE(callStaticBool(l.cls, l.name, "()Z"));
        EXPECT_TRUE(callStaticBytes(l.cls, l.name, "()[B").empty());
        EXPECT_EQ(callStaticObject(l.cls, l.name, "()Ljava/lang/Object;"), nullptr);
        // A void call has no value to return, so its bool tells whether a method was run.
        EXPECT_FALSE(callStaticVoid(l.cls, l.name, "()V"));
    }
    EXPECT_EQ(callStaticString(kHelper, "getProductName", "()I"), "");
    EXPECT_EQ(newObject("org/qfn/NoSuchClass", "()V"), nullptr);
    EXPECT_FALSE(callVoid(nullptr, "schedule", "()V"));
}

TEST(JavaRegistry, ArgumentsThatDoNotFitTheSignatureGiveTheEmptyResult) {
    const char* sig = "(Ljava/lang/String;)Ljava/lang/String;";
    // Too few arguments, a number where a string belongs, and too many arguments are all turned
    // away. The last call fits the signature and shows that the method itself works.
    EXPECT_EQ(callStaticString(kHelper, "genUserAgent", sig, {}), "");
    EXPECT_EQ(callStaticString(kHelper, "genUserAgent", sig, {Value(3)}), "");
    EXPECT_EQ(callStaticString(kHelper, "genUserAgent", sig, {Value("a"), Value("b")}), "");
    EXPECT_NE(callStaticString(kHelper, "genUserAgent", sig, {Value("a")}), "");
}

TEST(JavaRegistry, AnAbsentLibraryLooksLikeMissingMethods) {
    auto& r = Registry::shared();
    r.addStatic("org/example/Optional", "answer", "()I", [](const Arguments&) { return Value(42); });
    EXPECT_EQ(callStaticInt("org/example/Optional", "answer", "()I"), 42);
    // Removing the class makes the call that has just answered 42 fall back to 0, the same as for
    // a class that was never added.
    r.removeClass("org/example/Optional");
    EXPECT_EQ(callStaticInt("org/example/Optional", "answer", "()I"), 0);
}

TEST(JavaRegistry, NativeMethodsAreFoundByClassNameAndSignature) {
    auto& r = Registry::shared();
    // Starts as true, so the check below proves that callNative itself writes false on a miss.
    bool found = true;
    EXPECT_TRUE(r.callNative("org/example/Glue", "nativeSum", "(II)I", {Value(1), Value(2)}, &found).isNull());
    EXPECT_FALSE(found);
    r.registerNative("org/example/Glue", "nativeSum", "(II)I",
                     [](const Arguments& a) { return Value(a[0].asInt() + a[1].asInt()); });
    // Now found, and the entry adds its two arguments: 1 + 2 gives 3.
    EXPECT_EQ(r.callNative("org/example/Glue", "nativeSum", "(II)I", {Value(1), Value(2)}, &found).asInt(), 3);
    EXPECT_TRUE(found);
    r.unregisterNative("org/example/Glue", "nativeSum", "(II)I");
    EXPECT_FALSE(r.hasNative("org/example/Glue", "nativeSum", "(II)I"));
}

TEST(QfnHelper, AppInfoComesFromTheSettings) {
    auto& s = engine::Settings::shared();
    EXPECT_EQ(callStaticString(kHelper, "getProductName", "()Ljava/lang/String;"), s.productName());
    EXPECT_EQ(callStaticString(kHelper, "getBuildVersion", "()Ljava/lang/String;"), s.buildVersion());
    EXPECT_EQ(callStaticString(kHelper, "getDisplayVersion", "()Ljava/lang/String;"), s.displayVersion());
    EXPECT_FALSE(s.productName().empty());
}

TEST(QfnHelper, RandomUuidsAreVersion4AndDistinct) {
    // The fixed 4 that opens the third group is the UUID version, and 8, 9, a or b at the start of
    // the fourth is the variant. Letters must be lower case.
    std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string id = callStaticString(kHelper, "genRandomUUID", "()Ljava/lang/String;");
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // A set drops duplicates, so 20 entries after 20 rounds means no id came up twice.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(QfnHelper, TheVirtualDeviceIdIsStable) {
    std::string a = callStaticString(kHelper, "getVirtualUDID", "()Ljava/lang/String;");
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a, callStaticString(kHelper, "getVirtualUDID", "()Ljava/lang/String;"));
}

TEST(QfnHelper, TheUserAgentKeepsTheNativeTextInFront) {
    std::string ua = callStaticString(kHelper, "genUserAgent", "(Ljava/lang/String;)Ljava/lang/String;",
                                      {Value("MivyBird_ver1.0.0:a:b:c")});
    // A match at position 0 means the text was kept as a prefix, and the next check shows that
    // something was added after it.
    EXPECT_EQ(ua.rfind("MivyBird_ver1.0.0:a:b:c", 0), 0u);
    EXPECT_GT(ua.size(), std::string("MivyBird_ver1.0.0:a:b:c").size());
    // A null argument passes the signature check's place for a string but yields an empty result,
    // with no suffix on its own.
    EXPECT_EQ(callStaticString(kHelper, "genUserAgent", "(Ljava/lang/String;)Ljava/lang/String;", {Value()}), "");
}

}  // namespace
