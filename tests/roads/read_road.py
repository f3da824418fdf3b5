"""Reads what the whole road left, with readers that are not the product's, and prints it as JSON.

    read_road.py DRAWING.dxf [--schedule KIND SCHEDULE.xlsx]... [--tags=KIND:(ALL | X1,Y1:X2,Y2)]...
                 [--cutting CUTTING.xlsx]
                 [--cutting-bars DESIGN_LENGTHS.xlsx] [--totals TOTALS.xlsx]

The drawing's column schedule, as drawn, is read too: each column type's mark, floors, main bars, hoops
and the width and depth that its section's dimensions measure.

The drawing is read with ezdxf: its audit, the bars of the rebar tags, each with the member kind of the
schedule whose window (--tags) holds it (the tag's own text, such as
"34-HD13-1800", "13-HD13@150-2320" or "3-HD22-(8000+8000x2+2900)", where x2 counts equal pieces that
follow each other in a bar, or "HD13@200-(8000x34+800x17)x2", whose pieces have counts of their own) and the rows of the drawn bending schedule, found under their title by the
column headings, but for a changed table's. Bars are [diameter, length in mm, count]; schedule rows add their kilograms as printed
and the member kind of their sheet: the code that the drawn table's marker keeps in "BARLIST_MEMB", the
code of its sheet line in the quantity file, the kind that the totals name in their "구조물" column, and
for a schedule's workbook the kind that the user chose for that schedule; -1 where a file names none.
A schedule's workbook and the quantity file add the mark of the member that each row is booked under.
The workbooks are read with openpyxl: the schedule's rows, the cutting plan's stock bars and the pieces
they are cut into, the design lengths that it lists with their tons, and the totals' tons of the drawing by member kind and bar size. The quantity file
saved beside the drawing (DRAWING.dxf.rbs) is read as the bytes it holds: code page 949, every line ended
by CR LF, ";" after every field.
"""
import argparse
import json
import math
import os
import pathlib
import re
import sys
import xml.etree.ElementTree

import ezdxf
import openpyxl

# A group tag whose places are counted from its drawn bars, as an area plan's, is stored under a key of its own.
TAG_RECORDS = ("Kestrane_SRebar", "Kestrane_MRebar", "Kestrane_MRebar2")
# A multiplier after a list of pieces in brackets, as a ramp's "(T&B): 18-HD13@200-(8000+6400)x2" of two layers,
# counts every piece that many times.
TAG_TEXT = re.compile(r"(\d+)-[A-Z]*D(\d+)(?:@\d+)?-(?:\(([\dx+]+)\)(?:x(\d+))?|([\dx+]+))")
# A tag of bars whose pieces differ in count, as a ramp's "(T&B): HD13@200-(8000x34+800x17)x2" of bars laid in
# three pieces, names no count before its size: each piece has its own after its length, then the multiplier of
# a piece that has its own, and a multiplier after the brackets counts every piece that many times.
COUNTLESS_TAG_TEXT = re.compile(r"(?:^|[\s:])[A-Z]*D(\d+)(?:@\d+)?-\(([\dx+]+)\)(?:x(\d+))?")
# A tag that names no length, of bars at a spacing on one or more faces such as a wall's "73-HD10@200x2", or
# of a count of bars such as a parapet's "WB1: 2-HD10" with its member's name in front: its bars are counted by
# diameter alone, with the length 0.
UNSIZED_TAG_TEXT = re.compile(r"^(?:[^:\s]+:\s*)?(\d+)-[A-Z]*D(\d+)(?:@\d+)?(?:x(\d+))?$")
SCHEDULE_TITLE = "철근 집계표"
HEADINGS = {"규격": "size", "길이": "length", "개수": "count", "총중량": "kg"}
ROW_TOLERANCE = 60.0
NO_KIND = -1
# The names by which the totals' "구조물" column calls the member kinds that sheets are booked under: the bar
# groups' own names, and the member kinds' names for the others.
KIND_NAMES = {1: "기초", 2: "독립기초", 3: "슬라브", 4: "벽체", 5: "보", 6: "기둥", 7: "기타철근", 8: "계단",
              9: "피트", 10: "타워", 11: "FLAT 슬라브", 12: "TYPE 슬라브", 13: "데크 슬라브", 14: "발코니 난간",
              15: "경사로", 16: "줄기초", 17: "개구부", 20: "시공철근", 21: "기둥다월", 22: "벽체다월"}
KIND_CODES = {name: code for code, name in KIND_NAMES.items()}
TABLE_KIND_RECORD = "Kestrane_BARLIST_MEMB"
# A table whose tags were taken by a schedule drawn after it stands in this colour: its bars are that one's.
CHANGED_TABLE_COLOR = 178


