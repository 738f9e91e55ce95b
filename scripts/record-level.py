#!/usr/bin/env python3
"""Writes an --input file that plays the first level from the menu to its result window.

Each step runs the game headless from the start with the events chosen so far, reads its
--dump-state and picks the next events as a player would: START, a loop drawn from the ring at
the base, GO!, then a tap on a ready contract, or on the board a gun onto a car, a tap on a chest,
or two equal items merged (but not those an offered contract asks for), until the level is won or
lost. Runs are deterministic for one seed, so the file replays the same
level every time.

    scripts/record-level.py build/debug/convoy docs/play-level.txt
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

HEADER = """# Merge Convoy: the first level played from the menu to its result window, on the default
# 540 x 960 screen (written by scripts/record-level.py; replay with --seed {seed}).
# frame  event  x y   (pixels from the bottom left)
"""


class Game:
    def __init__(self, convoy, seed):
        self.convoy = convoy
        self.seed = seed
        self.lines = []
        self.frame = 0

    def add(self, text):
        self.lines.append(text)

    def event(self, kind, at):
        self.add(f"{self.frame} {kind} {round(at[0])} {round(at[1])}")

    def state(self, frames):
        """Runs the game to `frames` with the events so far and returns its state dump."""
        with tempfile.TemporaryDirectory() as tmp:
            script = os.path.join(tmp, "input.txt")
            dump = os.path.join(tmp, "state.json")
            with open(script, "w") as f:
                f.write("\n".join(self.lines) + "\n")
            subprocess.run([self.convoy, "--headless", "--data-dir", os.path.join(tmp, "data"), "--seed",
                            str(self.seed), "--input", script, "--frames", str(frames), "--dump-state", dump],
                           check=True, stderr=subprocess.DEVNULL)
            with open(dump) as f:
                return json.load(f)

    def tap(self, at):
        self.event("down", at)
        self.frame += 1
        self.event("up", at)
        self.frame += 1

    def drag(self, start, end):
        self.event("down", start)
        self.frame += 1
        self.event("move", start)
        self.frame += 1
        for _ in range(2):
            self.event("move", end)
            self.frame += 1
        self.event("up", end)
        self.frame += 1


def find(state, name):
    for o in state["objects"]:
        if o["name"] == name:
            return o["position"][:2]
    sys.exit(f"record-level: no active '{name}' at frame {state['frame']}")


def draw_loop(game, path):
    """A circle that begins and ends inside the start ring and rises above it on the screen, sized
    by the ring so that it stops a few units short of the enemy base, within a minigun's range."""
    start = (path["start"][0], path["start"][1] + 0.4 * path["startRadius"])
    radius = 1.3 * path["startRadius"]
    centre = (start[0], start[1] + radius)
    steps = 48
    game.event("down", start)
    for i in range(1, steps + 1):
        game.frame += 1
        a = -math.pi / 2 + 2 * math.pi * i / steps
        game.event("move", (centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
    game.frame += 1
    game.event("up", start)


def describe(slot):
    item = slot["item"]
    return f"{item['type']} {item['level']} in slot {slot['index']}"


def contract_tap(battle):
    """A tap on a contract button that hands its contract in now, or None."""
    for button in battle.get("contracts", {}).get("buttons", []):
        if button["ready"]:
            return ("tap", button["screen"], None, f"a tap on the ready contract \"{button['title']}\"")
    return None


def wanted(battle):
    """The items the offered contracts ask for, which the player keeps rather than merges."""
    keys = set()
    for button in battle.get("contracts", {}).get("buttons", []):
        for item in button["items"]:
            keys.add((item["type"], item["level"]))
    return keys


def next_move(board, battle):
    """The board move a player would make now, with what it is, or None."""
    contract = contract_tap(battle)
    if contract:
        return contract
    keep = wanted(battle)
    items = [s for s in board["slots"] if s["item"] and not s["locked"]]
    guns = [s for s in items if s["item"]["type"] == "Weapon"]
    cars = [s for s in items if s["item"]["type"] == "Auto"]
    if guns and cars:
        return ("drag", guns[0]["center"], cars[0]["center"],
                f"the gun ({describe(guns[0])}) onto the car ({describe(cars[0])}): a car drives out")
    for s in items:
        if s["item"]["type"] == "Chest" and s["item"].get("taps", 0) > 0:
            return ("tap", s["center"], None, f"a tap on the chest in slot {s['index']}")
    seen = {}
    for s in items:
        key = (s["item"]["type"], s["item"]["level"])
        if key[0] in ("Chest", "Weapon", "Auto") or key in keep:
            continue
        if key in seen:
            return ("drag", s["center"], seen[key]["center"], f"{describe(s)} merged into {describe(seen[key])}")
        seen[key] = s
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("convoy")
    parser.add_argument("output")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-frames", type=int, default=12000)
    args = parser.parse_args()
    game = Game(args.convoy, args.seed)

    game.add("\n# START in the menu")
    game.frame = 5
    game.tap(find(game.state(4), "StartButton"))

    game.add("\n# the route: down inside the ring at the base, a loop over the field, back to the start")
    game.frame = 20
    draw_loop(game, game.state(19)["battle"]["path"])

    game.add("\n# GO! on the route-ready screen: the camera turns to the battle, the board opens")
    game.frame += 10
    game.tap(find(game.state(game.frame - 1), "UseRouteButton"))

    game.add("\n# the board: ready contracts tapped, guns onto cars, chests tapped, equal items merged, until the level ends")
    game.frame += 60
    phase = None
    while game.frame < args.max_frames:
        state = game.state(game.frame - 1)
        phase = state.get("battle", {}).get("phase")
        if phase in ("won", "lost"):
            break
        move = next_move(state["board"], state.get("battle", {})) if "board" in state else None
        if not move:
            game.frame += 60
        else:
            game.add(f"# {move[3]}")
            if move[0] == "tap":
                game.tap(move[1])
            else:
                game.drag(move[1], move[2])
            game.frame += 8
    with open(args.output, "w") as f:
        f.write(HEADER.format(seed=args.seed))
        f.write("\n".join(game.lines) + "\n")
    if phase not in ("won", "lost"):
        sys.exit(f"record-level: the level has no result by frame {game.frame}; {args.output} holds what was played")
    print(f"record-level: {phase} at frame {game.frame}; {args.output} written")

if __name__ == "__main__":
    main()
