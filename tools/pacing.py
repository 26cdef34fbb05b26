#!/usr/bin/env python3
"""Prints when each floor of the first factory opens, computed from the design tables.

The model plays the floor economy of the game on the real tables (floor, product, animal,
units, world, map): cycle time 2 / speed, gain per cycle 10^(id-1) x ((level-1) x 7 + 10) x 2,
upgrade cost 10^id x 6 x GrindRate x level, merge cost 2 x GrindRate(previous floor) x
10^(id+1), animal price 10^(2a-4) x (3a+1). Income is treated as continuous.

The player is attentive but spends no diamonds and watches no adverts: whenever cash allows,
they buy whatever pays for itself soonest (waiting time plus cost / income gained), a new
floor counting only its level-1 income. A new floor needs a new pair of animals, so animals
are bought in catalogue order as the pairs run out. Play is split into sessions; each return
after the first pays the offline window's plain sum (five minutes of income, the cap without
CEOs). Boosts, CEOs, prestige, gifts, chests and the wheel are left out; --income-factor
stands in for them (about 1.47 for a player who sells every chest and takes every free gift).

Usage: python3 tools/pacing.py [--hours-per-day H] [--sessions-per-day N]
                               [--income-factor F] [--refdata DIR]
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of a cache folder
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_tables  # noqa: E402  (the table reader shared with the checker)

MAX_LEVEL = 25
OFFLINE_CAP_SECONDS = 300.0
STARTING_ANIMALS = 2


class Economy:
    """The floor formulas of the game over one factory's rows."""

    def __init__(self, tables, factory):
        self.floors = [row for row in tables["floor"].rows if row["Factory"] == factory]
        self.grind = {row["FloorID"]: row["GrindRate"] for row in tables["floor"].rows}
        self.speed = {lv: row["Speed"] for lv, row in tables["product"].by_key().items()}
        self.animals = [row["AnimalID"] for row in tables["animal"].rows]

    def income(self, floor_id, level):
        if level < 1:
            return 0.0
        gain = 10.0 ** (floor_id - 1) * ((level - 1) * 7.0 + 10.0) * 2.0
        return gain / (2.0 / self.speed.get(level, 0.55))

    def upgrade_cost(self, floor_id, level):
        return 10.0 ** floor_id * 3.0 * self.grind[floor_id] * 2.0 * level

    def unlock_cost(self, floor_id):
        if floor_id == 1:
            return 0.0
        return 2.0 * self.grind.get(floor_id - 1, 0) * 10.0 ** (floor_id + 1)

    @staticmethod
    def animal_price(animal_id):
        return 10.0 ** (2 * animal_id - 4) * (animal_id * 3.0 + 1.0)


