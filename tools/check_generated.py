#!/usr/bin/env python3
"""Checks that the committed generated files are what their generators write now.

    python3 tools/check_generated.py [--twice] [GENERATOR...]

Runs each generator named (all of them when none is; a few minutes) into a scratch folder of its
own and compares every file it writes with the one under assets/. It fails, naming the files, when
- a written file differs from the committed one or is not committed: a file edited by hand whose
  generator was not changed with it (the next run would undo the edit), or a generator changed
  without running it;
- two generators write the same file: each generated file has one writer, or whichever ran last
  would win;
- with --twice, a second run (under another string hash seed) writes other bytes: a generator's
  output may hang only on its inputs, never on the time, an unseeded draw or a set's order.
The help archive (make_resources.py) is checked by the server's own tests."""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
# Every generator that is run by itself; each runs the ones below it (see their mains).
GENERATORS = ["make_art", "make_battle_art", "make_character_art", "make_debug_art", "make_document_art",
              "make_equipment_art", "make_home_art", "make_quest_art", "make_room_art", "make_shop_art",
              "make_social_art", "make_sounds", "make_startup_art", "make_story_art", "make_switch_art",
              "make_ui_art"]


def run(generator, out, hash_seed):
    env = dict(os.environ, MIVY_ART_OUT=out, PYTHONHASHSEED=str(hash_seed))
    result = subprocess.run([sys.executable, "-B", os.path.join(HERE, generator + ".py")], env=env,
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit("%s failed:\n%s%s" % (generator, result.stdout, result.stderr))
    files = {}
    for folder, _dirs, names in os.walk(out):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, out).replace(os.sep, "/")] = f.read()
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--twice", action="store_true", help="run each twice and compare the runs")
    parser.add_argument("generators", nargs="*", metavar="GENERATOR", help=", ".join(GENERATORS))
    args = parser.parse_args()
    unknown = [g for g in args.generators if g not in GENERATORS]
    if unknown:
        parser.error("not a generator run by itself: " + ", ".join(unknown))
    faults = []
    writer = {}
    for generator in args.generators or GENERATORS:
        with tempfile.TemporaryDirectory(prefix="mivy-art-") as out:
            files = run(generator, out, 1)
        if args.twice:
            with tempfile.TemporaryDirectory(prefix="mivy-art-") as out:
                again = run(generator, out, 2)
            for rel in sorted(set(files) | set(again)):
                if files.get(rel) != again.get(rel):
                    faults.append("%s: a second run of %s writes other bytes" % (rel, generator))
        for rel, data in sorted(files.items()):
            if rel in writer:
                faults.append("%s: written by %s and by %s" % (rel, writer[rel], generator))
            writer[rel] = generator
            committed = os.path.join(ASSETS, rel)
            if not os.path.exists(committed):
                faults.append("%s: written by %s but not committed" % (rel, generator))
                continue
            with open(committed, "rb") as f:
                if f.read() != data:
                    faults.append("%s: %s writes other bytes than the committed file" % (rel, generator))
    for line in faults:
        print(line)
    print("%d files written, %d faults" % (len(writer), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
