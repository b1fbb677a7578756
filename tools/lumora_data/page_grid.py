"""The grid every page is drawn on at 720 x 1280, and its check over the page templates.

A pop-up is a panel in the middle of the screen: its close button sits in the panel's top-right
corner, CLOSE_INSET in from the top and the right edges (to its centre), and its title is centred
on the same line. A full-screen page keeps its close button CLOSE_INSET in from the screen's right
edge, on its title's line."""

import glob
import json
import os

SCREEN = (720, 1280)
MARGIN = 24               # a panel's content keeps this far from its edges
CLOSE_SIZE = 64
CLOSE_INSET = 45          # from the panel's (or screen's) top and right edges to the close button's centre
HEADER_HEIGHT = 2 * CLOSE_INSET  # a pop-up's coloured header band: the close button and title on its middle line
TITLE_HEIGHT = 60
TITLE_FONT = 34
BUTTON = (260, 84)        # a pop-up's main button
SMALL_BUTTON = (200, 64)

# For a close button pinned to its panel's top-right corner (pivot there too) and a title band
# measured from the panel's top.
POPUP_CLOSE = (CLOSE_SIZE / 2 - CLOSE_INSET, CLOSE_SIZE / 2 - CLOSE_INSET)
POPUP_TITLE_TOP = CLOSE_INSET - TITLE_HEIGHT / 2

CLOSE_NAMES = ("BtnClose", "CloseBtn")


def popup_close_at(size):
    """Centre of a pop-up's close button from its panel's centre."""
    width, height = size
    return (width / 2 - CLOSE_INSET, height / 2 - CLOSE_INSET)


def popup_title_at(size):
    return (0, size[1] / 2 - CLOSE_INSET)


def _rect(node):
    for component in node.get("components", []):
        if component.get("type") == "UiRect":
            return component
    return None


def _placed(node, parent_size):
    """(centre from the parent's centre, size) of a node in a parent of the given size."""
    rect = _rect(node) or {}
    anchor_min = rect.get("anchorMin", [0.5, 0.5])
    anchor_max = rect.get("anchorMax", [0.5, 0.5])
    pivot = rect.get("pivot", [0.5, 0.5])
    size_offset = rect.get("sizeOffset", [100, 100])
    offset = rect.get("anchorOffset", [0, 0])
    size, centre = [], []
    for axis in range(2):
        span = (anchor_max[axis] - anchor_min[axis]) * parent_size[axis]
        own = span + size_offset[axis]
        pivot_at = (anchor_min[axis] - 0.5) * parent_size[axis] + span * pivot[axis] + offset[axis]
        size.append(own)
        centre.append(pivot_at + (0.5 - pivot[axis]) * own)
    return tuple(centre), tuple(size)


def _child(node, name):
    for child in node.get("children", []):
        if child.get("name") == name:
            return child
    return None


def _close_of(node):
    for name in CLOSE_NAMES:
        found = _child(node, name)
        if found is not None:
            return found
    return None


def _near(a, b):
    return abs(a - b) <= 0.5


def page_faults(page, document):
    """What of a page's close button and title is off the grid."""
    faults = []
    panel = _child(document, "Panel")
    frame, frame_size, where = None, SCREEN, "the screen"
    if panel is not None and _close_of(panel) is not None:
        frame, (_, frame_size), where = panel, _placed(panel, SCREEN), "its panel"
    else:
        for name in ("TopBar", "Top"):
            bar = _child(document, name)
            if bar is not None and _close_of(bar) is not None:
                frame, (_, frame_size), where = bar, _placed(bar, SCREEN), "its top bar"
                break
        if frame is None and _close_of(document) is not None:
            frame = document
    if frame is None:
        return faults
    close = _close_of(frame)
    (x, y), size = _placed(close, frame_size)
    if not (_near(size[0], CLOSE_SIZE) and _near(size[1], CLOSE_SIZE)):
        faults.append(f"{page}: the close button is {size[0]:g} x {size[1]:g}, the grid's is {CLOSE_SIZE} x {CLOSE_SIZE}")
    right = frame_size[0] / 2 - x
    if not _near(right, CLOSE_INSET):
        faults.append(f"{page}: the close button's centre is {right:g} in from the right of {where}, the grid's {CLOSE_INSET}")
    if frame is panel:
        top = frame_size[1] / 2 - y
        if not _near(top, CLOSE_INSET):
            faults.append(f"{page}: the close button's centre is {top:g} down from the top of {where}, the grid's {CLOSE_INSET}")
    title = _child(frame, "Title")
    if title is not None:
        (tx, ty), _ = _placed(title, frame_size)
        if not _near(ty, y):
            faults.append(f"{page}: the title's centre is {y - ty:g} off the close button's line")
        if frame is panel and not _near(tx, 0):
            faults.append(f"{page}: the title is {tx:g} off the middle of its panel")
    return faults


def grid_faults(root):
    faults = []
    for path in sorted(glob.glob(os.path.join(root, "Templates", "UI", "*.json"))):
        with open(path, encoding="utf-8") as handle:
            document = json.load(handle)
        if document.get("active", True):
            continue  # rows and widgets, not pages
        faults += page_faults(os.path.splitext(os.path.basename(path))[0], document)
    return faults
