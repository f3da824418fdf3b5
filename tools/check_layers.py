#!/usr/bin/env python3
"""Fails when a folder under src/ includes or links one that lies above it (see docs/architecture.md)."""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"

FOUNDATION = ["platform", "base", "geometry", "records"]
ENGINES = FOUNDATION + ["rebar", "settings", "schedule", "cadlink", "model", "drafting", "server"]
SHELL = ["widgets", "core", "dialogs"]
FEATURES = ["tags", "barlist", "shop", "members", "project", "admin", "utilities"]
ROWS = ENGINES + SHELL + FEATURES + ["app"]

MAY_USE = {layer: set(ROWS[: row + 1]) for row, layer in enumerate(ROWS)}
MAY_USE.update({feature: set(ROWS) - {"app"} for feature in FEATURES})
MAY_USE["widgets"] = {*FOUNDATION, "widgets"}
MAY_USE["host"] = {"platform", "base", "geometry", "host"}
MAY_USE["plugin"] = {*FOUNDATION, "widgets", "host", "plugin"}
MAY_USE["nesting"] = {*FOUNDATION, "widgets", "nesting"}
MAY_USE["launchers"] = {*FOUNDATION, "widgets", "host", "plugin", "launchers"}
MAY_USE["projectserver"] = {"platform", "base", "records", "projectserver"}

WINDOW_LIBRARIES = re.compile(r"Qt6::(Widgets|PrintSupport|OpenGLWidgets)")
WINDOWLESS_FOLDERS = ("host/database", "host/dxf")


def may_have_windows(path):
    if path.as_posix().startswith(WINDOWLESS_FOLDERS):
        return False
    return path.parts[0] not in ENGINES + FEATURES + ["projectserver"] or "ui" in path.parts


def uses(file):
    """What `file` includes or links, as paths below src/ and names of outside targets."""
    text = file.read_text(encoding="utf-8")
    if file.name != "CMakeLists.txt":
        return re.findall(r'^#include "([^"]+/[^"]+)"', text, re.MULTILINE)
    text = re.sub(r"#.*", "", text)
    return " ".join(re.findall(r"\b(?:USES|PRIVATE)\s(.*?)(?=\bTESTS_|\))", text, re.DOTALL)).split()


def faults(file):
    path = file.relative_to(SRC)
    layer = path.parts[0]
    if layer not in MAY_USE:
        yield f"{path}: '{layer}' is no layer"
        return
    for use in uses(file):
        used = Path(use)
        is_ours = used.parts[0] in MAY_USE
        if is_ours and used.parts[0] not in MAY_USE[layer]:
            yield f"{path}: '{layer}' may not use {use}"
        elif not may_have_windows(path):
            if WINDOW_LIBRARIES.match(use) or (is_ours and may_have_windows(used)):
                yield f"{path}: a folder without windows may not use {use}"


def main():
    files = [f for f in sorted(SRC.rglob("*")) if f.suffix in (".h", ".cpp") or f.name == "CMakeLists.txt"]
    found = [fault for file in files for fault in faults(file)]
    if found:
        sys.exit("\n".join(found))


if __name__ == "__main__":
    main()
