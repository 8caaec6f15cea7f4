#pragma once

#include <string>

#include "data/master/EventPointMasterValueEx.h"
#include "engine/Geometry.h"

class CSLoaderEx;
class UserEventValueEx;

// What the point screens and the mission list read of the entered event: its point table, the
// player's standing in it, and the rows they draw alike (an item with its icon, name, count,
// points and comment; the mark of a reached row).
class EventPointScheme {
public:
    // The mark laid over a row already reached, and its tag.
    static constexpr const char* kDoneMarkImage = "image/UI/icon/99_popup/story_icon09.png";
    static constexpr int kDoneMarkTag = 99999;
    static constexpr float kDoneMarkScale = 0.6f;

    // The point table of the entered event (the empty default row for an event without points).
    static const EventPointMasterValueEx& current();
    // The player's standing in the entered event (the empty default row when the table has none).
    static const UserEventValueEx& record();
    // Exchange item `index` of the entered event; null outside the list.
    static const EventPointMasterValueEx::ItemData* changeItem(int index);
    // The exchange comment at `index`; empty past the comments.
    static std::string comment(size_t index);
    // "×" and the item's count; empty for a count of 0 (or none).
    static std::string countText(const std::string& item);

    // Fills a row of "button": its icon, the item's name and count, the points and the comment.
    static void setItemRow(CSLoaderEx* layout, const EventPointMasterValueEx::ItemData& data, size_t commentIndex);
    // Tints the node at `path` (with its children) grey, or white again.
    static void setGrey(CSLoaderEx* layout, const std::string& path, bool grey);
    // Tints `tinted` grey and centres the mark in the cell when `done`, else tints it white; a
    // mark the cell showed before goes first.
    static void setDoneMark(CSLoaderEx* layout, const std::string& tinted, bool done, const engine::Size& cellSize);
};
