"""Writes framing plans as other programs draw them, with ezdxf, into the folder given as the argument.

Each plan is a grid of columns with girders between them, drawn in one of the ways that drafters use:
columns as closed polylines, four lines, polygons for round columns or block references; girder faces as
lines or polylines, broken at the columns or running through them; marks as texts or paragraph texts of
other heights, alignments and rotations; colours by layer or on the entities; rotated, skewed or far from
the origin. The test that reads them knows what each must give.
"""

import math
import sys
from dataclasses import dataclass

import ezdxf
from ezdxf.enums import TextEntityAlignment

BYLAYER = 256


@dataclass
class Plan:
    name: str
    version: str = "R2010"
    columns_x: int = 4
    columns_y: int = 3
    bay_x: float = 7000
    bay_y: float = 6000
    origin: tuple = (0.0, 0.0)
    # The grid's x axis, and the angle from it to the grid's y axis, in degrees.
    rotation: float = 0
    skew: float = 90
    # polyline, open_polyline (its last vertex on its first, but not closed), lines, polyline2d, round (a 16-gon),
    # circle, block
    column: str = "polyline"
    column_size: float = 600
    column_mark: str = "C1"
    # lines, polylines, through_lines, through_polyline, polyline2d, or centre_lines: lines from column centre
    # to column centre, under the columns
    girder: str = "lines"
    girder_width: float = 400
    marks: str = "beside"  # beside, centred, below, fitted (stretched between two points beside the girder)
    mark_kind: str = "TEXT"  # TEXT, MTEXT
    mark_height: float = 250
    column_color: int = 2
    girder_color: int = 4
    by_layer: bool = False
    # Small beams across the middle of each bay of the first row of bays, in the grid's y direction.
    beams: bool = False
    beam_width: float = 300
    upside_down_marks: bool = False
    # The whole plan drawn into a block, which is placed once.
    in_block: bool = False
    # A solid hatch in each column.
    hatched_columns: bool = False
    # Grid lines through the columns with their bubbles, lettered A, B, C ... along the grid's y axis and
    # numbered along its x axis, this far from the outer columns' centres.
    bubbles_at: float = 0
    # Girders of the first axis that go on this far past the last column, closed by a line across.
    cantilever: float = 0
    # The mark and width of the girders of the first row, where they differ from the others.
    first_row: tuple = ("G1", 0)
    # Each face drawn in three pieces a span: touching at a third, and overlapping by 50 at two thirds.
    broken_faces: bool = False
    # The girders of the first row moved out until their outer faces run on with the columns' outer sides.
    flush_first_row: bool = False
    # Columns drawn in lines that stop this short of the next corner.
    corner_gap: float = 0


PLANS = [
    Plan("by_layer_defaults", version="R2013", by_layer=True),
    Plan("r12_lines", version="R12", columns_x=3, columns_y=3, bay_x=6000, bay_y=6000, column="lines",
         girder_color=3, marks="centred", mark_height=300),
    Plan("r12_polylines", version="R12", columns_x=3, columns_y=2, bay_x=6000, bay_y=5000,
         column="polyline2d", girder="polyline2d", column_color=2, girder_color=2),
    Plan("rotated_far_from_origin", origin=(2_500_000.0, 1_300_000.0), rotation=30, upside_down_marks=True),
    Plan("through_columns_round", columns_x=4, columns_y=2, column="round", column_size=700,
         column_mark="C2", girder="through_polyline", marks="below", mark_height=150),
    Plan("skewed_grid", skew=75, girder="polylines", column_color=1, girder_color=5, mark_height=500,
         marks="centred"),
    Plan("small_beams", columns_x=3, columns_y=2, bay_x=8000, bay_y=7000, beams=True, girder="through_lines"),
    Plan("paragraph_marks", columns_x=3, columns_y=2, mark_kind="MTEXT"),
    Plan("block_columns", columns_x=3, columns_y=2, column="block"),
    Plan("plan_in_a_block", columns_x=3, columns_y=2, in_block=True),
    Plan("faces_under_columns", column="open_polyline", girder="centre_lines", girder_color=2, marks="centred",
         hatched_columns=True),
    Plan("grid_bubbles", bubbles_at=1900),
    Plan("cantilevers", columns_x=3, columns_y=2, girder="through_lines", cantilever=2000),
    Plan("turned_half_round", rotation=180, origin=(-50000.0, -20000.0)),
    Plan("turned_a_quarter", rotation=270, columns_x=3, columns_y=3, column="lines", marks="below"),
    Plan("broken_faces_wide_row", columns_x=3, columns_y=3, first_row=("G3", 600), broken_faces=True),
    Plan("flush_edge_girders", columns_x=3, columns_y=2, flush_first_row=True, girder_color=2),
    Plan("columns_with_gaps", columns_x=3, columns_y=2, column="lines", corner_gap=0.5),
    Plan("fitted_marks", columns_x=3, columns_y=2, marks="fitted", rotation=15),
    Plan("circle_columns", columns_x=3, columns_y=2, column="circle", column_size=700, column_mark="C2"),
]


