#!/usr/bin/env python3
"""Draws the layouts and pictures of the gacha, shop and reward screens under assets/ (subsystem
16), one module per group of screens: gacha_art.py the summoning screen and its popups.

Run it again after changing a drawing: `python3 tools/make_shop_art.py`."""
import gacha_art


def main():
    gacha_art.main()


if __name__ == "__main__":
    main()
