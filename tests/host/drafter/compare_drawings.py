"""Compares a drawing with its copy, in the file's own records and as an independent reader sees them.

Prints one line for each difference, and nothing when the copy holds the same:
- the entities of the ENTITIES section or of a block, by kind and layer, differ in the files' records;
- the independent reader finds an entity, block or group in the original that it misses in the copy
  (it may find more in the copy: it steps over entities whose handles repeat, which the copy renumbers);
- the copy has an audit finding more often than the original.
"""

import collections
import re
import sys

from ezdxf import recover


def pairs(path):
    """Group codes and values; text is UTF-8 from R2007 on, else escaped or in the file's code page."""
    with open(path, "rb") as file:
        content = file.read()
    version = re.search(rb"\$ACADVER\s+1\s+AC(\d+)", content)
    text = content.decode("utf-8" if version and int(version[1]) >= 1021 else "latin-1", "replace")
    text = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda match: chr(int(match[1], 16)), text)
    lines = text.split("\n")
    return [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


def recorded(path):
    """Kind and layer of each entity, by the block that holds it; the ENTITIES section is ''."""
    found = collections.defaultdict(list)
    section = owner = None
    entity = None
    for code, value in pairs(path):
        if code == "0":
            if entity:
                found[owner].append(tuple(entity))
            entity = None
            if value == "SECTION":
                section = "?"
            elif value == "ENDSEC":
                section = None
            elif value == "BLOCK" and section == "BLOCKS":
                owner = "?"
            elif value == "ENDBLK":
                owner = None
            elif section == "ENTITIES" or (section == "BLOCKS" and owner not in (None, "?")):
                entity = [value, "0"]
                owner = "" if section == "ENTITIES" else owner
        elif code == "2" and section == "?":
            section = value
        elif code == "2" and owner == "?":
            owner = value.upper()
        elif code == "8" and entity:
            entity[1] = value.upper()
    return found


def seen(path):
    document, auditor = recover.readfile(path)
    spaces = {}
    for block in document.blocks:
        spaces[block.name.upper()] = collections.Counter(
            (entity.dxftype(), entity.dxf.layer.upper() if entity.dxf.is_supported("layer") else "")
            for entity in block)
    groups = {name for name, _ in document.groups}
    return spaces, groups, collections.Counter(finding.code for finding in auditor.errors)


def compare(original_path, copy_path):
    differences = []
    original, copy = recorded(original_path), recorded(copy_path)
    for owner in sorted(set(original) | set(copy)):
        if original.get(owner, []) != copy.get(owner, []):
            differences.append(f"records of '{owner}': {original.get(owner)} became {copy.get(owner)}")

    spaces, groups, findings = seen(original_path)
    copied_spaces, copied_groups, copied_findings = seen(copy_path)
    for name, entities in spaces.items():
        # The reader makes the arrow blocks that a dimension style names, if the file has none.
        if name in copied_spaces or name.upper() in original:
            lost = entities - copied_spaces.get(name, collections.Counter())
            if lost:
                differences.append(f"{name} lost {sorted(lost.elements())}")
    if groups - copied_groups:
        differences.append(f"groups lost: {sorted(groups - copied_groups)}")
    for code, count in (copied_findings - findings).items():
        differences.append(f"audit finding {code} appears {count} more times")
    return differences


if __name__ == "__main__":
    print("\n".join(compare(sys.argv[1], sys.argv[2])))
