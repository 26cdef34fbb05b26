#!/usr/bin/env python3
"""Checks the design tables in assets/refdata before the game ever loads them.

The game's loader forgives almost everything (a bad cell reads 0, an unknown enum name
reads the zero value, a duplicate row is dropped) and only logs it, so a slip in a table
shows up as odd play rather than as an error. This checker is strict instead: every cell
must parse as its column's type, enum cells must be spelled exactly as the enumeration,
keys must be unique and every cross-table reference must resolve.

Usage: python3 tools/check_tables.py [refdata folder]   (default: assets/refdata)
Exit status 0 when every table is sound, 1 otherwise (the problems are printed).
"""
import os
import re
import struct
import sys

ENUMS = {
    "FactoryType": {"Chicken": 1, "Cow": 2, "Sheep": 3},
    "BoostType": {"Boost_x2": 0, "Boost_x4": 1, "Boost_x5": 2, "Boost_x10": 3, "Boost_x20": 4,
                  "Boost_x50": 5, "Boost_x100": 6, "Boost_x500": 7, "Boost_x1000": 8},
    "CEOSkillType": {"AwayTime": 0, "AwayProfit": 1, "UpgradePrice1": 2, "UpgradePrice2": 3,
                     "Profits": 4, "FactorTime": 5, "FloorTime": 6},
    "MissionType": {"Null": 0, "UnlockFactory": 1, "ReachFloor": 2, "ReachFloorAny": 3,
                    "PlayTime": 100, "Earn": 200, "Spend": 300},
    "MissionMethod": {"Global": 0, "Single": 1},
    "RewardType": {"Coin": 0, "Item": 1, "Diamond": 2},
    "UnLockType": {"None": 0, "Gold": 1, "Task": 2, "AD": 3, "Diamond": 4},
    "ItemType": {"TimeWarp": 0, "Boost": 1},
    "TipGiftType": {"None": 0, "Cash": 1, "GoldProduct": 2},
    "TipGuideType": {"Upgrade": 0, "Achievement": 1, "Mission": 2, "Farm": 3, "Shop": 4,
                     "GoldItem": 5, "Spin": 6},
    "TipGuildShowType": {"Sigle": 0, "Random": 1},
    "AchievementGroup": {"Floors": 0, "Levels": 1, "Ranks": 2, "Merges": 3, "Skins": 4,
                         "Income": 5, "CEOLevels": 6, "Missions": 7, "Days": 8, "Returns": 9},
}

# Columns in the order the record types read them; the first one is the key.
# Kinds: int, float, whole (read as int, stored as float), str, bool, or an enum name.
SCHEMA = {
    "floor": [("FloorID", "int"), ("Factory", "int"), ("GrindRate", "int"),
              ("UnlockTime", "whole"), ("FactoryType", "FactoryType"), ("ProductID", "int"),
              ("TipModel", "int")],
    "product": [("等级", "int"), ("Speed", "float")],
    "units": [("UnitsID", "int"), ("Part", "str")],
    "ceo": [("Index", "int"), ("Name", "str"), ("Skills", "str"), ("Probability", "int"),
            ("Cost", "int"), ("Icon", "str"), ("Desc", "str"), ("BuildingID", "int"),
            ("BuildingName", "str")],
    "ceoskill": [("Index", "int"), ("CEOSkillType", "CEOSkillType"), ("Desc", "str"),
                 ("Add", "float")],
    "boost": [("Index", "int"), ("BoostType", "BoostType"), ("Multiple", "float"),
              ("Time", "int"), ("IconStr", "str")],
    "shop": [("ItemId", "int"), ("UnLockType", "UnLockType"), ("ItemType", "ItemType"),
             ("Param", "int"), ("Value", "int"), ("Desc", "str")],
    "mission": [("MissionId", "int"), ("MissionType", "MissionType"),
                ("MissionMethod", "MissionMethod"), ("FactorId", "int"), ("Condition", "int"),
                ("Desc", "str"), ("RewardType", "RewardType"), ("RewardValue", "int")],
    "spin": [("Index", "int"), ("RewardType", "RewardType"), ("Value", "int"),
             ("Probability", "int")],
    "tipgift": [("Index", "int"), ("TipGiftType", "TipGiftType"), ("Desc", "str")],
    "tipguide": [("Index", "int"), ("TipGuideType", "TipGuideType"), ("IconStr", "str"),
                 ("Desc", "str"), ("TipGuildShowType", "TipGuildShowType"), ("Time", "float")],
    "world": [("Index", "int"), ("WorldID", "int"), ("MapName", "str"),
              ("StartFactory", "int"), ("EndFactory", "int")],
    "map": [("Index", "int"), ("MapName", "str"), ("ShowZoo", "bool"),
            ("FactoryType", "FactoryType")],
    "animal": [("ItemID", "int"), ("AnimalID", "int")],
    "achievement": [("Index", "int"), ("AchievementGroup", "AchievementGroup"),
                    ("Goal", "float"), ("Name", "str"), ("Desc", "str"), ("Reward", "int")],
}

