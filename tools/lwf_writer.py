"""The one writer of movie files (".lwf", our JSON format; platform/lwf/FORMAT.md) for every
generator under tools/.

`write_movie("footer/footer.lwf", movie)` writes the movie document under assets/flash/lwf/.
"""
import json
import os
import re

import make_art

LWF_DIR = os.path.join(make_art.ROOT, "flash", "lwf")
FPS = 30


def write_movie(rel, movie):
    """Writes the movie document at `rel` under assets/flash/lwf/."""
    path = os.path.join(LWF_DIR, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(movie, ensure_ascii=False, indent=1)
    # Lists of numbers and of names on one line each, so that keys read as rows.
    text = re.sub(r"\[\s*([^\[\]{}]*?)\s*\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")
