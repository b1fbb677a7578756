"""The rules every text of the term table keeps in every language: no empty cell, the placeholders
of the English text ({0}, {1}, ...) and nothing else, and the English text's rich-text tags, each
closed in order. Each fault names the term and the language."""

import collections
import json
import os
import re

PLACEHOLDER = re.compile(r"\{(\d+)(?:[,:][^{}]*)?\}")
TAG = re.compile(r"<(/?)([a-z]+)(=[^<>]*)?>")
# Keys under which a template or the tutorial script names a term.
TERM_KEY = re.compile(r"^(term|Term|[A-Za-z]*(Term|IDT|Idt))$")


def placeholders(text):
    return sorted({int(number) for number in PLACEHOLDER.findall(text)})


def tag_fault(text):
    """Why the tags of a text do not nest, or None when every tag is closed in order."""
    open_tags = []
    for closing, name, _value in TAG.findall(text):
        if not closing:
            open_tags.append(name)
        elif not open_tags or open_tags[-1] != name:
            return f"</{name}> closes no open <{name}>"
        else:
            open_tags.pop()
    if open_tags:
        return f"<{open_tags[-1]}> is never closed"
    return None


def opening_tags(text):
    return collections.Counter(f"<{name}{value}>" for closing, name, value in TAG.findall(text) if not closing)


def text_faults(term, language, text, english):
    """The faults of one translation measured against the term's English text."""
    if not text.strip():
        return [f"term {term}: no {language} text"]
    faults = []
    wanted, found = placeholders(english), placeholders(text)
    for number in wanted:
        if number not in found:
            faults.append(f"term {term}: {language} drops the placeholder {{{number}}}")
    for number in found:
        if number not in wanted:
            faults.append(f"term {term}: {language} has the placeholder {{{number}}}, which English lacks")
    nesting = tag_fault(text)
    if nesting:
        faults.append(f"term {term}: {language} rich text: {nesting}")
    if opening_tags(text) != opening_tags(english):
        missing = sorted((opening_tags(english) - opening_tags(text)).elements())
        extra = sorted((opening_tags(text) - opening_tags(english)).elements())
        parts = ([f"lacks {' '.join(missing)}"] if missing else []) + ([f"adds {' '.join(extra)}"] if extra else [])
        faults.append(f"term {term}: {language} rich text {' and '.join(parts)}")
    return faults


def table_faults(texts, languages):
    """Faults of the whole table (term -> language -> text). Empty cells come as one line per term,
    naming every language it lacks, so a term added without translations reads as one entry."""
    faults, untranslated = [], []
    for term in sorted(texts):
        english = texts[term].get("English", "")
        if english:
            nesting = tag_fault(english)
            if nesting:
                faults.append(f"term {term}: English rich text: {nesting}")
        missing = [language for language in languages if not texts[term].get(language, "").strip()]
        if missing:
            untranslated.append(f"term {term}: no text in {', '.join(missing)}")
        for language in languages:
            if language != "English" and language not in missing and english:
                faults.extend(text_faults(term, language, texts[term][language], english))
    if untranslated:
        faults.extend(untranslated)
        faults.append(f"{len(untranslated)} term(s) above lack texts: add them to "
                      "tools/lumora_data/translations/<Language>.csv (Term,Text) and run tools/gen_data.py")
    return faults


def named_in_documents(root, folders=("Templates", "UI")):
    """(term, file) for every term a template, a canvas or the tutorial script names."""
    named = []

    def walk(value, relative):
        if isinstance(value, dict):
            for key, item in value.items():
                if isinstance(item, str) and item and TERM_KEY.match(key):
                    named.append((item, relative))
                else:
                    walk(item, relative)
        elif isinstance(value, list):
            for item in value:
                walk(item, relative)

    for folder in folders:
        for directory, _subfolders, files in sorted(os.walk(os.path.join(root, folder))):
            for name in sorted(files):
                if not name.endswith(".json"):
                    continue
                path = os.path.join(directory, name)
                try:
                    with open(path, encoding="utf-8") as handle:
                        document = json.load(handle)
                except (OSError, ValueError):
                    continue
                walk(document, os.path.relpath(path, root))
    return named
