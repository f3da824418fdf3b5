"""Writes plans of the sample building's third floor as another program draws them, with ezdxf, into the
folder given as the argument: NAME.dxf for each plan, whose case is NAME.json beside this script.

drawn_families: a return stair, a straight ramp, a pit, a flat-slab bay with an opening and a mat with a
strip footing, drawn in the program's own way (outlines as closed polylines, treads and sides as lines,
marks as paragraph texts but for the bay's, a single-line text, colours by layer) and turned a quarter to
the left about the origin, then moved far from it. Its cases: drawn_families.json walks the stair, the ramp
and the pit, drawn_families.attached.json the mat with its strip footing and the flat slab with its
opening, each picked on its outline.

drawn_quantities: a ramp long enough that its bars along the slope take three order lengths and, beyond it,
a balcony parapet drawn as its closed outline, turned by 143 degrees about the origin and moved far from it.
Its case drawn_quantities.json walks the ramp, drawn_quantities.balcony.json the parapet.

drawn_girders: a row of four columns C1 with a chain of G1 girders between their faces, outlines and faces
in colour 2 by layer, marks as single-line texts beside them, turned by 217 degrees about the origin and moved
far from it. Its case drawn_girders.json draws the girders' schedule, then draws it again under the girders'
member kind before the totals and the cutting plan.

drawn_pit: a pit whose clear box of 2,800 by 2,000 leaves its chair grid a rest of less than half a spacing
along it and, beside it, a pit of 2,700 by 1,900 whose inner uprights take whole spacings, each drawn as its
closed outline with its mark inside, turned by 270 degrees about the origin and moved far from it. Its case
drawn_pit.json draws the first by the box of its corners, drawn_pit.whole.json the second.
"""
import math

import sys
from pathlib import Path

import ezdxf

BYLAYER = 256

# The plan's local axes, in millimetres, are turned a quarter to the left, then moved by this much.
ORIGIN = (500_000.0, 1_380_000.0)

# The stair: two flights of 1,200 beside a well of 200, each 3,000 long, and a landing of 1,400 beyond them.
FLIGHT_WIDTH = 1200
WELL_WIDTH = 200
FLIGHT_LENGTH = 3000
LANDING_DEPTH = 1400
TREAD = 250

# The ramp: 3,500 wide and 12,000 long in plan, 2,000 beyond the stair.
RAMP_LEFT = 2 * FLIGHT_WIDTH + WELL_WIDTH + 2000
RAMP_WIDTH = 3500
RAMP_LENGTH = 12000

# The pit: a clear box of 3,000 by 2,000 beyond the ramp.
PIT_LEFT = RAMP_LEFT + RAMP_WIDTH + 2000
PIT_BOTTOM = 1000
PIT_LENGTH = 3000
PIT_WIDTH = 2000

# The flat-slab bay FS1, 7,200 by 6,000 beyond the pit, and an opening of 1,500 by 1,000 in it, clear of the
# bay's mark at its middle.
BAY_LEFT = PIT_LEFT + PIT_LENGTH + 2000
BAY_LENGTH = 7200
BAY_WIDTH = 6000
OPENING = (BAY_LEFT + 1000, 4000, BAY_LEFT + 2500, 5000)

# The mat M1, 8,000 by 6,000 beyond the bay, and the strip footing WF1 in it, 5,000 long and 1,000 wide, its
# middle off the mat's, where the mat's mark stands.
MAT_LEFT = BAY_LEFT + BAY_LENGTH + 2000
MAT_LENGTH = 8000
MAT_WIDTH = 6000
STRIP = (MAT_LEFT + 1000, 4500, MAT_LEFT + 6000, 5500)

MARK_HEIGHT = 300


class Placement:
    """How a plan's local axes lie in the drawing: turned about the origin by `degrees`, then moved."""

    def __init__(self, degrees, origin):
        self.cos = math.cos(math.radians(degrees))
        self.sin = math.sin(math.radians(degrees))
        self.origin = origin

    def __call__(self, x, y):
        return (round(self.origin[0] + x * self.cos - y * self.sin, 6),
                round(self.origin[1] + x * self.sin + y * self.cos, 6))


QUARTER = Placement(90, ORIGIN)
placed = QUARTER


def box(x0, y0, x1, y1):
    return [placed(x0, y0), placed(x1, y0), placed(x1, y1), placed(x0, y1)]


def add_layers(doc):
    for name, color in (("A-STAIR", 6), ("A-RAMP", 3), ("S-PIT", 1), ("S-SLAB", 4), ("S-FOUND", 5),
                        ("A-ANNO", 7)):
        doc.layers.add(name, color=color)


def mark(space, text, x, y):
    space.add_mtext(text, dxfattribs={"layer": "A-ANNO", "char_height": MARK_HEIGHT, "color": BYLAYER,
                                      "insert": placed(x, y), "rotation": 90})