SOURCE_TREE = pathlib.Path(__file__).resolve().parents[2]
# The nesting program writes its headings in the user's language from pairs of its own code, Korean first.
NESTING_HEADINGS = SOURCE_TREE / "src/nesting/result_tables.cpp"
NESTING_WORDING = re.compile(r'\{u"([^"]*)", u"([^"]*)"\}')
# The other programs' headings written in English take their Korean from the shipped catalogue.
CATALOGUE = SOURCE_TREE / "data/translations/kestrane_ko.ts"
HEADING_UNIT = re.compile(r"(.*?)((?: \([^()]*\))?)")


def nesting_korean():
    """Each English heading of the nesting program with its Korean ones: one word may head two tables apart."""
    korean_of = {}
    for korean, english in NESTING_WORDING.findall(NESTING_HEADINGS.read_text("utf-8")):
        korean_of.setdefault(english, set()).add(korean)
    return korean_of


def catalogue_korean(context):
    root = xml.etree.ElementTree.parse(CATALOGUE).getroot()
    return {message.findtext("source"): {message.findtext("translation")}
            for found in root.iter("context") if found.findtext("name") == context
            for message in found.iter("message")}


def heading_forms(english, korean_of):
    """A heading as the program writes it in either language: translated whole, or before its unit."""
    if english in korean_of:
        return {english} | korean_of[english]
    core, unit = HEADING_UNIT.fullmatch(english).groups()
    return {english} | {korean + unit for korean in korean_of.get(core, {core})}


def heading_columns(row, headings, korean_of):
    """The column of each heading in the heading row `row`, or None where one is missing."""
    columns = {}
    for english in headings:
        forms = heading_forms(english, korean_of)
        found = next((index for index, cell in enumerate(row) if cell in forms), None)
        if found is None:
            return None
        columns[english] = found
    return columns


def number(text):
    return float(text.replace(",", ""))


def window_kind(windows, point):
    """The member kind of the first window that holds the point, as "KIND:X1,Y1:X2,Y2" or "KIND:ALL" name
    them; -1 where none does."""
    for kind, corner, other in windows:
        if corner == "ALL":
            return int(kind)
        (x1, y1), (x2, y2) = ([float(v) for v in c.split(",")] for c in (corner, other))
        if min(x1, x2) <= point.x <= max(x1, x2) and min(y1, y2) <= point.y <= max(y1, y2):
            return int(kind)
    return NO_KIND


def tag_bars(doc, windows):
    """Bars as [diameter, length, count, 0, kind]: the member kind of the schedule whose window took the tag."""
    bars = []
    for insert in doc.modelspace().query("INSERT"):
        if not insert.has_extension_dict:
            continue
        if not any(key in insert.get_extension_dict() for key in TAG_RECORDS):
            continue
        kind = window_kind(windows, insert.dxf.insert)
        for text in doc.blocks[insert.dxf.name].query("TEXT"):
            found = TAG_TEXT.search(text.dxf.text)
            if found:
                count, diameter = int(found.group(1)), int(found.group(2))
                pieces, every = (found.group(3), int(found.group(4) or 1)) if found.group(3) else (found.group(5), 1)
                for piece in pieces.split("+"):
                    length, _, times = piece.partition("x")
                    bars.append([diameter, int(length), count * int(times or 1) * every, 0, kind])
                break
            countless = COUNTLESS_TAG_TEXT.search(text.dxf.text)
            if countless:
                diameter, every = int(countless.group(1)), int(countless.group(3) or 1)
                for piece in countless.group(2).split("+"):
                    length, *times = piece.split("x")
                    count = math.prod(int(t) for t in times)
                    bars.append([diameter, int(length), count * every, 0, kind])
                break
            unsized = UNSIZED_TAG_TEXT.match(text.dxf.text.strip())
            if unsized:
                faces = int(unsized.group(3) or 1)
                bars.append([int(unsized.group(2)), 0, int(unsized.group(1)) * faces, 0, kind])
                break
    return bars


def drawn_tables(doc):
    """The group of every entity that lies in one, by its handle, the member kind of every group whose
    marker keeps one, and the groups of the changed tables: a drawn table is a group, and its marker solid
    keeps the code of its sheet's kind; a changed table's lines stand in the colour of a changed table."""
    group_of, kinds, changed = {}, {}, set()
    for name, group in doc.groups:
        for entity in group:
            group_of[entity.dxf.handle] = name
            if entity.dxftype() == "LINE" and entity.dxf.color == CHANGED_TABLE_COLOR:
                changed.add(name)
            if entity.has_extension_dict and TABLE_KIND_RECORD in entity.get_extension_dict():
                tags = entity.get_extension_dict()[TABLE_KIND_RECORD].tags
                kinds[name] = int(str(tags[0].value)) if len(tags) else NO_KIND
    return group_of, kinds, changed


