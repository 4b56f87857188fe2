#!/usr/bin/env python3
"""Checks that no file of a lower layer includes a file of a higher one.

The layers, lowest first, and the folders that make them (paths under the source root):
  contract     app/contract/
  core         app/ (what is not in another layer)
  ui           app/ui/
The demo service builds on the contract alone, and the web session module on nothing of ours.
Prints each offending include as "file:line: includes higher-layer file" and exits 1 if any.

Usage: check_layers.py [source root]
"""

import pathlib
import re
import sys

RANKS = {"contract": 0, "core": 1, "ui": 2}
# The most a file of these places may include, by their own rank or by what they are.
CEILING = {"contract": 0, "core": 1, "ui": 2, "demo-service": 0, "web_session": -1}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = ("*.h", "*.cpp")


def layer_of(root: pathlib.Path, path: pathlib.Path):
    """The layer a file of ours belongs to, or None for a file outside the layers."""
    relative = path.resolve().relative_to(root).as_posix()
    if relative.startswith("app/contract/"):
        return "contract"
    if relative.startswith("app/ui/"):
        return "ui"
    if relative.startswith("app/web_session/"):
        return "web_session"
    if relative.startswith("app/"):
        return "core"
    if relative.startswith("demo-service/"):
        return "demo-service"
    return None


def ui_folders(root: pathlib.Path):
    # The QML module's headers are also found by file name (its type registration needs that).
    ui = root / "app" / "ui"
    return [p for p in ui.rglob("*") if p.is_dir()] if ui.is_dir() else []


def resolve(root, folders, source: pathlib.Path, name: str):
    for base in [source.parent, root / "app", *folders]:
        candidate = base / name
        if candidate.is_file():
            return candidate.resolve()
    return None  # a generated header or one of another project


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    folders = ui_folders(root)
    problems = []
    for top in ("app", "demo-service"):
        for pattern in SOURCES:
            for source in sorted((root / top).rglob(pattern)):
                own = layer_of(root, source)
                if own is None:
                    continue
                for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = resolve(root, folders, source, match.group(1))
                    if target is None:
                        continue
                    theirs = layer_of(root, target)
                    if theirs is None or theirs == own:
                        continue
                    if RANKS.get(theirs, 99) > CEILING[own]:
                        problems.append(
                            f"{source.relative_to(root)}:{number}: the {own} layer includes "
                            f'"{match.group(1)}" of the {theirs} layer'
                        )
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
