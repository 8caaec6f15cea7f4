#!/usr/bin/python3
"""The generated files of the gacha, shop and reward screens: event_art.py, the limited-time
events' layouts and pictures. Run it again after changing a drawing."""
import event_art


def main():
    event_art.main()


if __name__ == "__main__":
    main()