def schedule_rows(doc):
    """The rows of every drawn schedule, each read under its own headings, with the member kind of its table: a
    schedule whose rows run on in a second half beside the first, or that sums its sizes there, repeats its
    headings over each half. A changed table is left out, as the totals and the cutting plan leave it."""
    texts = list(doc.modelspace().query("TEXT"))
    group_of, kinds, changed = drawn_tables(doc)
    rows = []
    for title in (t for t in texts if t.dxf.text == SCHEDULE_TITLE):
        top = title.dxf.insert.y
        group = group_of.get(title.dxf.handle)
        if group in changed:
            continue
        kind = kinds.get(group, NO_KIND)
        # The texts of the title's table, and not those of a table beside it.
        own = [t for t in texts if group is None or group_of.get(t.dxf.handle) == group]
        headings = [t for t in own
                    if t.dxf.text in HEADINGS and t.dxf.insert.y < top and top - t.dxf.insert.y < 3000]
        for size_heading in (t for t in headings if HEADINGS[t.dxf.text] == "size"):
            left = size_heading.dxf.insert.x
            columns = {"size": left}
            for name in ("length", "count", "kg"):
                right = [t.dxf.insert.x for t in headings if HEADINGS[t.dxf.text] == name and t.dxf.insert.x > left]
                if right:
                    columns[name] = min(right)
            if len(columns) != len(HEADINGS):
                continue
            heading_y = size_heading.dxf.insert.y
            sizes = [t for t in own if re.fullmatch(r"[A-Z]*D\d+", t.dxf.text)
                     and abs(t.dxf.insert.x - columns["size"]) < 1500 and t.dxf.insert.y < heading_y]
            for size in sizes:
                y = size.dxf.insert.y
                cells = {}
                for name, x in columns.items():
                    near = [t for t in own if abs(t.dxf.insert.y - y) < ROW_TOLERANCE]
                    if near:
                        cells[name] = min(near, key=lambda t: abs(t.dxf.insert.x - x)).dxf.text
                diameter = int(re.sub(r"\D", "", cells["size"]))
                rows.append([diameter, round(number(cells["length"])), int(number(cells["count"])),
                             number(cells["kg"]), kind])
    return rows


COLUMN_HEADINGS = {"부   호": "mark", "층   별": "floors", "주   근": "main_bars", "대근(중앙부)": "hoops",
                   "대근(단부)": "end_hoops"}
MAIN_BAR_TEXT = re.compile(r"(\d+)\s*-\s*[A-Z]*D(\d+)")
HOOP_TEXT = re.compile(r"[A-Z]*D(\d+)\s*@\s*(\d+)")


def text_at(text):
    """Where a text stands: its alignment point, which a centred text keeps."""
    point = text.dxf.get("align_point") if text.dxf.halign or text.dxf.valign else None
    return point or text.dxf.insert


def column_schedule(doc):
    """The column types that the drawn column schedule lists, each read off its cell: the mark and floor
    texts, the main bars and hoops, and the width and depth that the section's dimensions measure.

    A block row of the schedule has its headings in the first column; each text of its mark row stands at
    the middle of a cell, and the cell's other rows and its section lie below it, half a cell to either side.
    """
    texts = list(doc.modelspace().query("TEXT"))
    dimensions = list(doc.modelspace().query("DIMENSION"))
    types = []
    for mark_heading in (t for t in texts if t.dxf.text == "부   호"):
        left, top = text_at(mark_heading).x, text_at(mark_heading).y
        rows = {}
        for text in texts:
            at = text_at(text)
            if text.dxf.text in COLUMN_HEADINGS and abs(at.x - left) < 1 and 0 <= top - at.y < 6000:
                rows[COLUMN_HEADINGS[text.dxf.text]] = at.y
        if len(rows) != len(COLUMN_HEADINGS):
            continue
        marks = sorted((t for t in texts if abs(text_at(t).y - top) < ROW_TOLERANCE and text_at(t).x > left + 1),
                       key=lambda t: text_at(t).x)
        half_cell = min((text_at(b).x - text_at(a).x for a, b in zip(marks, marks[1:])), default=5280) / 2
        for mark in marks:
            middle = text_at(mark).x

            def cell(row):
                found = [t.dxf.text for t in texts
                         if abs(text_at(t).y - rows[row]) < ROW_TOLERANCE and abs(text_at(t).x - middle) < half_cell]
                return found[0] if found else ""

            main = MAIN_BAR_TEXT.search(cell("main_bars"))
            hoops = HOOP_TEXT.search(cell("hoops"))
            end_hoops = HOOP_TEXT.search(cell("end_hoops"))
            measures = {"width": 0, "depth": 0}
            for dimension in dimensions:
                first, second = dimension.dxf.defpoint2, dimension.dxf.defpoint3
                if not (rows["main_bars"] < first.y < rows["floors"] and abs(first.x - middle) < half_cell):
                    continue
                across = abs(second.x - first.x) > abs(second.y - first.y)
                measures["width" if across else "depth"] = round(math.hypot(second.x - first.x, second.y - first.y))
            types.append({
                "mark": mark.dxf.text, "floors": cell("floors"),
                "main_bars": [int(main.group(1)), int(main.group(2))] if main else [0, 0],
                "hoops": [int(hoops.group(1)), int(hoops.group(2))] if hoops else [0, 0],
                "end_spacing": int(end_hoops.group(2)) if end_hoops else 0,
                "width": measures["width"], "depth": measures["depth"],
            })
    return types


