"""The one writer of layout files (".csb", our JSON format; platform/engine/layout/FORMAT.md) for
every generator under tools/.

Generators describe nodes in design units (the 568 x 320 area); the writer stores geometry at the
content scale 2.0, as the format wants, so that a layout reads like the screen it draws:

    root = node("Node", "Layer", size=[568, 320], children=[
        node("Text", "Title", position=[284, 300], text="タイトル", fontSize=14)])
    write_layout("csb/basic/Example.csb", root)
"""
import json
import os

import make_art

CONTENT_SCALE = 2

# Fields whose numbers the loader divides by the content scale (FORMAT.md's "(scaled)").
SCALED = {"position", "size", "fontSize", "areaSize", "capInsets", "capInsetsNormal", "capInsetsPressed",
          "capInsetsDisabled", "titleFontSize", "innerSize", "itemMargin", "scrollThreshold", "offset"}
# Nested objects whose own fields may be scaled.
NESTED = {"shadow", "outline"}


def node(type_, name=None, children=None, **fields):
    """One node: its type, name, fields in design units and children (nodes)."""
    out = {"type": type_}
    if name is not None:
        out["name"] = name
    out.update(fields)
    if children:
        out["children"] = list(children)
    return out


def _scaled(value):
    if isinstance(value, (list, tuple)):
        return [_scaled(v) for v in value]
    scaled = value * CONTENT_SCALE
    return int(scaled) if float(scaled).is_integer() else round(scaled, 3)


def _store(entry):
    out = {}
    for key, value in entry.items():
        if key == "children":
            out[key] = [_store(child) for child in value]
        elif key in NESTED and isinstance(value, dict):
            out[key] = {k: (_scaled(v) if k in SCALED or k == "size" else v) for k, v in value.items()}
        elif key in SCALED:
            out[key] = _scaled(value)
        else:
            out[key] = value
    return out


def write_layout(rel, root, timelines=None):
    """Writes the layout whose root node is `root` at `rel` under assets/."""
    document = {"version": 1, "root": _store(root)}
    if timelines:
        document["timelines"] = timelines
    path = os.path.join(make_art.ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(document, ensure_ascii=False, indent=1) + "\n")
