"""The replay of seen conversations, for make_story_art.py: the replay menu's and the replay
lists' layouts, the list rows' frames, the sliding frame, the side buttons, the event banners and
their frame, and the empty-list notice.

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer. The node names
here are the ones the replay's code binds:

- csb/land/LandConversationListItemLayer.csb: a 290 x 65 root with the image "background"
  holding the texts "text1" (the centred title) to "text4" (the stage name beside the icon) and
  the node "stage_icon_node".
- csb/land/LandRecollectionSceneLayer.csb: "frame" with "title.text"; "return_button".
- csb/land/RecollectionStageSelectScene.csb: the same with "back_button" and "next_button" beside
  the frame.
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout

W, H = 568, 320
WHITE = (255, 255, 255, 255)
INK = [50, 40, 30]
LAND = "image/UI/frame/09_land/"
ROW_DEFAULT = LAND + "country_frame10.png"
ROW_MENU = LAND + "country_frame17.png"
ROW_EVENT = LAND + "country_frame11.png"
ROW_CHARA = "image/UI/frame/00_base/frame04.png"
FRAME = LAND + "country_frame12.png"
TITLE = LAND + "country_frame13.png"
NOTICE = "image/UI/font/09_land/country_font19.png"
BANNER_FRAME = "image/UI/event/banner01.png"
ARROWS = {"next_button": "image/UI/button/09_land/arrow_next.png",
          "back_button": "image/UI/button/09_land/arrow_back.png"}
RETURN = "image/UI/popup/button_gray.png"
# The row frames are nine-sliced; these are their corners, in points.
ROW_INSETS = [14, 12, 16, 14]
def row_frame(rel, light, dark, rim):
    """A rounded plate with a light top and a rim, nine-sliced by the cell layout."""
    img = make_art.Image(120, 56)
    img.round_rect(0, 2, 120, 56, 16, (0, 0, 0, 90))
    img.round_rect(0, 0, 120, 54, 16, rim)
    ui_frame_art.vertical_gradient(img, 4, 4, 116, 50, light, dark, 12)
    img.round_rect(10, 7, 110, 20, 7, (255, 255, 255, 60))
    img.save(rel)


def sliding_frame():
    img = make_art.Image(120, 120)
    img.round_rect(0, 0, 120, 120, 22, (120, 86, 48, 255))
    img.round_rect(5, 5, 115, 115, 18, (246, 236, 212, 245))
    img.save(FRAME)
    title = make_art.Image(100, 40)
    title.round_rect(0, 0, 100, 40, 14, (150, 100, 40, 255))
    ui_frame_art.vertical_gradient(title, 3, 3, 97, 37, (110, 70, 40, 255), (70, 40, 20, 255), 11)
    title.save(TITLE)


def arrow(rel, pointing_right):
    img = make_art.Image(64, 80)
    img.round_rect(0, 0, 64, 80, 18, (0, 0, 0, 80))
    img.round_rect(2, 2, 62, 76, 16, (240, 214, 150, 255))
    ui_frame_art.vertical_gradient(img, 6, 6, 58, 72, (230, 150, 60, 255), (160, 80, 30, 255), 12)
    for y in range(20, 60):
        half = 20 - abs(y - 40)
        x0, x1 = (24, 24 + half) if pointing_right else (40 - half, 40)
        img.rect(x0, y, x1, y + 1, WHITE)
    img.save(rel)


def notice():
    img = make_art.Image(360, 60)
    img.round_rect(0, 0, 360, 60, 18, (60, 44, 30, 200))
    ui_frame_art.centred_text(img, "NOTHING TO REPLAY YET", 180, 30, 3, WHITE)
    img.save(NOTICE)


def banners():
    """The frame laid over the events' banners (event_art.py draws them, 232 x 60 points)."""
    w, h = 464, 120
    frame = make_art.Image(w, h)
    frame.round_rect(0, 0, w, h, 14, (236, 200, 110, 255))
    for y in range(8, h - 8):
        for x in range(8, w - 8):
            frame.px[y * w + x] = [0, 0, 0, 0]
    frame.save(BANNER_FRAME)


# ---- layouts ----

def text(name, s, x, y, size, visible=True, anchor=(0.5, 0.5), align="center", width=250):
    return node("Text", name, text=s, fontSize=size, textColor=INK, anchor=list(anchor), position=[x, y],
                areaSize=[width, 24], hAlign=align, vAlign="center", visible=visible)


def cell_layout():
    background = node("Image", "background", image=ROW_DEFAULT, scale9=True, capInsets=ROW_INSETS,
                      anchor=[0.5, 0.5], position=[145, 32.5], size=[286, 60], children=[
                          text("text1", "", 143, 30, 13),
                          text("text2", "", 20, 48, 8, visible=False, anchor=(0, 0.5), align="left", width=120),
                          text("text3", "", 266, 48, 8, visible=False, anchor=(1, 0.5), align="right", width=120),
                          text("text4", "", 96, 30, 12, visible=False, anchor=(0, 0.5), align="left", width=180),
                          node("Node", "stage_icon_node", anchor=[0.5, 0.5], position=[50, 30])])
    write_layout("csb/land/LandConversationListItemLayer.csb",
                 node("Node", "LandConversationListItemLayer", size=[290, 65], anchor=[0, 0], children=[background]))


def screen_layout(rel, name, side_buttons):
    frame = node("Image", "frame", image=FRAME, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0, 0],
                 position=[119, 8], size=[330, 246], children=[
                     node("Image", "title", image=TITLE, scale9=True, capInsets=[14, 12, 14, 12], anchor=[0.5, 0.5],
                          position=[165, 226], size=[220, 26], children=[
                              node("Text", "text", text="掛け合い一覧", fontSize=13, textColor=[255, 255, 255], anchor=[0.5, 0.5],
                                   position=[110, 13], areaSize=[210, 24], hAlign="center", vAlign="center")])])
    children = [node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[198, 176, 138, 255]),
                frame,
                node("Button", "return_button", normal=RETURN, scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                     position=[510, 24], size=[90, 28], title="戻る", titleFontSize=10, titleColor=[255, 255, 255])]
    if side_buttons:
        children += [node("Button", "back_button", normal=ARROWS["back_button"], anchor=[0.5, 0.5], position=[90, 131],
                          size=[32, 40]),
                     node("Button", "next_button", normal=ARROWS["next_button"], anchor=[0.5, 0.5], position=[478, 131],
                          size=[32, 40])]
    write_layout(rel, node("Node", name, size=[W, H], anchor=[0, 0], children=children))


def main():
    row_frame(ROW_DEFAULT, (252, 246, 228, 255), (226, 210, 176, 255), (150, 110, 60, 255))
    row_frame(ROW_MENU, (250, 250, 255, 255), (200, 214, 240, 255), (70, 90, 150, 255))
    row_frame(ROW_EVENT, (255, 236, 210, 255), (240, 190, 130, 255), (170, 100, 40, 255))
    row_frame(ROW_CHARA, (236, 250, 230, 255), (190, 226, 180, 255), (70, 130, 60, 255))
    sliding_frame()
    for name, rel in ARROWS.items():
        arrow(rel, name == "next_button")
    notice()
    banners()
    cell_layout()
    screen_layout("csb/land/LandRecollectionSceneLayer.csb", "LandRecollectionSceneLayer", False)
    screen_layout("csb/land/RecollectionStageSelectScene.csb", "RecollectionStageSelectScene", True)