# A text that a spreadsheet would not add up although it reads as a number, with or without thousands commas.
NUMBER_TEXT = re.compile(r"-?(\d{1,3}(,\d{3})+|\d+)(\.\d+)?")
# The texts of every workbook read that look like numbers, as "BOOK: TEXT".
number_texts = []


def sheet_rows(path):
    book = openpyxl.load_workbook(path, data_only=True)
    rows = [[cell for cell in row] for sheet in book.worksheets for row in sheet.iter_rows(values_only=True)]
    number_texts.extend(f"{os.path.basename(path)}: {value}" for row in rows for value in row
                        if isinstance(value, str) and NUMBER_TEXT.fullmatch(value.strip()))
    return rows


def schedule_book_rows(path, kind):
    """The workbook of a bending schedule booked under `kind`: a heading row, then one row per bar mark, its
    weight printed with thousands commas as the schedule's grid shows it."""
    rows, columns, member = [], None, None
    for row in sheet_rows(path):
        if "규격" in row:
            columns = {name: row.index(name) for name in ("규격", "길이", "개수", "총중량 (Kg)")}
            member = row.index("부재명") if "부재명" in row else None
        elif columns and isinstance(row[columns["규격"]], int):
            rows.append([row[columns["규격"]], int(row[columns["길이"]]), int(row[columns["개수"]]),
                         number(str(row[columns["총중량 (Kg)"]])), kind,
                         "" if member is None else str(row[member] or "")])
    return rows


LAYOUT_PIECE = re.compile(r"\S+ \(([\d,]+)\) x (\d+)")


def cutting_plan(path):
    """The pieces that the cutting plan's stock bars give, and those stock bars: each row is a count of stock
    bars of one length cut alike. Stock bars are [diameter, stock length, count]."""
    pieces, stock_bars, columns = [], {}, None
    korean_of = nesting_korean()
    for row in sheet_rows(path):
        if headings := heading_columns(row, ("Size", "Length (mm)", "Q'ty (N)", "multi-Layout (mm)"), korean_of):
            columns = headings
        elif columns and isinstance(row[columns["Size"]], str) and re.fullmatch(r"D\d+", row[columns["Size"]]):
            diameter = int(row[columns["Size"]][1:])
            stock = int(row[columns["Q'ty (N)"]])
            key = (diameter, round(number(str(row[columns["Length (mm)"]]))))
            stock_bars[key] = stock_bars.get(key, 0) + stock
            for length, count in LAYOUT_PIECE.findall(row[columns["multi-Layout (mm)"]]):
                pieces.append([diameter, round(number(length)), stock * int(count)])
    return pieces, [[diameter, length, count] for (diameter, length), count in sorted(stock_bars.items())]


def cutting_bar_rows(path):
    """The design lengths that the cutting plan lists: a heading row, then a row for each bar mark, and a
    subtotal of each size, whose size cell is empty. Each row is [diameter, length, count, kilograms]: its tons
    as printed, in kilograms."""
    rows, columns = [], None
    korean_of = nesting_korean()
    for row in sheet_rows(path):
        if headings := heading_columns(row, ("Size", "Length (mm)", "Quantity (N)", "Total Wt. (ton)"), korean_of):
            columns = headings
        elif columns and isinstance(row[columns["Size"]], str) and re.fullmatch(r"D\d+", row[columns["Size"]]):
            rows.append([int(row[columns["Size"]][1:]), round(number(str(row[columns["Length (mm)"]]))),
                         int(number(str(row[columns["Quantity (N)"]]))),
                         number(str(row[columns["Total Wt. (ton)"]])) * 1000])
    return rows