class Player:
    """Plays one factory from a fresh start; records when each floor opens."""

    def __init__(self, economy, income_factor, session_seconds):
        self.eco = economy
        self.factor = income_factor
        self.session = session_seconds
        self.time = 0.0
        self.cash = 0.0
        self.levels = {}
        self.animals = STARTING_ANIMALS
        self.next_return = session_seconds
        self.log = []

    def income(self):
        return self.factor * sum(self.eco.income(f, lv) for f, lv in self.levels.items())

    def _wait_for(self, cost):
        """Plays on until the cash covers cost, crossing session breaks as they come."""
        while self.cash < cost:
            rate = self.income()
            if rate <= 0:
                raise RuntimeError("no income and nothing affordable: the tables stall")
            to_break = self.next_return - self.time
            needed = (cost - self.cash) / rate
            if needed <= to_break:
                self.time += needed
                self.cash = cost
                return
            self.time = self.next_return
            self.cash += rate * to_break + rate * OFFLINE_CAP_SECONDS
            self.next_return += self.session

    def _choices(self):
        choices = []
        if len(self.levels) < len(self.eco.floors):
            floor_id = self.eco.floors[len(self.levels)]["FloorID"]
            cost, animals = self.eco.unlock_cost(floor_id), self.animals
            bought = []
            while animals * (animals - 1) // 2 < len(self.levels) + 1:
                if animals >= len(self.eco.animals):
                    raise RuntimeError("not enough animals to pair up for every floor")
                bought.append(self.eco.animals[animals])
                cost += self.eco.animal_price(self.eco.animals[animals])
                animals += 1
            gain = self.factor * self.eco.income(floor_id, 1)
            choices.append((cost, gain, ("floor", floor_id, animals, bought)))
        for floor_id, level in self.levels.items():
            if level < MAX_LEVEL:
                gain = self.factor * (self.eco.income(floor_id, level + 1)
                                      - self.eco.income(floor_id, level))
                choices.append((self.eco.upgrade_cost(floor_id, level), gain,
                                ("upgrade", floor_id)))
        return choices

    def play(self):
        while True:
            choices = self._choices()
            if not choices:
                return self.time
            rate = self.income()

            def payback(choice):
                cost, gain, _ = choice
                wait = max(0.0, cost - self.cash) / rate if rate > 0 else 0.0
                return wait + cost / gain

            cost, _, action = min(choices, key=payback)
            self._wait_for(cost)
            self.cash -= cost
            if action[0] == "floor":
                _, floor_id, animals, bought = action
                self.levels[floor_id] = 1
                self.animals = animals
                self.log.append((floor_id, self.time, cost, bought, self.income()))
            else:
                self.levels[action[1]] += 1


def short(number, units):
    """Money in the game's short notation, trailing zeros trimmed (1.23K, 45.6aa)."""
    if number < 1000:
        return f"{number:.0f}"
    divisions = 0
    while number >= 1000:
        number /= 1000.0
        divisions += 1
    text = f"{number:.2f}" if number < 100 else f"{number:.1f}"
    text = text.rstrip("0").rstrip(".")
    suffix = units[divisions - 1] if divisions < len(units) else ""
    return text + suffix


def clock(seconds):
    minutes = int(round(seconds / 60.0))
    return f"{minutes // 60:3d} h {minutes % 60:02d} min"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--hours-per-day", type=float, default=1.5,
                        help="play time a day, in hours (default 1.5)")
    parser.add_argument("--sessions-per-day", type=int, default=3,
                        help="sessions the day's play is split into (default 3)")
    parser.add_argument("--income-factor", type=float, default=1.0,
                        help="multiplies all income, standing in for extras (default 1.0)")
    parser.add_argument("--refdata", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "refdata"))
    args = parser.parse_args()
    if args.hours_per_day <= 0 or args.sessions_per_day < 1 or args.income_factor <= 0:
        parser.error("hours, sessions and income factor must be positive")

    problems = []
    tables = check_tables.load(args.refdata, problems)
    if problems:
        print("\n".join(problems))
        print("fix the tables first (python3 tools/check_tables.py)")
        return 1
    world = tables["world"].by_key().get(check_tables.FIRST_WORLD)
    factory = world["StartFactory"] if world else 1
    name = tables["map"].by_key().get(factory, {}).get("MapName", str(factory))
    units = [row["Part"] for row in tables["units"].rows]

    day_seconds = args.hours_per_day * 3600.0
    player = Player(Economy(tables, factory), args.income_factor,
                    day_seconds / args.sessions_per_day)
    full = player.play()

    print(f"Factory {factory} ({name}): {args.hours_per_day:g} h of play a day in "
          f"{args.sessions_per_day} session(s), income x{args.income_factor:g}")
    print("floor  opens after play   day  merge + animals  animals bought  income then")
    for floor_id, when, cost, bought, income in player.log:
        day = int(when // day_seconds) + 1
        animals = ",".join(str(a) for a in bought) or "-"
        print(f"{floor_id:5d}  {clock(when)}  {day:4d}  {short(cost, units):>15}  "
              f"{animals:>14}  {short(income, units)}/s")
    print(f"every floor at level {MAX_LEVEL}: {clock(full).strip()} of play, "
          f"day {int(full // day_seconds) + 1}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
