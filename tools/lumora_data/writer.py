"""Writes the documents: JSON with keys in row-format order, and the term table as CSV."""

import csv
import io
import json
import os

from . import translations
from .enums import LANGUAGES
from .schema import LEVEL_INFO, ROWS


def ordered_row(table, row):
    keys = [key for key, _kind in ROWS[table]]
    if set(row) != set(keys):
        raise ValueError(f"{table} row {row.get('id')} has keys {sorted(set(row) ^ set(keys))} out of format")
    result = {key: row[key] for key in keys}
    if table == "TbFacilites":
        level_keys = [key for key, _kind in LEVEL_INFO]
        result["level_info"] = [{key: entry[key] for key in level_keys} for entry in row["level_info"]]
    return result


def _compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def _row_text(table, row):
    row = ordered_row(table, row)
    if table != "TbFacilites":
        return _compact(row)
    head = {key: value for key, value in row.items() if key != "level_info"}
    levels = ",\n".join("    " + _compact(entry) for entry in row["level_info"])
    return _compact(head)[:-1] + ', "level_info":[\n' + levels + "]}"


def table_text(table, rows):
    lines = [_row_text(table, row) for row in rows]
    if not lines:
        return "[]\n"
    return "[\n" + ",\n".join("  " + line for line in lines) + "\n]\n"


def object_text(value):
    return json.dumps(value, ensure_ascii=False, indent=2) + "\n"


def terms_text(terms):
    buffer = io.StringIO()
    writer = csv.writer(buffer, lineterminator="\n")
    writer.writerow(["Term"] + LANGUAGES)
    for term, texts in translations.merge(terms.rows()):
        writer.writerow([term] + [texts.get(language, "") for language in LANGUAGES])
    return buffer.getvalue()


def write_file(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as handle:
        handle.write(text)
