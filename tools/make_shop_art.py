#!/usr/bin/python3
"""The generated files of the gacha, shop and reward screens, one module per group of screens:
gacha_art.py the summoning screen and its popups, event_art.py the limited-time events' layouts
and pictures. Run it again after changing a drawing."""
import event_art
import gacha_art


def main():
    gacha_art.main()
    event_art.main()


if __name__ == "__main__":
    main()
