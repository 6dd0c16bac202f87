"""The Class review's exports read back by other programs' readers: the OpenDocument
spreadsheet by odfpy and by zipfile with an XML parser, the CSV by Python's csv module. Typed
answers must arrive as text, never as formulas, and the numbers as numbers.

    class_review_export_test.py EXPORTER OUTPUT_DIR
"""

import csv
import json
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

from odf import teletype
from odf.namespaces import OFFICENS, TABLENS
from odf.opendocument import load
from odf.table import Table, TableCell, TableRow

EXPORTER, OUTPUT = sys.argv[1], Path(sys.argv[2])
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"


def shown(typed):
    """A typed answer as the review shows it: control characters by their pictures, tab and line
    feed as they are."""
    return "".join(chr(0x2400 + ord(c)) if ord(c) < 0x20 and c not in "\t\n" else "\u2421" if c == "\x7f" else c
                   for c in typed)


def odf_sheets(path):
    """Each sheet's name and its rows, each cell (type, value, text) as odfpy reads it."""
    sheets = {}
    for table in load(str(path)).spreadsheet.getElementsByType(Table):
        rows = []
        for row in table.getElementsByType(TableRow):
            cells = []
            for cell in row.getElementsByType(TableCell):
                cells.append(
                    (
                        cell.getAttrNS(OFFICENS, "value-type"),
                        cell.getAttrNS(OFFICENS, "value"),
                        teletype.extractText(cell),
                        cell.getAttrNS(TABLENS, "formula"),
                    )
                )
            rows.append(cells)
        sheets[table.getAttrNS(TABLENS, "name")] = rows
    return sheets


class ClassReviewExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        subprocess.run([EXPORTER, str(OUTPUT)], check=True, timeout=60)
        cls.written = json.loads((OUTPUT / "written.json").read_text(encoding="utf-8"))
        cls.sheets = odf_sheets(OUTPUT / "review.ods")

    def test_zip_holds_what_a_reader_needs_first_the_media_type_stored(self):
        with zipfile.ZipFile(OUTPUT / "review.ods") as archive:
            self.assertIsNone(archive.testzip())
            entries = archive.infolist()
            self.assertEqual(entries[0].filename, "mimetype")
            self.assertEqual(entries[0].compress_type, zipfile.ZIP_STORED)
            self.assertEqual(entries[0].extra, b"")
            self.assertEqual(archive.read("mimetype"), b"application/vnd.oasis.opendocument.spreadsheet")
            names = {entry.filename for entry in entries}
            for name in ("content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"):
                self.assertIn(name, names)
                ET.fromstring(archive.read(name))  # well-formed
            content = ET.fromstring(archive.read("content.xml"))
        # No cell anywhere is a formula, whatever was typed.
        for cell in content.iter(TABLE + "table-cell"):
            self.assertNotIn(TABLE + "formula", cell.attrib)
            self.assertIn(cell.get(OFFICE + "value-type"), ("string", "float"))

    def test_typed_answers_are_string_cells_with_their_text(self):
        answers = self.sheets["Answers"]
        heading = [text for _, _, text, _ in answers[0]]
        typed_at, pupil_at = heading.index("Typed"), heading.index("Pupil")
        expected = sorted((p["pupil"], shown(r["typed"])) for p in self.written for r in p["rows"])
        found = []
        for row in answers[1:]:
            kind, _, text, formula = row[typed_at]
            self.assertEqual(kind, "string", text)
            self.assertEqual(formula, None, text)
            found.append((row[pupil_at][2], text))
        self.assertEqual(sorted(found), expected)

    def test_numbers_are_float_cells_with_their_values(self):
        pupils = self.sheets["Pupils"]
        heading = [text for _, _, text, _ in pupils[0]]
        columns = {name: heading.index(name) for name in ("Pupil", "Right", "Exercises", "Hints", "Time (s)")}
        by_pupil = {row[columns["Pupil"]][2]: row for row in pupils[1:]}
        self.assertEqual(sorted(by_pupil), sorted(p["pupil"] for p in self.written))
        for pupil in self.written:
            row = by_pupil[pupil["pupil"]]
            expected = {
                "Right": sum(r["right"] for r in pupil["rows"]),
                "Exercises": len(pupil["rows"]),
                "Hints": sum(r["hints"] for r in pupil["rows"]),
                # Each pupil's time to the tenth of a second below it.
                "Time (s)": sum(r["millis"] for r in pupil["rows"]) // 100 / 10,
            }
            for name, value in expected.items():
                kind, number, text, _ = row[columns[name]]
                self.assertEqual(kind, "float", name)
                self.assertAlmostEqual(float(number), value, places=9, msg=name)
                self.assertAlmostEqual(float(text), value, places=9, msg=name)
            self.assertEqual(row[columns["Pupil"]][0], "string")

    def test_csv_reads_back_with_typed_formulas_defused(self):
        with open(OUTPUT / "answers.csv", newline="", encoding="utf-8") as file:
            raw = file.read()
        self.assertTrue(raw.endswith("\r\n"))
        rows = list(csv.reader(raw.splitlines(keepends=True)))
        heading = rows[0]
        typed_at, pupil_at = heading.index("Typed"), heading.index("Pupil")
        found = sorted((row[pupil_at], row[typed_at]) for row in rows[1:])

        def defused(text):
            return "'" + text if text[:1] in ("=", "+", "-", "@", "\t", "\r") else text

        expected = sorted((defused(p["pupil"]), defused(shown(r["typed"]))) for p in self.written
                          for r in p["rows"])
        self.assertEqual(found, expected)

    def test_csv_of_the_pupils_has_a_row_each(self):
        with open(OUTPUT / "pupils.csv", newline="", encoding="utf-8") as file:
            rows = list(csv.reader(file))
        self.assertEqual(rows[0][0], "Pupil")
        self.assertEqual(len(rows), 1 + len(self.written))
        right_at = rows[0].index("Right")
        by_pupil = {row[0]: int(row[right_at]) for row in rows[1:]}
        for pupil in self.written:
            name = pupil["pupil"]
            name = "'" + name if name[:1] in "=+-@" else name
            self.assertEqual(by_pupil[name], sum(r["right"] for r in pupil["rows"]))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
