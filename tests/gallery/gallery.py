#!/usr/bin/env python3
"""The page gallery: every page and pop-up of the shipped game photographed in its window, in each
gallery language, with an index page listing the pictures.

    gallery.py session --game BIN --table pages.json --session NAME --language LANG --out DIR
    gallery.py index --table pages.json --config UIConfig.json --out DIR

A session is one game process: it starts from the session's fixture (or from a page flow of
tests/flows, up to the screenshots it names) and reaches each of its pages in turn; each page is
photographed as "<language>/<page>.png". A session fails when a step fails, or when a picture is
missing, of the wrong size or one flat colour. The index fails when a page UIConfig names has no
entry in the table, or when an entry has no picture in a language, and writes index.html.
"""

import argparse
import html
import json
import os
import shutil
import subprocess
import sys
import tempfile
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FLOWS = os.path.join(HERE, "..", "flows")
sys.path.insert(0, os.path.join(HERE, "..", "smoke"))
from smoke import read_png  # noqa: E402
CLOCK_START = "2026-12-27 10:00:00"
SEED = "7"
# Expectations written for one language's texts; the gallery runs the same steps in others.
LANGUAGE_BOUND = {"text", "fontMaterial", "language", "toast"}
# Every language a player can choose, by its number in the settings; the table names the ones CI runs.
LANGUAGE_NUMBERS = {"Chinese_Traditional": 1, "English": 2, "French": 3, "German": 4, "Italian": 5, "Portuguese": 6,
                    "Spanish": 7, "Japanese": 8, "Malay": 9, "Indonesian": 10, "Russian": 11, "Chinese_Simplified": 12,
                    "Korean": 13}


def load(path):
    with open(path, encoding="utf-8") as handle:
        return json.load(handle)


def picture_fault(path, size):
    """Why the picture at path is not a gallery picture, or None."""
    if not os.path.exists(path):
        return "no picture"
    try:
        width, height, rows = read_png(path)
    except (ValueError, TypeError, zlib.error, struct.error) as error:
        return f"not a readable picture ({error})"
    if [width, height] != list(size):
        return f"{width}x{height}, not {size[0]}x{size[1]}"
    flat = rows[0][:4] * width
    if all(row == flat for row in rows):
        return "one flat colour"
    return None


def frames(seconds):
    return {"do": "wait", "seconds": seconds, "scaled": True}


def session_flow(table, session, language):
    """The flow a session runs in a language and the pages it photographs, in order."""
    number = LANGUAGE_NUMBERS[language]
    if "flow" in session:
        flow = load(os.path.join(FLOWS, session["flow"] + ".json"))
        shots = session["shots"]  # page -> the flow's screenshot name
        by_shot = {shot: page for page, shot in shots.items()}
        last = max(i for i, step in enumerate(flow["steps"]) if step.get("name") in by_shot)
        steps, scale = [], 1.0
        for step in flow["steps"][:last + 1]:
            if step.get("expect") in LANGUAGE_BOUND:
                continue
            scale = step.get("value", scale) if step.get("do") == "timeScale" else scale
            if step.get("do") == "screenshot":
                if step["name"] not in by_shot:
                    continue
                steps.append({"do": "screenshot", "name": f"{language}/{by_shot[step['name']]}"})
                # With the game's clock stopped, the flow's own next steps have to do.
                if scale > 0:
                    steps.append(frames(0.4 * scale))
                continue
            steps.append(step)
        result = {key: value for key, value in flow.items() if key != "steps"}
        pages = list(shots)
    else:
        result = {key: value for key, value in session.items() if key not in ("name", "pages")}
        # Waits here count the game's time, which moves at most a third of a second a frame: on a
        # loaded machine a frame can outlast a wait of real time, and the picture, read when the
        # frame ends, would show the steps after it.
        steps = [{"expect": "open", "page": "MainInfoBarPage", "within": 5}, frames(1.0)]
        pages = []
        for entry in session["pages"]:
            page = entry["page"]
            pages.append(page)
            steps += entry.get("steps", [{"do": "open", "page": page}])
            steps += [{"expect": "open", "page": entry.get("shows", page), "within": 3},
                      frames(entry.get("settle", table["settle"])),
                      {"do": "screenshot", "name": f"{language}/{page}"}, frames(0.4)]
            steps += entry.get("leave", [{"do": "close", "page": page}])
            steps += [frames(0.4)]
    fixture = json.loads(json.dumps(result.get("fixture", {})))
    fixture.setdefault("preferences", {})["SelectedLanguage"] = number
    result["fixture"] = fixture
    result["title"] = f"gallery {session['name']} in {language}"
    result["steps"] = steps
    return result, pages