FIRST_WORLD = 100
FLOORS_PER_FACTORY = 10
MAX_FLOOR_LEVEL = 25
WHEEL_SEGMENTS = 8
RARE_ANIMALS = 4
MAX_CEO_LEVEL = 5
MAX_DOUBLE = sys.float_info.max


class Table:
    """One parsed table: its column names and its rows (dicts of typed values, in order)."""

    def __init__(self, name, columns, rows):
        self.name = name
        self.columns = columns
        self.rows = rows

    def keys(self):
        return [row[self.columns[0]] for row in self.rows]

    def by_key(self):
        return {row[self.columns[0]]: row for row in self.rows}


INTEGER = re.compile(r"[+-]?[0-9]+")
DECIMAL = re.compile(r"[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)")


def _parse_cell(text, kind):
    """Returns (value, problem); problem is None when the cell is sound."""
    if kind == "str":
        return text, None
    if kind in ("int", "whole"):
        if INTEGER.fullmatch(text):
            return int(text), None
        if kind == "whole":
            return 0, f"'{text}' must be a whole number (a fraction would read 0)"
        return 0, f"'{text}' is not an integer"
    if kind == "float":
        if DECIMAL.fullmatch(text):
            return float(text), None
        return 0.0, f"'{text}' is not a plain decimal number"
    if kind == "bool":
        if text in ("true", "false"):
            return text == "true", None
        return False, f"'{text}' must be true or false"
    names = ENUMS[kind]
    if text in names:
        return text, None
    return None, f"'{text}' is not a {kind} name ({', '.join(names)})"


def read_table(folder, name, problems):
    """Reads one table the way the game cuts it, noting every departure from our rules."""
    path = os.path.join(folder, name + ".txt")
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as error:
        problems.append(f"{name}: cannot read {path}: {error.strerror}")
        return None
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append(f"{name}: starts with a byte-order mark")
        raw = raw[3:]
    if b"\r" in raw:
        problems.append(f"{name}: has carriage returns; lines must end with \\n only")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        problems.append(f"{name}: not UTF-8 ({error})")
        return None
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if any(line.strip() == "" for line in lines):
        problems.append(f"{name}: has blank lines (an empty line shifts the line numbers)")
        lines = [line for line in lines if line.strip() != ""]
    if len(lines) < 2:
        problems.append(f"{name}: needs a description line and a column-name line")
        return None

    schema = SCHEMA[name]
    columns = [c.strip() for c in lines[1].split("\t")]
    expected = [c for c, _ in schema]
    missing = [c for c in expected if c not in columns]
    if missing:
        problems.append(f"{name}: missing columns {missing}")
    if columns[0] != expected[0]:
        problems.append(f"{name}: the first column must be the key column '{expected[0]}'")
    if len(set(columns)) != len(columns):
        problems.append(f"{name}: repeated column names")
    descriptions = lines[0].split("\t")
    if len(descriptions) != len(columns):
        problems.append(f"{name}: line 1 describes {len(descriptions)} columns, "
                        f"line 2 names {len(columns)}")

    kinds = dict(schema)
    rows, seen = [], {}
    for number, line in enumerate(lines[2:], start=3):
        cells = line.split("\t")
        where = f"{name} line {number}"
        if len(cells) != len(columns):
            problems.append(f"{where}: {len(cells)} cells for {len(columns)} columns")
        row = {}
        for i, column in enumerate(columns):
            cell = cells[i] if i < len(cells) else ""
            if cell != cell.strip():
                problems.append(f"{where}: '{column}' has surrounding white space")
            value, problem = _parse_cell(cell.strip(), kinds.get(column, "str"))
            if problem:
                problems.append(f"{where}: '{column}' {problem}")
            row[column] = value
        key = row.get(expected[0])
        if key in seen:
            problems.append(f"{where}: key {key} repeats line {seen[key]}")
            continue
        seen[key] = number
        rows.append(row)
    return Table(name, columns, rows)


