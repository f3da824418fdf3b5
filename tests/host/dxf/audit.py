"""Prints what an independent reader finds wrong with a drawing, then the kinds in its model space."""

import sys

from ezdxf import recover

document, auditor = recover.readfile(sys.argv[1])
for finding in auditor.errors + auditor.fixes:
    print(finding.message)
print(" ".join(entity.dxftype() for entity in document.modelspace()))
