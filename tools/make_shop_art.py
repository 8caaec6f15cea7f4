#!/usr/bin/python3
"""Draws the layouts, movies and pictures of the gacha, shop and reward screens under assets/
(subsystem 16). Run it again after changing a drawing: `python3 tools/make_shop_art.py`.

- The limited-time events' layouts and pictures: event_art.py (also the mission list's cell).
- The present box, the missions and the beginner board: present_mission_art.py.
"""
import event_art
import present_mission_art


def main():
    event_art.main()
    present_mission_art.main()


if __name__ == "__main__":
    main()