def load(folder, problems):
    """All fifteen tables by name (a table that cannot be read is left out)."""
    tables = {}
    for name in SCHEMA:
        table = read_table(folder, name, problems)
        if table is not None:
            tables[name] = table
    return tables


def divisions_by_thousand(value):
    """How many times the short notation divides a number by 1000 before it drops below 1000."""
    count = 0
    while value >= 1000.0:
        value /= 1000.0
        count += 1
    return count


def check_floors(t, p):
    floors, maps, products = t["floor"].rows, t["map"].by_key(), t["product"].by_key()
    for i, row in enumerate(floors):
        fid, factory = row["FloorID"], row["Factory"]
        if fid != i + 1:
            p.append(f"floor: row {i + 1} has FloorID {fid}; IDs must run 1, 2, 3 ... in table order")
        if factory != (fid - 1) // FLOORS_PER_FACTORY + 1:
            p.append(f"floor {fid}: factory {factory}, but floors 1-10 belong to factory 1, "
                     f"11-20 to factory 2, and so on")
        if factory not in maps:
            p.append(f"floor {fid}: factory {factory} has no map row")
        elif maps[factory]["FactoryType"] != row["FactoryType"]:
            p.append(f"floor {fid}: type {row['FactoryType']} differs from its map row's "
                     f"{maps[factory]['FactoryType']}")
        if row["GrindRate"] < 1:
            p.append(f"floor {fid}: GrindRate must be at least 1")
        if row["UnlockTime"] < 0:
            p.append(f"floor {fid}: negative UnlockTime")
        if row["ProductID"] not in products:
            p.append(f"floor {fid}: ProductID {row['ProductID']} is not a product row")
    if len(floors) % FLOORS_PER_FACTORY:
        p.append(f"floor: {len(floors)} rows is not a whole number of ten-floor factories")
    levels = sorted(products)
    if levels != list(range(1, MAX_FLOOR_LEVEL + 1)):
        p.append(f"product: levels must be exactly 1-{MAX_FLOOR_LEVEL}, found {levels}")
    for level, row in products.items():
        if row["Speed"] <= 0:
            p.append(f"product level {level}: Speed must be positive")


def check_worlds(t, p):
    worlds, maps = t["world"].rows, t["map"].by_key()
    if FIRST_WORLD not in t["world"].by_key():
        p.append(f"world: no row with the first world's key {FIRST_WORLD}")
    covered = set()
    for row in worlds:
        start, end = row["StartFactory"], row["EndFactory"]
        if start > end:
            p.append(f"world {row['Index']}: StartFactory {start} after EndFactory {end}")
        for factory in range(start, end + 1):
            if factory not in maps:
                p.append(f"world {row['Index']}: factory {factory} has no map row")
            if factory in covered:
                p.append(f"world {row['Index']}: factory {factory} is in two worlds")
            covered.add(factory)
    for factory in {row["Factory"] for row in t["floor"].rows}:
        if factory not in covered:
            p.append(f"floor: factory {factory} belongs to no world")


def check_units(t, p):
    units = t["units"].rows
    if t["units"].keys() != list(range(len(units))):
        p.append("units: UnitsID must run 0, 1, 2 ... in table order")
    texts = [row["Part"] for row in units]
    if any(text == "" for text in texts):
        p.append("units: empty suffix")
    if len(set(texts)) != len(texts):
        p.append("units: repeated suffix")
    # A number divided n times shows the suffix of key n - 1, and only while n < row count.
    needed = divisions_by_thousand(MAX_DOUBLE)
    if needed >= len(units):
        p.append(f"units: {len(units)} rows give suffixes up to {len(units) - 1} divisions by "
                 f"1000; the largest double needs {needed}")


