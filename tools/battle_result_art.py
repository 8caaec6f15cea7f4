"""The stand-alone battle result's pictures, for make_battle_art.py, drawn at the content scale
(2 pixels a point):

- image/battle/result/: "headline.png" (the RESULT band), "stageNameMask.png" (the stage name's
  plate), "frame1.png" (the score frame, 556 x 120 points) and "frame2.png" (the chest frame of
  the same size), "bgMask.png" (the dimmed band above the frame), "expGaugeBg.png" and
  "expGauge.png" (the level gauge), "value0.png" (the stamp);
- image/battle/chest/1.png to 3.png, the chests of the three kinds;
- image/item/1.png to 6.png, the items the sample drops hold;
- image/chara/4/chara.png, the fourth of the characters standing on the result.
"""
import make_art

BROWN = (90, 60, 30, 255)
CREAM = (255, 246, 228, 255)
GOLD = (240, 190, 40, 255)


def frame(path, inner):
    img = make_art.Image(1112, 240)
    img.round_rect(0, 0, 1112, 240, 18, BROWN)
    img.round_rect(8, 8, 1104, 232, 12, inner)
    img.save(path)


def main():
    head = make_art.Image(480, 72)
    head.round_rect(0, 0, 480, 72, 16, BROWN)
    head.round_rect(6, 6, 474, 66, 12, (200, 90, 50, 255))
    head.text_centred("RESULT", 240, 36, 6, (255, 255, 255, 255))
    head.save("image/battle/result/headline.png")
    plate = make_art.Image(480, 56)
    plate.round_rect(0, 0, 480, 56, 14, (40, 30, 20, 200))
    plate.save("image/battle/result/stageNameMask.png")
    # The counters are white: the frames are dark under them.
    frame("image/battle/result/frame1.png", (70, 50, 36, 235))
    frame("image/battle/result/frame2.png", (90, 64, 44, 235))
    mask = make_art.Image(1112, 120)
    mask.rect(0, 0, 1112, 120, (0, 0, 0, 90))
    mask.save("image/battle/result/bgMask.png")
    gauge_bg = make_art.Image(200, 28)
    gauge_bg.round_rect(0, 0, 200, 28, 8, BROWN)
    gauge_bg.round_rect(4, 4, 196, 24, 6, (60, 50, 40, 255))
    gauge_bg.save("image/battle/result/expGaugeBg.png")
    gauge = make_art.Image(188, 16)
    gauge.round_rect(0, 0, 188, 16, 6, (90, 200, 250, 255))
    gauge.save("image/battle/result/expGauge.png")
    stamp = make_art.Image(220, 96)
    stamp.round_rect(0, 0, 220, 96, 20, (210, 40, 30, 255))
    stamp.round_rect(8, 8, 212, 88, 14, (255, 250, 240, 255))
    stamp.text_centred("CLEAR", 110, 48, 6, (210, 40, 30, 255))
    stamp.save("image/battle/result/value0.png")
    for n, colour in ((1, (170, 110, 60, 255)), (2, (190, 200, 210, 255)), (3, GOLD)):
        chest = make_art.Image(80, 64)
        chest.round_rect(0, 12, 80, 64, 8, (80, 50, 20, 255))
        chest.round_rect(6, 18, 74, 58, 6, colour)
        chest.round_rect(0, 0, 80, 24, 10, (80, 50, 20, 255))
        chest.round_rect(6, 6, 74, 20, 6, colour)
        chest.rect(34, 24, 46, 40, (60, 40, 20, 255))
        chest.save("image/battle/chest/%d.png" % n)
    items = [(60, 170, 90), (60, 120, 220), (220, 70, 60), (240, 190, 40), (160, 90, 200), (120, 200, 220)]
    for n, (r, g, b) in enumerate(items, 1):
        item = make_art.Image(72, 72)
        item.ellipse(36, 36, 32, 32, (r // 2, g // 2, b // 2, 255))
        item.ellipse(36, 36, 26, 26, (r, g, b, 255))
        item.ellipse(28, 26, 8, 6, (255, 255, 255, 200))
        item.save("image/item/%d.png" % n)


if __name__ == "__main__":
    main()
