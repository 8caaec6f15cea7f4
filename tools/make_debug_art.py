#!/usr/bin/python3
"""The debug scenes' pictures: the two faces of the turn-order simulator's strip
("image/chara/face/1.png" and "2.png", 40 x 40 points), whose icons show face (number mod 2) + 1
under the character's number; the plain button the test scenes label in code
("image/UI/button/00_base/button03.png", 110 x 30 points) and the simulator's reset button
("image/load.png", 40 x 40 points); the battle effect viewer's character 246
("image/chara/246/chara.png") and the match start's opponents 5001 to 5005 (their "_thum.png").

Run it again after changing a drawing; the outputs are committed under assets/.
"""
import make_art

SIZE = 80  # pixels at content scale 2.0


def face(base, hair):
    img = make_art.Image(SIZE, SIZE)
    img.round_rect(0, 0, SIZE, SIZE, 10, (40, 40, 60, 255))
    img.round_rect(4, 4, SIZE - 4, SIZE - 4, 8, base)
    img.ellipse(SIZE // 2, SIZE // 2 + 6, 24, 26, (250, 220, 190, 255))
    img.ellipse(SIZE // 2, SIZE // 2 - 16, 26, 14, hair)
    for dx in (-9, 9):
        img.ellipse(SIZE // 2 + dx, SIZE // 2 + 6, 3, 4, (40, 30, 30, 255))
    return img


def main():
    face((120, 170, 230, 255), (90, 60, 40, 255)).save("image/chara/face/1.png")
    face((230, 140, 120, 255), (230, 200, 80, 255)).save("image/chara/face/2.png")
    make_art.button(220, 60, "", (70, 110, 170, 255)).save("image/UI/button/00_base/button03.png")
    reset = make_art.Image(SIZE, SIZE)
    reset.ellipse(SIZE // 2, SIZE // 2, 38, 38, (200, 60, 60, 255))
    reset.ellipse(SIZE // 2, SIZE // 2, 30, 30, (250, 240, 230, 255))
    reset.ellipse(SIZE // 2, SIZE // 2, 22, 22, (200, 60, 60, 255))
    reset.save("image/load.png")


if __name__ == "__main__":
    main()
