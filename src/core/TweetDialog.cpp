#include "core/TweetDialog.h"

#include "java/AppClasses.h"
#include "java/Calls.h"

namespace {
void openTweetDialogJNI(const std::string& text) {
    java::callStaticVoid(java::AppClasses::mainActivityClass(), "openTweetDialog", "(Ljava/lang/String;)V",
                         {java::Value(text)});
}
}  // namespace

void TweetDialog::open(const std::string& text) { openTweetDialogJNI(text); }