def check_ceos(t, p):
    skills = t["ceoskill"].by_key()
    covered, totals = set(), {}
    for row in t["ceo"].rows:
        ids = [s.strip() for s in row["Skills"].split(",")]
        for sid in ids:
            if not INTEGER.fullmatch(sid) or int(sid) not in skills:
                p.append(f"ceo {row['Index']}: skill '{sid}' is not a ceoskill row")
                continue
            skill = skills[int(sid)]
            covered.add(skill["CEOSkillType"])
            totals[skill["CEOSkillType"]] = (totals.get(skill["CEOSkillType"], 0.0)
                                             + skill["Add"] * MAX_CEO_LEVEL)
        if row["Probability"] <= 0:
            p.append(f"ceo {row['Index']}: hire weight must be positive")
        if row["Cost"] <= 0:
            p.append(f"ceo {row['Index']}: level-up price must be positive")
        if row["BuildingID"] not in t["map"].by_key():
            p.append(f"ceo {row['Index']}: BuildingID {row['BuildingID']} is not a factory")
    for missing in sorted(set(ENUMS["CEOSkillType"]) - covered):
        p.append(f"ceo: no CEO carries a {missing} skill")
    # Every multiplier is (1 + sum); with all CEOs at the top level it must stay positive.
    for skill_type, total in totals.items():
        if total <= -1.0:
            p.append(f"ceo: {skill_type} adds up to {total:g} at level {MAX_CEO_LEVEL}, "
                     f"which makes its factor zero or negative")
    for row in t["ceoskill"].rows:
        if "{0}" not in row["Desc"]:
            p.append(f"ceoskill {row['Index']}: Desc lacks the {{0}} placeholder")


def check_boosts_and_shop(t, p):
    boosts = t["boost"].rows
    types = [row["BoostType"] for row in boosts]
    for missing in sorted(set(ENUMS["BoostType"]) - set(types), key=ENUMS["BoostType"].get):
        p.append(f"boost: no row for {missing}")
    if len(set(types)) != len(types):
        p.append("boost: a type has two rows (only the first one's multiple is used)")
    multiples = [row["Multiple"] for row in boosts]
    if len(set(multiples)) != len(multiples):
        p.append("boost: multiples must differ (offline earnings key the boosts by multiple)")
    for row in boosts:
        if row["Multiple"] <= 1 or row["Time"] <= 0:
            p.append(f"boost {row['Index']}: needs a multiple above 1 and a positive time")
    boost_ids = t["boost"].by_key()
    for row in t["shop"].rows:
        item = row["ItemId"]
        if row["UnLockType"] != "Diamond" or row["Param"] <= 0:
            p.append(f"shop {item}: items are sold for a positive number of diamonds")
        if row["ItemType"] == "Boost" and row["Value"] not in boost_ids:
            p.append(f"shop {item}: Value {row['Value']} is not a boost row")
        if row["ItemType"] == "TimeWarp" and row["Value"] <= 0:
            p.append(f"shop {item}: a time warp needs a positive number of seconds")


def check_missions(t, p):
    factories = t["map"].by_key()
    for row in t["mission"].rows:
        mid, kind, factor = row["MissionId"], row["MissionType"], row["FactorId"]
        # Only these types keep the global counter a table mission reads its progress from.
        if kind not in ("UnlockFactory", "ReachFloor", "ReachFloorAny"):
            p.append(f"mission {mid}: a {kind} table mission never makes progress")
        if kind in ("UnlockFactory", "ReachFloorAny") and factor != 0:
            p.append(f"mission {mid}: {kind} is counted for all factories; FactorId must be 0")
        if kind == "ReachFloor" and factor not in factories:
            p.append(f"mission {mid}: ReachFloor needs the factory in FactorId")
        if kind == "ReachFloor" and not 1 <= row["Condition"] <= FLOORS_PER_FACTORY:
            p.append(f"mission {mid}: ReachFloor counts floors 1-10 of a factory")
        if row["Condition"] <= 0 or row["RewardValue"] <= 0:
            p.append(f"mission {mid}: needs a positive target and reward")
        if row["RewardType"] != "Diamond":
            p.append(f"mission {mid}: every mission pays diamonds; write Diamond")
        if "{0}" not in row["Desc"]:
            p.append(f"mission {mid}: Desc lacks the {{0}} placeholder")