def single_line_mark(space, text, x, y):
    space.add_text(text, dxfattribs={"layer": "A-ANNO", "height": MARK_HEIGHT, "color": BYLAYER,
                                     "insert": placed(x, y), "rotation": 90})


def draw_stair(space):
    layer = {"layer": "A-STAIR", "color": BYLAYER}
    right = 2 * FLIGHT_WIDTH + WELL_WIDTH
    top = FLIGHT_LENGTH + LANDING_DEPTH
    space.add_lwpolyline(box(0, 0, right, top), close=True, dxfattribs=layer)
    space.add_line(placed(0, FLIGHT_LENGTH), placed(right, FLIGHT_LENGTH), dxfattribs=layer)
    space.add_lwpolyline(box(FLIGHT_WIDTH, 0, FLIGHT_WIDTH + WELL_WIDTH, FLIGHT_LENGTH), close=True,
                         dxfattribs=layer)
    for y in range(TREAD, FLIGHT_LENGTH, TREAD):
        space.add_line(placed(0, y), placed(FLIGHT_WIDTH, y), dxfattribs=layer)
        space.add_line(placed(right - FLIGHT_WIDTH, y), placed(right, y), dxfattribs=layer)
    mark(space, "ST1", 0, top + MARK_HEIGHT)


def draw_ramp(space):
    layer = {"layer": "A-RAMP", "color": BYLAYER}
    left, right = RAMP_LEFT, RAMP_LEFT + RAMP_WIDTH
    for start, end in (((left, 0), (left, RAMP_LENGTH)), ((right, 0), (right, RAMP_LENGTH)),
                       ((left, 0), (right, 0)), ((left, RAMP_LENGTH), (right, RAMP_LENGTH))):
        space.add_line(placed(*start), placed(*end), dxfattribs=layer)
    middle = left + RAMP_WIDTH / 2
    head = RAMP_WIDTH / 4
    tip = (middle, RAMP_LENGTH * 3 / 4)
    space.add_lwpolyline([placed(middle, RAMP_LENGTH / 4), placed(*tip)], dxfattribs=layer)
    space.add_lwpolyline([placed(middle - head, tip[1] - head), placed(*tip), placed(middle + head, tip[1] - head)],
                         dxfattribs=layer)
    mark(space, "SR1", left, RAMP_LENGTH + MARK_HEIGHT)


def draw_pit(space):
    layer = {"layer": "S-PIT", "color": BYLAYER}
    space.add_lwpolyline(box(PIT_LEFT, PIT_BOTTOM, PIT_LEFT + PIT_LENGTH, PIT_BOTTOM + PIT_WIDTH), close=True,
                         dxfattribs=layer)
    mark(space, "PIT1", PIT_LEFT + PIT_LENGTH / 3, PIT_BOTTOM + PIT_WIDTH / 2)


def draw_flat_slab(space):
    layer = {"layer": "S-SLAB", "color": BYLAYER}
    space.add_lwpolyline(box(BAY_LEFT, 0, BAY_LEFT + BAY_LENGTH, BAY_WIDTH), close=True, dxfattribs=layer)
    space.add_lwpolyline(box(*OPENING), close=True, dxfattribs=layer)
    single_line_mark(space, "FS1", BAY_LEFT + BAY_LENGTH / 2, BAY_WIDTH / 2)


def draw_mat(space):
    layer = {"layer": "S-FOUND", "color": BYLAYER}
    space.add_lwpolyline(box(MAT_LEFT, 0, MAT_LEFT + MAT_LENGTH, MAT_WIDTH), close=True, dxfattribs=layer)
    space.add_lwpolyline(box(*STRIP), close=True, dxfattribs=layer)
    mark(space, "M1", MAT_LEFT + MAT_LENGTH / 2, MAT_WIDTH / 2)
    mark(space, "WF1", (STRIP[0] + STRIP[2]) / 2, (STRIP[1] + STRIP[3]) / 2)


def write_drawn_families(folder):
    doc = ezdxf.new("R2013")
    add_layers(doc)
    space = doc.modelspace()
    draw_stair(space)
    draw_ramp(space)
    draw_pit(space)
    draw_flat_slab(space)
    draw_mat(space)
    doc.saveas(folder / "drawn_families.dxf")


# drawn_quantities: the ramp SR1, 3,300 wide and 14,100 long, rising the storey of 3,000 along 14,415.6 of
# slope.
QUANTITIES_ORIGIN = (-730_000.0, 2_150_000.0)
QUANTITIES_DEGREES = 143
LONG_RAMP_WIDTH = 3300
LONG_RAMP_LENGTH = 14100
# The parapet WB1, 5,300 by 200, well beyond the ramp's far end and its mark.
PARAPET_BOTTOM = 22000
PARAPET_LENGTH = 5300
PARAPET_THICKNESS = 200


