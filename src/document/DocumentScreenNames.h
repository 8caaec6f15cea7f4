#pragma once

// The SceneFactory names by which the records' screens open each other rather than by their
// classes, so that no two of them include each other; installDocumentScreens registers them.
namespace DocumentScreenNames {
// The document hub, where every book and record returns.
inline constexpr const char* kDocument = "document";
inline constexpr const char* kDegree = "degree";
}  // namespace DocumentScreenNames