class Grid:
    def __init__(self, plan):
        self.plan = plan
        a = math.radians(plan.rotation)
        b = math.radians(plan.rotation + plan.skew)
        self.ex = (math.cos(a), math.sin(a))
        self.ey = (math.cos(b), math.sin(b))

    def at(self, u, v):
        ox, oy = self.plan.origin
        return (ox + u * self.ex[0] + v * self.ey[0], oy + u * self.ex[1] + v * self.ey[1])

    def node(self, i, j):
        return self.at(i * self.plan.bay_x, j * self.plan.bay_y)


def add(a, b, s=1.0):
    return (a[0] + s * b[0], a[1] + s * b[1])


def unit(a, b):
    d = (b[0] - a[0], b[1] - a[1])
    n = math.hypot(*d)
    return (d[0] / n, d[1] / n)


def left_normal(d):
    return (-d[1], d[0])


def column_outline(plan, grid, centre):
    """The column's corners, counter-clockwise: a square along the grid's x axis, or a 16-gon."""
    if plan.column in ("round", "circle"):
        # A drawn circle is cut by the faces where a polygon of many corners would be.
        corners = 16 if plan.column == "round" else 720
        r = plan.column_size / 2
        return [add(centre, (r * math.cos(k * 2 * math.pi / corners), r * math.sin(k * 2 * math.pi / corners)))
                for k in range(corners)]
    h = plan.column_size / 2
    ex, ny = grid.ex, left_normal(grid.ex)
    return [add(add(centre, ex, sx * h), ny, sy * h) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def exit_parameter(outline, p, d):
    """The largest t at which p + t d lies on the convex outline."""
    best = None
    n = len(outline)
    for k in range(n):
        a, b = outline[k], outline[(k + 1) % n]
        e = (b[0] - a[0], b[1] - a[1])
        den = d[0] * e[1] - d[1] * e[0]
        if abs(den) < 1e-12:
            continue
        w = (a[0] - p[0], a[1] - p[1])
        t = (w[0] * e[1] - w[1] * e[0]) / den
        s = (w[0] * d[1] - w[1] * d[0]) / den
        if -1e-9 <= s <= 1 + 1e-9 and (best is None or t > best):
            best = t
    return best


def face_between(outline_a, outline_b, p, d):
    """The face line from where it leaves column a to where it meets column b."""
    t0 = exit_parameter(outline_a, p, d)
    t1 = -exit_parameter(outline_b, p, (-d[0], -d[1]))
    return add(p, d, t0), add(p, d, t1)


class Writer:
    def __init__(self, plan):
        self.plan = plan
        self.doc = ezdxf.new(plan.version)
        self.msp = self.doc.blocks.new("PLAN") if plan.in_block else self.doc.modelspace()
        self.grid = Grid(plan)
        if plan.by_layer:
            self.doc.layers.add("COLUMN", color=plan.column_color)
            self.doc.layers.add("GIRDER", color=plan.girder_color)
            self.doc.layers.add("MARK", color=7)

    def attribs(self, role):
        p = self.plan
        if p.by_layer:
            return {"layer": {"column": "COLUMN", "girder": "GIRDER"}.get(role, "MARK"), "color": BYLAYER}
        color = {"column": p.column_color, "girder": p.girder_color}.get(role, 7)
        return {"layer": "PLAN", "color": color}

    def polyline(self, points, closed, role):
        if self.plan.version == "R12":
            self.msp.add_polyline2d(points, close=closed, dxfattribs=self.attribs(role))
        else:
            self.msp.add_lwpolyline(points, close=closed, dxfattribs=self.attribs(role))

    def line(self, a, b, role):
        self.msp.add_line(a, b, dxfattribs=self.attribs(role))

    def text(self, content, point, angle, align):
        p = self.plan
        if p.mark_kind == "MTEXT":
            attachment = {"left": 7, "centre": 5, "right": 9}[align]
            self.msp.add_mtext(content, dxfattribs={**self.attribs("mark"), "insert": point, "char_height": p.mark_height,
                                                    "rotation": angle, "attachment_point": attachment})
            return
        text = self.msp.add_text(content, dxfattribs={**self.attribs("mark"), "height": p.mark_height,
                                                       "rotation": angle})
        alignment = {"left": TextEntityAlignment.LEFT, "centre": TextEntityAlignment.MIDDLE_CENTER,
                     "right": TextEntityAlignment.RIGHT}[align]
        text.set_placement(point, align=alignment)

    # Columns

    def columns(self):
        p = self.plan
        if p.column == "block":
            self.column_blocks()
        for i in range(p.columns_x):
            for j in range(p.columns_y):
                centre = self.grid.node(i, j)
                self.column(centre, i * p.columns_y + j)
                if p.marks == "centred":
                    self.text(p.column_mark, centre, p.rotation, "centre")
                else:
                    corner = column_outline(p, self.grid, centre)[2]
                    self.text(p.column_mark, add(corner, self.grid.ex, 100), p.rotation, "left")

    def column(self, centre, index):
        p = self.plan
        outline = column_outline(p, self.grid, centre)
        if p.column == "lines":
            for k in range(len(outline)):
                a, b = outline[k], outline[(k + 1) % len(outline)]
                self.line(a, add(b, unit(a, b), -p.corner_gap) if p.corner_gap else b, "column")
        elif p.column == "block":
            self.column_reference(centre, index)
        elif p.column == "circle":
            self.msp.add_circle(centre, p.column_size / 2, dxfattribs=self.attribs("column"))
        elif p.column == "open_polyline":
            self.polyline(outline + outline[:1], False, "column")
        else:
            self.polyline(outline, True, "column")
        if p.hatched_columns:
            hatch = self.msp.add_hatch(color=p.column_color)
            hatch.paths.add_polyline_path(outline, is_closed=True)

    def column_blocks(self):
        """A square of half the size, so that its references are scaled; one block holds another."""
        h = self.plan.column_size / 4
        square = self.doc.blocks.new("COL_HALF")
        square.add_lwpolyline([(-h, -h), (h, -h), (h, h), (-h, h)], close=True,
                              dxfattribs={"color": 0, "layer": "0"})
        outer = self.doc.blocks.new("COL_NESTED")
        outer.add_blockref("COL_HALF", (0, 0), dxfattribs={"xscale": 2, "yscale": 2})

    def column_reference(self, centre, index):
        attribs = self.attribs("column")
        kind = index % 3
        if kind == 0:
            self.msp.add_blockref("COL_HALF", centre, dxfattribs={**attribs, "xscale": 2, "yscale": 2,
                                                                   "rotation": 90})
        elif kind == 1:
            self.msp.add_blockref("COL_HALF", centre, dxfattribs={**attribs, "xscale": -2, "yscale": 2})
        else:
            self.msp.add_blockref("COL_NESTED", centre, dxfattribs=attribs)

    # Girders

    def girders(self):
        p = self.plan
        for j in range(p.columns_y):
            mark, width = p.first_row if j == 0 and p.first_row[1] else ("G1", p.girder_width)
            self.girder_line([self.grid.node(i, j) for i in range(p.columns_x)], mark, width)
        for i in range(p.columns_x):
            self.girder_line([self.grid.node(i, j) for j in range(p.columns_y)], "G2", p.girder_width)
        if p.beams:
            for i in range(p.columns_x - 1):
                self.beam(i)

    def girder_line(self, nodes, mark, width):
        p = self.plan
        d = unit(nodes[0], nodes[1])
        n = left_normal(d)
        outlines = [column_outline(p, self.grid, c) for c in nodes]
        tip = add(nodes[-1], d, p.cantilever) if p.cantilever and mark == "G1" else None
        shift = -(p.column_size - width) / 2 if p.flush_first_row and nodes[0] == self.grid.node(0, 0) \
            and nodes[1] == self.grid.node(1, 0) else 0
        for side in (-1, 1):
            offset = side * width / 2 + shift
            spans = []
            for k in range(len(nodes) - 1):
                start = add(nodes[k], n, offset)
                spans.append(face_between(outlines[k], outlines[k + 1], start, d))
            if tip:
                spans.append((spans[-1][1], add(tip, n, offset)))
            centres = [(add(nodes[k], n, offset), add(nodes[k + 1], n, offset)) for k in range(len(nodes) - 1)]
            self.faces(spans, centres)
        for k in range(len(nodes) - 1):
            self.mark(nodes[k], nodes[k + 1], mark, width, k)
        if tip:
            self.line(add(tip, n, -width / 2), add(tip, n, width / 2), "girder")
            self.mark(nodes[-1], tip, mark, width, 0)

    def faces(self, spans, centres):
        style = self.plan.girder
        if style == "lines" and self.plan.broken_faces:
            for a, b in spans:
                d = unit(a, b)
                length = math.dist(a, b)
                third, overlap = add(a, d, length / 3), 50
                self.line(a, third, "girder")
                self.line(third, add(a, d, 2 * length / 3), "girder")
                self.line(add(a, d, 2 * length / 3 - overlap), b, "girder")
        elif style == "lines":
            for a, b in spans:
                self.line(a, b, "girder")
        elif style in ("polylines", "polyline2d"):
            for a, b in spans:
                self.polyline([a, b], False, "girder")
        elif style == "through_lines":
            self.line(spans[0][0], spans[-1][1], "girder")
        elif style == "through_polyline":
            self.polyline([spans[0][0]] + [b for _, b in spans], False, "girder")
        elif style == "centre_lines":
            for a, b in centres:
                self.line(a, b, "girder")

    def bubbles(self):
        p = self.plan
        radius = 400
        ends = []
        for j in range(p.columns_y):
            label = chr(ord("A") + j)
            first, last = self.grid.node(0, j), self.grid.node(p.columns_x - 1, j)
            d = unit(first, last)
            ends.append((add(first, d, -p.bubbles_at), add(last, d, p.bubbles_at), label))
        for i in range(p.columns_x):
            first, last = self.grid.node(i, 0), self.grid.node(i, p.columns_y - 1)
            d = unit(first, last)
            ends.append((add(first, d, -p.bubbles_at), add(last, d, p.bubbles_at), str(i + 1)))
        for a, b, label in ends:
            self.msp.add_line(a, b, dxfattribs={"color": 1, "layer": "GRID", "linetype": "CENTER"})
            for centre in (a, b):
                self.msp.add_circle(centre, radius, dxfattribs={"color": 1, "layer": "GRID"})
                self.text(label, centre, 0, "centre")

    def mark(self, a, b, content, width, k):
        p = self.plan
        d = unit(a, b)
        n = left_normal(d)
        middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        angle = math.degrees(math.atan2(d[1], d[0]))
        if p.upside_down_marks and k % 2 == 1:
            # Read from the other side of the sheet: the text runs backwards, above the girder still.
            self.text(content, add(middle, n, width / 2 + 100 + p.mark_height), angle + 180, "left")
        elif p.marks == "beside":
            self.text(content, add(middle, n, width / 2 + 100), angle, "left")
        elif p.marks == "fitted":
            base = add(middle, n, width / 2 + 100)
            text = self.msp.add_text(content, dxfattribs={**self.attribs("mark"), "height": p.mark_height})
            text.set_placement(add(base, d, -600), add(base, d, 600), align=TextEntityAlignment.FIT)
        elif p.marks == "centred":
            self.text(content, middle, angle, "centre")
        else:
            self.text(content, add(middle, n, -(width / 2 + 100 + p.mark_height)), angle, "right")

    def beam(self, i):
        """A small beam from the face of the first row's girder to the face of the second row's."""
        p = self.plan
        bottom = add(self.grid.node(i, 0), self.grid.ex, p.bay_x / 2)
        top = add(self.grid.node(i, 1), self.grid.ex, p.bay_x / 2)
        d = unit(bottom, top)
        n = left_normal(d)
        reach = p.girder_width / 2
        for side in (-1, 1):
            a = add(add(bottom, n, side * p.beam_width / 2), d, reach)
            b = add(add(top, n, side * p.beam_width / 2), d, -reach)
            self.line(a, b, "girder")
        self.mark(bottom, top, "B1", p.beam_width, 0)

    def write(self, folder):
        self.columns()
        self.girders()
        if self.plan.bubbles_at:
            self.bubbles()
        if self.plan.in_block:
            self.doc.modelspace().add_blockref("PLAN", (0, 0))
        self.doc.saveas(f"{folder}/{self.plan.name}.dxf")


def main():
    folder = sys.argv[1]
    for plan in PLANS:
        Writer(plan).write(folder)


if __name__ == "__main__":
    main()