def draw_long_ramp(space, at):
    layer = {"layer": "A-RAMP", "color": BYLAYER}
    left, right = 0, LONG_RAMP_WIDTH
    for start, end in (((left, 0), (left, LONG_RAMP_LENGTH)), ((right, 0), (right, LONG_RAMP_LENGTH)),
                       ((left, 0), (right, 0)), ((left, LONG_RAMP_LENGTH), (right, LONG_RAMP_LENGTH))):
        space.add_line(at(*start), at(*end), dxfattribs=layer)
    space.add_mtext("SR1", dxfattribs={"layer": "A-ANNO", "char_height": MARK_HEIGHT, "color": BYLAYER,
                                       "insert": at(left, LONG_RAMP_LENGTH + MARK_HEIGHT),
                                       "rotation": QUANTITIES_DEGREES})


def draw_parapet(space, at):
    layer = {"layer": "S-SLAB", "color": BYLAYER}
    y0, y1 = PARAPET_BOTTOM, PARAPET_BOTTOM + PARAPET_THICKNESS
    space.add_lwpolyline([at(0, y0), at(PARAPET_LENGTH, y0), at(PARAPET_LENGTH, y1), at(0, y1)], close=True,
                         dxfattribs=layer)


def write_drawn_quantities(folder):
    doc = ezdxf.new("R2013")
    add_layers(doc)
    space = doc.modelspace()
    at = Placement(QUANTITIES_DEGREES, QUANTITIES_ORIGIN)
    draw_long_ramp(space, at)
    draw_parapet(space, at)
    doc.saveas(folder / "drawn_quantities.dxf")


# drawn_girders: three bays of 7,200 between square columns of 600, girders 400 wide between their faces.
GIRDERS_ORIGIN = (1_640_000.0, -920_000.0)
GIRDERS_DEGREES = 217
GIRDER_BAYS = 3
GIRDER_BAY = 7200
COLUMN_SIDE = 600
GIRDER_WIDTH = 400
# Beside a column's corner and a girder's face, clear of both.
MARK_OFFSET = 100


def draw_frame(space, at):
    frame = {"layer": "S-FRAME", "color": BYLAYER}
    text = {"layer": "A-ANNO", "height": MARK_HEIGHT, "color": BYLAYER, "rotation": GIRDERS_DEGREES}
    half = COLUMN_SIDE / 2
    for i in range(GIRDER_BAYS + 1):
        x = i * GIRDER_BAY
        space.add_lwpolyline([at(x - half, -half), at(x + half, -half), at(x + half, half), at(x - half, half)],
                             close=True, dxfattribs=frame)
        space.add_text("C1", dxfattribs={**text, "insert": at(x + half + MARK_OFFSET, half + MARK_OFFSET)})
    for i in range(GIRDER_BAYS):
        start, end = i * GIRDER_BAY + half, (i + 1) * GIRDER_BAY - half
        for y in (-GIRDER_WIDTH / 2, GIRDER_WIDTH / 2):
            space.add_line(at(start, y), at(end, y), dxfattribs=frame)
        middle = (start + end) / 2
        space.add_text("G1", dxfattribs={**text, "insert": at(middle, GIRDER_WIDTH / 2 + MARK_OFFSET)})


def write_drawn_girders(folder):
    doc = ezdxf.new("R2013")
    add_layers(doc)
    doc.layers.add("S-FRAME", color=2)
    draw_frame(doc.modelspace(), Placement(GIRDERS_DEGREES, GIRDERS_ORIGIN))
    doc.saveas(folder / "drawn_girders.dxf")


# drawn_pit: the clear boxes of two pits PIT1, each with its mark a third of the way along: (origin, length,
# width).
LONE_PIT_DEGREES = 270
LONE_PITS = (((-1_250_000.0, -2_480_000.0), 2800, 2000), ((-1_240_000.0, -2_480_000.0), 2700, 1900))


def write_drawn_pit(folder):
    doc = ezdxf.new("R2013")
    add_layers(doc)
    space = doc.modelspace()
    for origin, length, width in LONE_PITS:
        at = Placement(LONE_PIT_DEGREES, origin)
        corners = [(0, 0), (length, 0), (length, width), (0, width)]
        space.add_lwpolyline([at(*corner) for corner in corners], close=True,
                             dxfattribs={"layer": "S-PIT", "color": BYLAYER})
        space.add_mtext("PIT1", dxfattribs={"layer": "A-ANNO", "char_height": MARK_HEIGHT, "color": BYLAYER,
                                            "insert": at(length / 3, width / 2), "rotation": LONE_PIT_DEGREES})
    doc.saveas(folder / "drawn_pit.dxf")


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write_drawn_families(folder)
    write_drawn_quantities(folder)
    write_drawn_girders(folder)
    write_drawn_pit(folder)


if __name__ == "__main__":
    main()
