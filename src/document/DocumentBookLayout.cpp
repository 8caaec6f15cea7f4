/*
 * Hands the shared item grid layout and a land header to the screen's own loader. The sender is
 * dropped from both button callbacks, and one back callback serves two ways out.
 */
#include "document/DocumentBookLayout.h"

#include "core/SceneBase.h"
#include "room/LandItemListLayout.h"
#include "ui/CSLoaderEx.h"
#include "frame/HeaderEx.h"

CSLoaderEx* DocumentBookLayout::load(SceneBase* screen, std::function<void()> sort, std::function<void()> back) {
    return screen->loadLayout(LandItemListLayout::kFile, HeaderEx::create(Header::kHeadingLand),
                              {
                                  {"sort_button", [sort](engine::Node*) { sort(); }},
                                  {"return_button", [back](engine::Node*) { back(); }},
                              },
                              back);
}
