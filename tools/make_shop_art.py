#!/usr/bin/python3
"""The generated files of the gacha, shop and reward screens under assets/, one module per group
of screens. Run it again after changing a drawing: `python3 tools/make_shop_art.py`.

- The summoning screen and its popups: gacha_art.py.
- The limited-time events' layouts and pictures: event_art.py (also the mission list's cell).
- The present box, the missions and the beginner board: present_mission_art.py.
- The stone shop, the item and avatar shop, the ring exchange and the box expansion: store_art.py.
"""
import event_art
import gacha_art
import present_mission_art
import store_art


def main():
    gacha_art.main()
    event_art.main()
    present_mission_art.main()
    store_art.main()


if __name__ == "__main__":
    main()