def check_animals(t, p):
    ids = [row["AnimalID"] for row in t["animal"].rows]
    if ids[:2] != [1, 2]:
        p.append("animal: the first two rows must be animals 1 and 2 (unlocked at start)")
    if len(set(ids)) != len(ids):
        p.append("animal: repeated AnimalID")
    common = len(ids) - RARE_ANIMALS
    if common * (common - 1) // 2 < FLOORS_PER_FACTORY:
        p.append(f"animal: {common} animals before the four rare ones make "
                 f"{common * (common - 1) // 2} pairs; a factory needs {FLOORS_PER_FACTORY}")


def check_features(t, p):
    spins = t["spin"].rows
    if len(spins) != WHEEL_SEGMENTS:
        p.append(f"spin: {len(spins)} rows for a wheel of {WHEEL_SEGMENTS} segments")
    for row in spins:
        if row["RewardType"] not in ("Coin", "Diamond"):
            p.append(f"spin {row['Index']}: only Coin and Diamond slices pay anything")
        if row["Probability"] <= 0 or row["Value"] <= 0:
            p.append(f"spin {row['Index']}: needs a positive value and weight")
    gifts = [row["TipGiftType"] for row in t["tipgift"].rows]
    for needed in ("Cash", "GoldProduct"):
        if needed not in gifts:
            p.append(f"tipgift: no {needed} row")
    if "None" in gifts:
        p.append("tipgift: a None gift opens no window, so its button would hold a slot for good")
    for row in t["tipguide"].rows:
        if row["Time"] <= 0:
            p.append(f"tipguide {row['Index']}: a cool-down of 0 never lets the tip show")
        if row["TipGuideType"] == "Farm":
            p.append(f"tipguide {row['Index']}: Farm tips are never shown")


def check_achievements(t, p):
    last_goal = {}
    names = set()
    for row in t["achievement"].rows:
        index, group, goal = row["Index"], row["AchievementGroup"], row["Goal"]
        # The game reads the goal as a float: one it cannot hold exactly would be met early.
        if struct.unpack("f", struct.pack("f", goal))[0] != goal:
            p.append(f"achievement {index}: Goal {goal:g} is not exact as a float")
        if goal <= 0 or row["Reward"] <= 0:
            p.append(f"achievement {index}: needs a positive goal and reward")
        if group in last_goal and goal <= last_goal[group]:
            p.append(f"achievement {index}: goals of a group rise down the table")
        last_goal[group] = goal
        if not row["Name"] or row["Name"] in names:
            p.append(f"achievement {index}: needs a name of its own")
        names.add(row["Name"])
        if group in ("Floors", "Skins") and goal > FLOORS_PER_FACTORY * 3:
            p.append(f"achievement {index}: the farm has {FLOORS_PER_FACTORY * 3} floors")
        if group == "CEOLevels" and goal > MAX_CEO_LEVEL * len(t["ceo"].rows):
            p.append(f"achievement {index}: the CEOs reach {MAX_CEO_LEVEL * len(t['ceo'].rows)}"
                     " levels in all")


def check(folder):
    problems = []
    tables = load(folder, problems)
    if len(tables) == len(SCHEMA):
        for step in (check_floors, check_worlds, check_units, check_ceos,
                     check_boosts_and_shop, check_missions, check_animals, check_features,
                     check_achievements):
            step(tables, problems)
    return tables, problems


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "refdata")
    tables, problems = check(folder)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in {os.path.normpath(folder)}")
        return 1
    counts = ", ".join(f"{name} {len(table.rows)}" for name, table in tables.items())
    print(f"all tables sound: {counts}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
