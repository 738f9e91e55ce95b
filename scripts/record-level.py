#!/usr/bin/env python3
"""Writes an --input file that plays a first run from a fresh data folder: the tutorial, the first
level to its result window, and the second level's menu up to the first contract bought.

Each step runs the game headless from the start with the events chosen so far, reads its
--dump-state and picks the next events as a player would: in the tutorial a tap on the chest, the
hinted pair merged and PLAY, which opens the first level (a run that opens on the menu taps
START instead); in the level a loop drawn from the ring at the base through the route hint's
markers, GO!, then a tap on a ready contract, or on the board a gun onto a car, a tap on a chest,
or two equal items merged (but not those an offered contract asks for), until the level is won or
lost; then MENU, and in the menu the first card the shop guide points at. Runs are deterministic
for one seed, so the file replays the same run every time.

    scripts/record-level.py build/debug/app/convoy docs/play-level.txt
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

HEADER = """# Merge Convoy: a first run from a fresh data folder (the tutorial, the first level to its result
# window, the second level's menu and its first contract bought), on the default 540 x 960 screen
# (written by scripts/record-level.py; replay with --seed {seed}).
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


def draw_through(game, path, marks):
    """From inside the start ring through every marker in turn and back, in short steps, so that
    the finger passes over each marker and the route closes where it began."""
    start = (path["start"][0], path["start"][1] + 0.2 * path["startRadius"])
    points = [start] + marks + [start]
    game.event("down", start)
    for a, b in zip(points, points[1:]):
        steps = max(1, round(math.dist(a, b) / 8))
        for i in range(1, steps + 1):
            game.frame += 1
            game.event("move", (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps))
    game.frame += 1
    game.event("up", start)


def play_tutorial(game):
    """The tutorial scene: the hinted chest tapped, the hinted pair merged, PLAY."""
    game.add("\n# the tutorial: a tap on the chest the hint points at")
    game.frame = 10
    state = game.state(game.frame - 1)
    chest = state["board"]["slots"][state["tutorial"]["chest"]["chestSlot"]]
    game.tap(chest["center"])
    game.add("# the two equal items the arrows fly between, merged")
    game.frame += 70
    state = game.state(game.frame - 1)
    pair = state["tutorial"]["merge"]["pair"]
    game.drag(state["board"]["slots"][pair[0]]["center"], state["board"]["slots"][pair[1]]["center"])
    game.add("# PLAY on the end panel: the first level")
    game.frame += 20
    game.tap(find(game.state(game.frame - 1), "PlayButton"))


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

    first = game.state(4)
    if first["scene"] == "Tutorial":
        play_tutorial(game)
    else:
        game.add("\n# START in the menu")
        game.frame = 5
        game.tap(find(first, "StartButton"))

    game.frame += 15
    drawing = game.state(game.frame - 1)
    marks = [m["screen"] for m in drawing.get("tutorial", {}).get("path", {}).get("markers", [])]
    if marks:
        game.add("\n# the route: down inside the ring at the base, over every marker of the hint, back to the start")
        draw_through(game, drawing["battle"]["path"], marks)
    else:
        game.add("\n# the route: down inside the ring at the base, a loop over the field, back to the start")
        draw_loop(game, drawing["battle"]["path"])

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
    if phase == "won":
        game.add("\n# MENU on the win window: the second level's menu opens on the shop guide")
        # The window's controls take a tap from half a second after it opens.
        game.frame += 45
        game.tap(find(game.state(game.frame - 1), "MenuButton"))
        game.frame += 20
        menu = game.state(game.frame - 1)
        if menu.get("tutorial", {}).get("contracts", {}).get("isTutorialActive"):
            game.add("# the first card's buy button, where the guide's hand points: the first contract")
            game.tap(menu["menu"]["cards"][0]["screen"])
            game.frame += 60
    with open(args.output, "w") as f:
        f.write(HEADER.format(seed=args.seed))
        f.write("\n".join(game.lines) + "\n")
    if phase not in ("won", "lost"):
        sys.exit(f"record-level: the level has no result by frame {game.frame}; {args.output} holds what was played")
    print(f"record-level: {phase} at frame {game.frame}; {args.output} written")

if __name__ == "__main__":
    main()
