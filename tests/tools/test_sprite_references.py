"""Every sprite the shipped data names is in an atlas the pages load: the templates, the tables and
the configuration assets, each missing sprite named with the file (and the place in it) that names
it. Two ways of naming exist, as the game resolves them: a plain name is looked up in every loaded
atlas; a configuration reference "<atlas>/<sprite>" must name a loaded atlas and a sprite in it."""

import json
import os
import re
import unittest

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")

# Template fields that hold a sprite's name (colours and templates end otherwise).
TEMPLATE_FIELD = re.compile(r"(?i)(sprite|icon|^normalBg|^highlightBg)$")
# Table columns that hold a sprite's name.
TABLE_COLUMN = re.compile(r"(?i)icon")
# Configuration members by how the game resolves them.
CONFIG_PLAIN = {"UIConfig": ["btnImageEnableYellow", "btnImageEnableGreen", "btnImageEnableBlue", "btnImageEnablePurple",
                             "btnImageDisable", "facilityPropertyDatas[].TMPIcon"],
                "StoreConfig": ["imageBgs[]", "imageBgGlows[]"]}
CONFIG_REFERENCE = {"UIConfig": ["spriteIconCash", "spriteIconCustomer", "spriteIconTime", "spriteIconEfficiency",
                                 "sprites[]", "facilityPropertyDatas[].Icon"]}


def load(path):
    with open(path, encoding="utf-8") as handle:
        return json.load(handle)


def atlases_of(root):
    """Atlas name -> its sprite names, for the atlases UIConfig lists that the data holds."""
    config = load(os.path.join(root, "GooglePlay", "UIConfig.json"))
    found = {}
    for name in config.get("spriteAtlas", []):
        path = os.path.join(root, name + ".json")
        if name and os.path.exists(path):
            atlas = load(path)
            found[atlas.get("name", name)] = {sprite["name"] for sprite in atlas.get("sprites", [])}
    return found


def members(value, path):
    """The texts at a member path ("a", "a[]", "a[].b") of a configuration asset."""
    head, _, rest = path.partition(".")
    many = head.endswith("[]")
    value = value.get(head.rstrip("[]")) if isinstance(value, dict) else None
    items = value if many and isinstance(value, list) else [value]
    for item in items:
        if rest:
            yield from members(item, rest)
        elif isinstance(item, str):
            yield item


def template_names(node, where):
    if isinstance(node, dict):
        label = where + "/" + node["name"] if isinstance(node.get("name"), str) else where
        for key, value in node.items():
            if isinstance(value, str) and value and TEMPLATE_FIELD.search(key):
                yield value, f"{label} ({key})"
            else:
                yield from template_names(value, label)
    elif isinstance(node, list):
        for item in node:
            yield from template_names(item, where)


def named_sprites(root):
    """(name, how it resolves, where it is named) for every sprite the data names."""
    for folder in ("Templates", "UI"):
        for base, _, files in os.walk(os.path.join(root, folder)):
            for file in sorted(files):
                if file.endswith(".json"):
                    path = os.path.join(base, file)
                    for name, where in template_names(load(path), ""):
                        yield name, "plain", os.path.relpath(path, root) + " " + where
    tables = os.path.join(root, "Data")
    for file in sorted(os.listdir(tables)):
        rows = load(os.path.join(tables, file)) if file.endswith(".json") else []
        for row in rows if isinstance(rows, list) else []:
            for column, value in (row.items() if isinstance(row, dict) else []):
                if isinstance(value, str) and value and TABLE_COLUMN.search(column):
                    yield value, "plain", f"Data/{file} id {row.get('id')} ({column})"
    for kind, listing in (("plain", CONFIG_PLAIN), ("reference", CONFIG_REFERENCE)):
        for asset, paths in listing.items():
            config = load(os.path.join(root, "GooglePlay", asset + ".json"))
            for path in paths:
                for name in members(config, path):
                    if name:
                        yield name, kind, f"GooglePlay/{asset}.json ({path})"


def missing_sprites(root):
    atlases = atlases_of(root)
    every = set().union(*atlases.values()) if atlases else set()
    missing = []
    for name, kind, where in named_sprites(root):
        atlas, slash, sprite = name.rpartition("/")
        found = name in every if kind == "plain" or not slash else sprite in atlases.get(atlas, ())
        if not found:
            missing.append(f"{name}, named in {where}")
    return missing


class SpriteReferences(unittest.TestCase):
    def test_every_named_sprite_is_in_an_atlas(self):
        missing = missing_sprites(DATA)
        self.assertEqual([], missing, f"{len(missing)} sprites are in no atlas:\n" + "\n".join(missing))


if __name__ == "__main__":
    unittest.main()
