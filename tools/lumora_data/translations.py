"""The texts of the terms in the languages the term modules leave empty, kept apart from those
modules as one file per language: translations/<Language>.csv with the columns Term and Text.

A term module's own text wins over a translation, so the fixed terms stay as they are written."""

import csv
import os

from .enums import LANGUAGES

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "translations")
# The two languages every term module writes itself.
SOURCE_LANGUAGES = ("English", "Chinese_Simplified")
TRANSLATED_LANGUAGES = [language for language in LANGUAGES if language not in SOURCE_LANGUAGES]


def path_of(language, folder=FOLDER):
    return os.path.join(folder, f"{language}.csv")


def read_language(language, folder=FOLDER):
    """Term -> text of one language; a language without a file has no texts yet."""
    path = path_of(language, folder)
    if not os.path.exists(path):
        return {}
    texts = {}
    with open(path, encoding="utf-8", newline="") as handle:
        reader = csv.reader(handle)
        header = next(reader, None)
        if header != ["Term", "Text"]:
            raise ValueError(f"{path}: the first row must be Term,Text")
        for number, row in enumerate(reader, start=2):
            if len(row) != 2:
                raise ValueError(f"{path} line {number}: {len(row)} cells, expected Term,Text")
            term, text = row
            if term in texts:
                raise ValueError(f"{path} line {number}: term {term} appears twice")
            texts[term] = text
    return texts


def read_all(folder=FOLDER):
    return {language: read_language(language, folder) for language in TRANSLATED_LANGUAGES}


def merge(rows, folder=FOLDER):
    """Fills the empty cells of (term, texts) rows from the translation files."""
    translations = read_all(folder)
    merged = []
    for term, texts in rows:
        filled = dict(texts)
        for language, by_term in translations.items():
            if not filled.get(language) and by_term.get(term):
                filled[language] = by_term[term]
        merged.append((term, filled))
    return merged
