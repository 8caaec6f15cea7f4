#pragma once

// The JNI names of the in-house Java helper classes (slash-separated, as FindClass takes them).
// The app's own classes (main activity, glue, SDK wrappers) live in the maker's package, which is a
// setting ("java.mainActivityClass", "java.nativeGlueClass").
namespace java::classes {

inline constexpr const char* kQfnHelper = "org/qfn/QfnHelper";
inline constexpr const char* kQfnDevice = "org/qfn/QfnDevice";
inline constexpr const char* kQfnCryptoRSA = "org/qfn/QfnCryptoRSA";
inline constexpr const char* kQfnStatusNotification = "org/qfn/QfnStatusNotification";
inline constexpr const char* kQfnRemoteNotification = "org/qfn/QfnRemoteNotification";
inline constexpr const char* kQfnIABService = "org/qfn/QfnIABService";
inline constexpr const char* kQfnDownloader = "org/qfn/QfnDownloader";
inline constexpr const char* kQfnDownloaderTask = "org/qfn/QfnDownloader$Task";
inline constexpr const char* kPublicKey = "java/security/PublicKey";

}  // namespace java::classes
