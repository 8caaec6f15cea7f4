/*
 * Forwards the text to the static Java method "openTweetDialog" on the main activity class; that
 * name is looked up at run time, so the Java side must keep it.
 */
#include "core/TweetDialog.h"

#include "java/AppClasses.h"
#include "lib/JniCallHelpers.h"

namespace {
void openTweetDialogJNI(const std::string& text) {
    callStaticStringMethodVoid(java::AppClasses::mainActivityClass(), "openTweetDialog", text);
}
}  // namespace

void TweetDialog::open(const std::string& text) { openTweetDialogJNI(text); }
