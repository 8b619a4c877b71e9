#!/usr/bin/env python3
"""Writes the templates that ship in data/Templates: a drill template of a
whole page, a drill template of a third of a page (for drills meant for
practices, three a printed page) and a practice template, each in French and
in English, and the two templates the tutorial opens (TutDT.ptt and TutPt.ptt,
captions in both languages), in the text forms the template readers take. Run from the repository root; the
output is committed, so the build does not need to run it."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "Templates")

# The rink options of a full colour rink at 1.5 times the base picture size.
RINK_OPTIONS = ("SmallRink=1/ShowBlue=1/ColorBack=1/RinkBandW=0/FullRightLeft=0/"
                "xReScale=1.5/CntrCircOff=0/CenterLineOff=0/RingetteLineOn=0/"
                "RingetteFaceoff=0/RingetteGoalCreast=0/PlayingSurface=1/LignesAntiJeu=0/"
                "LignesAntiJeuDistanc=20/LignesColor=0/SurfaceColor=16777215/")


def rink_info(left, top, width, height, goals, sheet_height, rescale):
    """RinkInfo items 1..30 of a sheet whose full colour rink box is width x
    height at (left, top), drawn at `rescale` times the base picture size."""
    return [
        str(left), str(top), str(width), str(height), "RinkColor.bmp",  # box and picture
        str(width), str(height),                    # rescale reference
        *[str(v) for v in goals],                   # left and right goal
        "0", "0", "0", "0",                         # logo position and spare items
        "1",                                        # rink kind: full rink
        "0", "0", "0",
        str(sheet_height),                          # the sheet's height
        "0", "0", "0", "0", "0", "0",               # logo state, lock, spare items
        RINK_OPTIONS.replace("xReScale=1.5", "xReScale=" + rescale),
        "0", "0", "0",
    ]


# The drill template: a rink at 1.5 times the base size, a whole page.
RINK_INFO = rink_info(89, 78, 602, 318, (33, 144, 556, 144), 970, "1.5")

# Visible sheet fields of the drill template:
# row: (label x, y, caption fr, caption en, box x, y, w, h, size, bold, multi, border)
DRILL_FIELDS = {
    1: (10, 12, "Catégorie #1 :", "Category #1:", 110, 10, 250, 21, 9, 0, 0, 1),
    2: (400, 12, "Catégorie #2 :", "Category #2:", 500, 10, 270, 21, 9, 0, 0, 1),
    3: (10, 44, "Titre :", "Title:", 110, 40, 660, 26, 12, -1, 0, 1),
    10: (10, 404, "Description :", "Description:", 10, 424, 760, 520, 10, 0, -1, 1),
}
# Field 19 stays hidden: it is the description's ruled box, shown only in the
# description's lines-only form.
CENTRED_ROWS = {1, 2, 5, 6, 7, 8}


def crlf(lines):
    return "".join(line + "\r\n" for line in lines)


# The tutorial's drill sheet: a smaller rink on the left, the description on
# its right, so that the whole drill and the tutorial box fit the window.
TUT_RINK_INFO = rink_info(10, 78, 401, 212, (22, 96, 371, 96), 970, "1")
TUT_DRILL_FIELDS = {
    1: (10, 12, "Catégorie 1 / Category 1", "", 185, 10, 200, 21, 9, 0, 0, 1),
    2: (400, 12, "Catégorie 2 / Category 2", "", 575, 10, 205, 21, 9, 0, 0, 1),
    3: (10, 44, "Titre / Title", "", 110, 40, 670, 26, 12, -1, 0, 1),
    10: (420, 78, "Description", "", 420, 96, 360, 194, 10, 0, -1, 1),
}


# A drill meant for a practice: a third of a page (340 units, three a printed
# page of the practice) under the section-header row: categories, title, the
# rink and a few lines of notes beside it.
SECTION_RINK_INFO = rink_info(10, 94, 441, 233, (24, 106, 408, 106), 340, "1.1")
# The section-header row takes the band above 32 units, which a printed
# practice section gives to it alone.
SECTION_FIELDS = {
    1: (10, 36, "Catégorie #1 :", "Category #1:", 110, 34, 250, 21, 9, 0, 0, 1),
    2: (400, 36, "Catégorie #2 :", "Category #2:", 500, 34, 270, 21, 9, 0, 0, 1),
    3: (10, 63, "Titre :", "Title:", 110, 60, 660, 24, 11, -1, 0, 1),
    10: (462, 94, "Notes :", "Notes:", 462, 112, 318, 215, 9, 0, -1, 1),
}
SECTION_TEMPLATES = {False: "Section Seance #1_Couleur.pft", True: "Practice Section #1_Color.pft"}


def sheet_field_ints(row, english, fields=DRILL_FIELDS):
    """Columns 1..30 of a SheetField row (column 28 onwards only in practice templates)."""
    cols = [0] * 31
    field = fields.get(row)
    if field:
        lx, ly, _fr, _en, bx, by, w, h, size, bold, multi, border = field
        cols[1:12] = [-1, -1, lx, ly, 9, -1, 0, 0, 0, 0, 128]
        cols[12:28] = [-1, -1, bx, by, size, bold, 0, 0, 0, 0, 0, w, h, border, multi,
                       2 if row in CENTRED_ROWS else 0]
    else:
        cols[3:6] = [0, 0, 9]
        cols[14:17] = [0, 0, 9]
        cols[27] = 2 if row in CENTRED_ROWS else 0
    return cols


def caption(row, english, fields=DRILL_FIELDS):
    field = fields.get(row)
    if not field:
        return ""
    return field[3] if english and field[3] else field[2]


def rule(row, y=72):
    # One rule line under the title, across the sheet.
    return [-1, 10, y, 770, y] if row == 3 else [0, 0, 0, 0, 0]


def drill_template(english, rink_info=RINK_INFO, fields=DRILL_FIELDS, rule_y=72):
    lines = ["Puckforge Drills", "4.17", "4.1"] + rink_info
    for row in range(1, 26):
        cols = sheet_field_ints(row, english, fields)
        lines += [str(v) for v in cols[1:28]]
        lines += ["Arial", caption(row, english, fields), "Arial"]
        lines += ["0", ""]                      # the field's text: empty, counted
        lines += [str(v) for v in rule(row, rule_y)]
    return crlf(lines)


# Practice header boxes: box -> (left, top, width, height, size, bold, text fr, text en).
# The title and the two rows of boxes stand between the two logo areas.
HEADER_BOXES = {
    1: (120, 10, 540, 30, 16, -1, "Séance d'entraînement", "Practice plan"),
    2: (120, 60, 70, 21, 9, -1, "Équipe :", "Team:"),
    3: (190, 60, 190, 21, 9, 0, "", ""),
    4: (400, 60, 70, 21, 9, -1, "Date :", "Date:"),
    5: (470, 60, 190, 21, 9, 0, "", ""),
    6: (120, 90, 70, 21, 9, -1, "Lieu :", "Place:"),
    7: (190, 90, 190, 21, 9, 0, "", ""),
    8: (400, 90, 70, 21, 9, -1, "Durée :", "Length:"),
    9: (470, 90, 190, 21, 9, 0, "", ""),
    10: (10, 130, 760, 200, 10, 0, "", ""),
}

# The tutorial's practice: the same header in both languages.
TUT_HEADER_BOXES = {
    1: (150, 10, 480, 30, 16, -1, "Séance d'entraînement / Practice plan", ""),
    2: (10, 60, 120, 21, 9, -1, "Équipe / Team :", ""),
    3: (130, 60, 250, 21, 9, 0, "", ""),
    4: (400, 60, 120, 21, 9, -1, "Date :", ""),
    5: (520, 60, 250, 21, 9, 0, "", ""),
    6: (10, 90, 120, 21, 9, -1, "Lieu / Place :", ""),
    7: (130, 90, 250, 21, 9, 0, "", ""),
    8: (400, 90, 120, 21, 9, -1, "Durée / Length :", ""),
    9: (520, 90, 250, 21, 9, 0, "", ""),
    10: (10, 130, 760, 200, 10, 0, "", ""),
}

# Section header rows 21..25 of a drill section: row -> (x, caption fr, caption en, w, label width)
SECTION_HEADER = {
    21: (10, "Temps :", "Time:", 90, 70),
    22: (200, "Durée :", "Length:", 90, 70),
    23: (390, "Groupe :", "Group:", 120, 70),
}
TUT_SECTION_HEADER = {
    21: (10, "Temps / Time :", "", 80, 95),
    22: (200, "Durée / Length :", "", 80, 100),
    23: (395, "Groupe / Group :", "", 110, 100),
}


def practice_field(row, english, header=SECTION_HEADER):
    """30 integers, 6 texts, 5 rule values of a practice SheetField row."""
    cols = [0] * 31
    texts = ["Arial", "", "Arial", "", "", ""]
    if row in header:
        x, fr, en, w, label = header[row]
        cols[1:12] = [-1, -1, x, 4, 8, -1, 0, 0, 0, 0, 0]
        cols[12:28] = [-1, -1, x + label, 2, 8, 0, 0, 0, 0, 0, 0, w, 19, 1, 0, 0]
        texts[1] = en if english and en else fr
    else:
        cols[5] = 9
        cols[16] = 9
    cols[28] = 1
    return [str(v) for v in cols[1:31]] + texts + ["0"] * 5


# The practice table of the header page: configuration 1..50, colours 1..20
# (0x00BBGGRR) and the cells of rows 1..16, columns 1..5 (a grey title row over
# fifteen numbered rows).
TABLE_CONFIG = [1, 15, 360, 645, 760, 17, 6, 0, 0, 1, 2, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1] + [0] * 29
TABLE_COLOURS = [0xFFFFFF, 0xEFEFEF, 0xFF0000, 0xFFFFFF, 0, 0, 0xFFFFFF, 0, 0] + [0] * 11
TABLE_TITLES = {
    False: ["#", "Durée\r(min)", "Titre de l'exercice - Activité", "Techniques", "Points clés - Instructions"],
    True: ["#", "Length\r(min)", "Drill title - Activity", "Techniques", "Key points - Instructions"],
}
# The tutorial's table: the French titles, as its steps show the sheet in French words.
TUT_TABLE_TITLES = TABLE_TITLES[False]
TABLE_WIDTHS = [400, 1500, 2500, 2300, 4650]


def table_lines(titles):
    lines = [str(v) for v in TABLE_CONFIG + TABLE_COLOURS]
    for r in range(1, 17):
        for c in range(1, 6):
            title = r == 1
            height = 500 if title else 600
            align = 4 if title or c <= 3 else 1
            ints = [height, TABLE_WIDTHS[c - 1], 1, 1, align, 0, 0, 10] + [0] * 12
            back = 0xEFEFEF if title else 0xFFFFFF
            text = titles[c - 1] if title else (" %d" % (r - 1) if c == 1 else "")
            lines += [str(v) for v in ints] + [str(back), "0", "0", "0", "0"]
            lines += ["times new roman", str(len(text)), text, "0", "0"]
    return lines


# The practice header's two logo areas, squares in the top corners beside the
# title and the two rows of boxes, so that a club's crest shows whole and at a
# good size: (left, top, width, height) of the left and of the right one.
HEADER_LOGO_AREAS = ((10, 5, 100, 100), (670, 5, 100, 100))


def header_pictures(areas):
    """The 20 items of the header's picture record: each area's place, no logo
    in it yet, both free of a lock."""
    if not areas:
        return [""] * 20
    (left, right) = areas
    items = [str(v) for v in left] + [""] + [str(v) for v in right] + [""]
    return items + ["0", "0", "", ""] + [""] * 6


def practice_template(english, boxes=HEADER_BOXES, header=SECTION_HEADER, titles=None,
                      logo_areas=HEADER_LOGO_AREAS):
    lines = ["Puckforge Practice", "4.17", "4.1"]
    lines += header_pictures(logo_areas)
    lines += ["1", "1", "1", "1"]               # section 1: practice header with boxes and section headers
    lines += ["1050"]                           # the header takes a whole page
    lines += table_lines(titles if titles else TABLE_TITLES[english])
    for row in range(1, 26):
        lines += practice_field(0, english, header)  # section 1 shows no drill fields
    for box in range(1, 37):
        place = boxes.get(box)
        if place:
            left, top, w, h, size, bold, fr, en = place
            ints = [-1, -1, left, top, size, bold, 0, 0, 0, 0, 0, w, h, 1 if not bold else 0]
            text = en if english and en else fr
        else:
            ints = [0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0]
            text = ""
        lines += [str(v) for v in ints] + ["Arial", text] + ["0"] * 5
    for row in range(21, 26):
        lines += practice_field(row, english, header)
    return crlf(lines)


def section_header_defaults(english):
    """Rows 21..25 of a drill section, as the practice reader's default file holds them."""
    lines = []
    for row in range(21, 26):
        lines += practice_field(row, english)
    return crlf(lines)


def write(name, text):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(text.encode("utf-8"))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Patron Exerc #2_Couleur.pft", drill_template(False))
    write("Drill Template #2_Color.pft", drill_template(True))
    write("Patron Seance #1_Couleur.pft", practice_template(False))
    write("Pract Templ #1_Color.pft", practice_template(True))
    for english in (False, True):
        write(SECTION_TEMPLATES[english], drill_template(english, SECTION_RINK_INFO, SECTION_FIELDS, rule_y=89))
    write("TutDT.ptt", drill_template(False, TUT_RINK_INFO, TUT_DRILL_FIELDS))
    # The tutorial's practice keeps its header without logo areas, as its steps show it.
    write("TutPt.ptt", practice_template(False, TUT_HEADER_BOXES, TUT_SECTION_HEADER, TUT_TABLE_TITLES,
                                         logo_areas=None))
    with open(os.path.join(OUT, "..", "PractCorrectFr.tth"), "wb") as f:
        f.write(section_header_defaults(False).encode("utf-8"))
    with open(os.path.join(OUT, "..", "PractCorrectEn.tth"), "wb") as f:
        f.write(section_header_defaults(True).encode("utf-8"))