def totals_rows(path, drawing):
    """The totals' rows of the drawing, one per member kind that the totals tell apart: [diameter, 0, 0,
    kilograms, kind] for each bar size, from its tons, the kind from the name in "구조물" ("-" for none)."""
    rows, columns = [], None
    totals = tuple(heading_forms("TOTAL", catalogue_korean("Label")))
    for row in sheet_rows(path):
        total = next((index for index, cell in enumerate(row) if str(cell or "").startswith(totals)), None)
        if "도면명" in row and total is not None:
            kind_column = row.index("구조물")
            first, last = kind_column + 1, total
            columns = {index: int(re.sub(r"\D", "", row[index])) for index in range(first, last)}
            name = row.index("도면명")
        elif columns and row[name] == drawing:
            kind = KIND_CODES.get(str(row[kind_column] or "").strip(), NO_KIND)
            for index, diameter in columns.items():
                if row[index] not in (None, ""):
                    rows.append([diameter, 0, 0, number(str(row[index])) * 1000, kind])
    return rows


QUANTITY_FIELDS = 11


def quantity_file_rows(path):
    """The rows of every sheet of the quantity file, and what is wrong with its form."""
    with open(path, "rb") as file:
        data = file.read()
    wrong = []
    if data.count(b"\n") != data.count(b"\r\n"):
        wrong.append("a line not ended by CR LF")
    lines = data.decode("cp949").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    head = lines[0].split(";") if lines else []
    if len(head) != 3 or head[0] != "#Kestrane":
        wrong.append("first line " + repr(lines[:1]))
        return [], wrong
    sheets, rows, kind = 0, [], NO_KIND
    for line in lines[1:]:
        fields = line.split(";")
        if fields[0] == "#Sheet":
            sheets += 1
            # "#Sheet", its number, its title and the member kind it is booked under.
            if len(fields) != 4 or not re.fullmatch(r"-?\d+", fields[3]):
                wrong.append("sheet " + repr(line))
            kind = int(fields[3]) if len(fields) == 4 and re.fullmatch(r"-?\d+", fields[3]) else NO_KIND
            continue
        if len(fields) != QUANTITY_FIELDS + 1 or fields[-1] != "":
            wrong.append("row " + repr(line))
            continue
        size = re.fullmatch(r"D(\d+)", fields[3])
        if not size:
            wrong.append("size " + repr(fields[3]))
            continue
        rows.append([int(size.group(1)), round(float(fields[4])), int(fields[6]), float(fields[9]), kind, fields[8]])
    if sheets != int(head[1]):
        wrong.append("%d sheets where the first line says %s" % (sheets, head[1]))
    return rows, wrong


def main(arguments):
    parser = argparse.ArgumentParser()
    parser.add_argument("drawing")
    parser.add_argument("--schedule", nargs=2, action="append", default=[], metavar=("KIND", "BOOK"))
    parser.add_argument("--tags", action="append", default=[], metavar="KIND:WINDOW")
    parser.add_argument("--cutting")
    parser.add_argument("--cutting-bars")
    parser.add_argument("--totals")
    given = parser.parse_args(arguments)
    doc = ezdxf.readfile(given.drawing)
    auditor = doc.audit()
    result = {
        "audit_errors": len(auditor.errors),
        "audit_said": [str(error.message) for error in auditor.errors][:20],
        "tags": tag_bars(doc, [(window.split(":") + [""])[:3] for window in given.tags]),
        "table": schedule_rows(doc),
        "column_schedule": column_schedule(doc),
    }
    if given.schedule:
        result["schedule_book"] = [row for kind, book in given.schedule for row in schedule_book_rows(book, int(kind))]
    if given.cutting:
        result["cutting_plan"], result["cutting_stock"] = cutting_plan(given.cutting)
    if given.cutting_bars:
        result["cutting_bars"] = cutting_bar_rows(given.cutting_bars)
    if given.totals:
        result["totals"] = totals_rows(given.totals, os.path.basename(given.drawing))
    result["number_texts"] = number_texts
    quantity_file = given.drawing + ".rbs"
    if os.path.exists(quantity_file):
        result["quantity_file"], result["quantity_file_said"] = quantity_file_rows(quantity_file)
    print(json.dumps(result, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1:])
