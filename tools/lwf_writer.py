"""Writes movie documents (".lwf", platform/lwf/FORMAT.md) under assets/flash/lwf/, the one writer
the art generators share.

A movie is the format's JSON object, built as Python dicts and lists by the generator.
"""
import json
import os
import re

import make_art

LWF_DIR = os.path.join(make_art.ROOT, "flash", "lwf")
FPS = 30


def write_movie(rel, movie):
    """Writes `movie` at `rel` under flash/lwf/."""
    path = os.path.join(LWF_DIR, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(movie, ensure_ascii=False, indent=1)
    # Lists of numbers and of names on one line each, so that keys read as rows.
    text = re.sub(r"\[\s*([^\[\]{}]*?)\s*\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")
