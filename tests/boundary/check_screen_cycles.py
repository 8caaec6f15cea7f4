#!/usr/bin/env python3
"""Screens reach each other by name: no screen file includes one that includes it back.

The screens' base (src/core: the screen base, the switch, the scene registry, the API client and
its error popups) is read too: the request path every screen crosses must not loop back through
the popups to the screens.

Reads the includes of every file under the screens' folders, takes a header and its source as one
unit (what the unit's code sees of the other either way), and reports every loop of includes
between units. A screen opens a sibling by its SceneFactory name and a child calls its parent back
through functions or an interface it is given, so no such loop is needed. Then the check is run
once more with a planted file whose include closes a loop, which must be reported.

usage: check_screen_cycles.py SRC PLANTED PLANTED_AS [PLANTED PLANTED_AS ...]
  SRC        the game's source root (src/)
  PLANTED    a file read as if it were PLANTED_AS, a file under SRC; each is planted on its own
"""
import os
import re
import sys

# The libraries of screens, popups and their parts, and the screens' base.
SCREEN_FOLDERS = ("core", "battle/scene", "character", "debug", "document", "equipment", "home", "land", "quest", "replay",
                  "room", "shop", "social", "road", "tutorial", "frame", "popup")

# Loops that stay for now, each with its reason. A loop is accepted only when all of its units lie
# inside one of these.
KNOWN = [
    # The result popup is opened with the check popup that opened it, and opens it again: the two
    # popups' own signatures name each other.
    {"equipment/RefiningCheckPopup", "equipment/RefiningResultPopup"},
    # A registry and the members that enter and leave it themselves: the effect engine pauses the
    # live effects it lists, and a socket client asks the socket registry that owns it to close it.
    {"core/BishamonVfx", "core/BishamonVfxEngine"},
    {"core/QfnSocketIO", "core/QfnSocketIOClient"},
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def unit_of(path):
    return os.path.splitext(path)[0]


def read_graph(src, extra):
    """Units -> the units they include, over the screen folders; `extra` maps a file as read to
    the path it stands for."""
    files = {}
    for folder in SCREEN_FOLDERS:
        base = os.path.join(src, folder)
        for name in sorted(os.listdir(base)):
            if name.endswith((".h", ".cpp")):
                files[folder + "/" + name] = os.path.join(base, name)
    readings = [(path, full) for path, full in files.items()] + list(extra.items())
    graph = {}
    for path, full in readings:
        unit = unit_of(path)
        graph.setdefault(unit, set())
        with open(full, encoding="utf-8", errors="replace") as text:
            for line in text:
                match = INCLUDE.match(line)
                if match and match.group(1) in files and unit_of(match.group(1)) != unit:
                    graph[unit].add(unit_of(match.group(1)))
    return graph


def loops(graph):
    """The strongly connected components of more than one unit (Tarjan's, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            unit, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[unit] = min(low[unit], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[unit])
            if low[unit] == index[unit]:
                component = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.add(member)
                    if member == unit:
                        break
                if len(component) > 1:
                    found.append(component)
    return found


def unknown_loops(graph):
    return [loop for loop in loops(graph) if not any(loop <= known for known in KNOWN)]


def describe(graph, loop):
    ties = [f"    {unit} -> {other}" for unit in sorted(loop) for other in sorted(graph[unit] & loop)]
    return "  " + ", ".join(sorted(loop)) + "\n" + "\n".join(ties)


def main():
    if len(sys.argv) < 4 or len(sys.argv) % 2 != 0:
        sys.exit(__doc__)
    src, plants = sys.argv[1], list(zip(sys.argv[2::2], sys.argv[3::2]))
    graph = read_graph(src, {})
    found = unknown_loops(graph)
    if found:
        print("screen files that include each other (open the sibling by its SceneFactory name, or give the"
              " child a function or an interface to call back):")
        for loop in found:
            print(describe(graph, loop))
        return 1
    # The check itself: each planted include must close a loop that is reported.
    for planted, planted_as in plants:
        graph = read_graph(src, {planted_as: planted})
        if not any(unit_of(planted_as) in loop for loop in unknown_loops(graph)):
            print(f"a planted include loop through {planted_as} went unnoticed")
            return 1
    print("no screen file includes one that includes it back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
