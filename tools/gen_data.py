#!/usr/bin/env python3
"""Generates the game's shipped data set into data/ (or --out DIR).

    python3 tools/gen_data.py             regenerate data/ in place and print the balance milestones
    python3 tools/gen_data.py --out DIR   write the set under DIR instead
    python3 tools/gen_data.py --quiet     skip the milestone report

The output depends on nothing but this generator, so every run writes the same bytes.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lumora_data import generate  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    files = generate.generate()
    generate.write_all(os.path.abspath(args.out), files)
    if not args.quiet:
        from lumora_data import simulate
        simulate.report(simulate.run_shipped())
    return 0


if __name__ == "__main__":
    sys.exit(main())