def run_session(args):
    table = load(args.table)
    session = next((s for s in table["sessions"] if s["name"] == args.session), None)
    if session is None:
        print(f"no gallery session {args.session}")
        return 1
    flow, pages = session_flow(table, session, args.language)
    out = os.path.abspath(args.out)
    os.makedirs(os.path.join(out, args.language), exist_ok=True)
    for page in pages:
        path = os.path.join(out, args.language, page + ".png")
        if os.path.exists(path):
            os.remove(path)
    environment = dict(os.environ)
    if environment.get("LUMORA_GAME_PRELOAD"):
        environment["LD_PRELOAD"] = environment["LUMORA_GAME_PRELOAD"]
    with tempfile.TemporaryDirectory(prefix="lumora-gallery-") as data_dir:
        flow_path = os.path.join(data_dir, "gallery-flow.json")
        with open(flow_path, "w", encoding="utf-8") as handle:
            json.dump(flow, handle, ensure_ascii=False, indent=1)
        save_dir = os.path.join(data_dir, "save")
        size = "x".join(str(n) for n in table["size"])
        command = [os.path.abspath(args.game), "--flow", flow_path, "--data-dir", save_dir,
                   "--clock-start", CLOCK_START, "--seed", SEED, "--window", size]
        # The page flows are tested on their own; here a step that missed its time on a loaded
        # machine (slow software-drawn frames) gets one more run before the gallery fails.
        for attempt in (1, 2):
            shutil.rmtree(save_dir, ignore_errors=True)
            try:
                run = subprocess.run(command, cwd=out, capture_output=True, text=True, timeout=args.timeout,
                                     env=environment)
            except subprocess.TimeoutExpired:
                print(f"gallery {args.session} in {args.language}: the run did not end within {args.timeout}s")
                return 1
            if run.returncode != 1 or attempt == 2:
                break
            failed = [line for line in run.stderr.splitlines() if line.startswith("flow ")]
            print(f"gallery {args.session} in {args.language}: run again after {failed[-1] if failed else 'exit 1'}")
    if run.returncode != 0:
        print(f"gallery {args.session} in {args.language}: exit {run.returncode}\n{run.stderr[-4000:]}")
        return 1
    faults = []
    for page in pages:
        fault = picture_fault(os.path.join(out, args.language, page + ".png"), table["size"])
        if fault:
            faults.append(f"{args.language}/{page}.png: {fault}")
    for fault in faults:
        print(fault)
    print(f"gallery {args.session} in {args.language}: {len(pages) - len(faults)} of {len(pages)} pages photographed")
    return 1 if faults else 0


def table_pages(table):
    pages = []
    for session in table["sessions"]:
        pages += list(session["shots"]) if "flow" in session else [entry["page"] for entry in session["pages"]]
    return pages


def run_index(args):
    table = load(args.table)
    config = load(args.config)
    wanted = [value.rsplit("/", 1)[1] for value in config.values()
              if isinstance(value, str) and value.startswith("Templates/UI/")]
    pages = table_pages(table)
    faults = [f"{page} has no gallery entry" for page in wanted if page not in pages]
    faults += [f"{page} is in the gallery twice" for page in sorted(set(pages)) if pages.count(page) > 1]
    out = os.path.abspath(args.out)
    rows = []
    for page in sorted(set(pages)):
        cells = []
        for language in table["languages"]:
            relative = f"{language}/{page}.png"
            if os.path.exists(os.path.join(out, relative)):
                cells.append(f'<td><a href="{html.escape(relative)}"><img src="{html.escape(relative)}" width="180"></a></td>')
            else:
                faults.append(f"{relative}: no picture")
                cells.append("<td>missing</td>")
        rows.append(f"<tr><th>{html.escape(page)}</th>{''.join(cells)}</tr>")
    heads = "".join(f"<th>{html.escape(language)}</th>" for language in table["languages"])
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as handle:
        handle.write("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Lumora pages</title></head><body>\n"
                     f"<h1>Every page and pop-up</h1>\n<table>\n<tr><th>page</th>{heads}</tr>\n"
                     + "\n".join(rows) + "\n</table>\n</body></html>\n")
    for fault in faults:
        print(fault)
    print(f"the page gallery is in {out}/index.html ({len(set(pages))} pages)")
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    session = commands.add_parser("session")
    session.add_argument("--game", required=True)
    session.add_argument("--table", required=True)
    session.add_argument("--session", required=True)
    session.add_argument("--language", required=True, choices=sorted(LANGUAGE_NUMBERS))
    session.add_argument("--out", required=True)
    session.add_argument("--timeout", type=int, default=280)
    index = commands.add_parser("index")
    index.add_argument("--table", required=True)
    index.add_argument("--config", required=True)
    index.add_argument("--out", required=True)
    args = parser.parse_args()
    return run_session(args) if args.command == "session" else run_index(args)


if __name__ == "__main__":
    sys.exit(main())
