#!/usr/bin/env python3
"""Builds what the local server's resource download serves, server/data/resources/, from the tree:
manifest.json (the manifest's name, where the game stores the files, which files are archives to
unpack) and files/, the files themselves. The game's start road fetches every file the manifest
lists that it does not hold yet; the server answers each file's MD5 digest beside its name.

Files:
- help.zip, the help viewer's archive (help/index.json and help/<category>/<page>.txt), zipped from
  server/data/help/src/. The game reads it whole from its caches folder, so it is no archive to
  unpack.

Run it again after changing a source; its output is committed, and it writes the same bytes for the
same sources (fixed dates, names in order). --data names another data folder (tests build a copy)."""

import argparse
import json
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The date every entry carries, so that the archive's bytes follow its texts alone.
ENTRY_DATE = (2026, 12, 1, 0, 0, 0)


def help_archive(source_folder, target):
    names = []
    for folder, _, files in os.walk(source_folder):
        for name in files:
            path = os.path.join(folder, name)
            names.append(os.path.relpath(path, source_folder).replace(os.sep, "/"))
    # The index first, as the viewer reads it first; the pages by category and page number.
    def order(name):
        parts = name.split("/")
        if parts[-1] == "index.json":
            return (0, 0, 0)
        return (1, int(parts[1]), int(parts[2].split(".")[0]))
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(names, key=order):
            info = zipfile.ZipInfo(name, ENTRY_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(source_folder, name), "rb") as source:
                archive.writestr(info, source.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(HERE, "..", "server", "data"))
    data = parser.parse_args().data
    out_folder = os.path.join(data, "resources")
    files = os.path.join(out_folder, "files")
    os.makedirs(files, exist_ok=True)
    help_archive(os.path.join(data, "help", "src"), os.path.join(files, "help.zip"))
    manifest = {"manifestName": "resources", "storagePath": "caches://", "compressed": []}
    with open(os.path.join(out_folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1, sort_keys=True)
        out.write("\n")


if __name__ == "__main__":
    main()
