"""The table of calculations (tests/data/calculations.tsv, its path in BMI_CALCULATIONS): the
cases every test of the calculation types into the program, each named."""

import csv
import os


def rows():
    """(name, height, weight, index, verdict or None) of every row, in the table's order."""
    with open(os.environ["BMI_CALCULATIONS"], encoding="utf-8", newline="") as file:
        lines = [line for line in file if not line.startswith("#")]
    table = list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))
    if not table:
        raise ValueError(f"{os.environ['BMI_CALCULATIONS']} holds no row")
    return [(r["name"], r["height"], r["weight"], r["index"],
             None if r["verdict"] == "-" else r["verdict"]) for r in table]


def named(name):
    """(height, weight, index, verdict or None) of the row of that name."""
    for row in rows():
        if row[0] == name:
            return row[1:]
    raise KeyError(f"no calculation named {name!r}")
