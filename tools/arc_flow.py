#!/usr/bin/env python3
"""An independent answer to a cutting problem: its arc-flow model on the 100 mm grid, solved by CBC.

    arc_flow.py lp|ip ORDER_LENGTH_MM LENGTH:COUNT...     fewest stock bars, in fractions or whole
    arc_flow.py compare CUTTING_BENCH ORDER_LENGTH_MM LIST  our plan and time beside CBC's
"""
import re
import subprocess
import sys
import tempfile
import time
from collections import Counter, defaultdict
from pathlib import Path

GRID = 100


def model(order_length, pieces, whole):
    """A stock bar is a path from 0 to its length; an arc is a piece, or the offcut at the end."""
    capacity = order_length // GRID
    demand = Counter()
    for length, count in pieces:
        demand[-(-length // GRID)] += count
    nodes, arcs = {0}, []
    for width in sorted(demand, reverse=True):
        for start in range(capacity - width + 1):
            if start in nodes:
                nodes.add(start + width)
                arcs.append((start, start + width, width))
    arcs += [(node, capacity, 0) for node in sorted(nodes) if 0 < node < capacity]

    balance, supply = defaultdict(list), defaultdict(list)
    for i, (start, end, width) in enumerate(arcs):
        balance[start].append(f"- x{i}")
        balance[end].append(f"+ x{i}")
        supply[width].append(f"+ x{i}")
    lines = ["Minimize", " obj: bars", "Subject To", "bars", *balance[0], "= 0"]
    for node in sorted(nodes - {0, capacity}):
        lines += [*balance[node], "= 0"]
    for width, count in demand.items():
        lines += [*supply[width], f">= {count}"]
    if whole:
        lines += ["General", "bars", *(f"x{i}" for i in range(len(arcs)))]
    return "\n".join(lines + ["End", ""])


def solve(order_length, pieces, whole):
    with tempfile.TemporaryDirectory() as folder:
        problem, answer = Path(folder, "cut.lp"), Path(folder, "cut.sol")
        problem.write_text(model(order_length, pieces, whole))
        started = time.perf_counter()
        subprocess.run(["cbc", problem, "solve", "solution", answer], check=True, stdout=subprocess.DEVNULL)
        seconds = time.perf_counter() - started
        return float(re.match(r"Optimal - objective value (\S+)", answer.read_text())[1]), seconds


def compare(bench, order_length, path):
    rows = [line.split(";") for line in Path(path).read_text(encoding="cp949").splitlines()]
    pieces = [(int(row[4]), int(row[6])) for row in rows if len(row) > 7 and row[4].isdigit()]
    started = time.perf_counter()
    plan = subprocess.run([bench, path, order_length], check=True, capture_output=True, text=True).stdout
    seconds = time.perf_counter() - started
    bars = sum(int(line.split()[0]) for line in plan.splitlines())
    fewest, cbc_seconds = solve(int(order_length), pieces, True)
    print(f"| {Path(path).name} | {fewest:.0f} | {bars - fewest:.0f} | {seconds / cbc_seconds:.2f} |")


if __name__ == "__main__":
    if sys.argv[1:2] == ["compare"]:
        compare(*sys.argv[2:])
    elif sys.argv[1:2] in (["lp"], ["ip"]):
        demands = [tuple(map(int, word.split(":"))) for word in sys.argv[3:]]
        print(solve(int(sys.argv[2]), demands, sys.argv[1] == "ip")[0])
    else:
        sys.exit(__doc__)
