#!/usr/bin/env python3
"""Draws the main menus' button icons as flat white glyphs (assets/sprites/menu/<name>.svg) and
lists them in the sprite index; entries of other sprites are kept.

Run from anywhere: python3 tools/art/menu_icons.py
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
W = "#FFFFFF"

GLYPHS = {
    "play": f'<path d="M34 22 L78 48 L34 74 z" fill="{W}"/>',
    "bloggers": f'<circle cx="48" cy="34" r="16" fill="{W}"/><path d="M18 80 Q18 54 48 54 Q78 54 78 80 z" fill="{W}"/>',
    "purchases": f'<path d="M20 34 H76 L70 80 H26 z" fill="{W}"/>'
                 f'<path d="M36 34 V28 Q36 16 48 16 Q60 16 60 28 V34" stroke="{W}" stroke-width="6" fill="none"/>',
    "house": f'<path d="M14 46 L48 18 L82 46 z" fill="{W}"/><rect x="24" y="44" width="48" height="36" fill="{W}"/>',
    "challenges": f'<path d="M48 12 L57 36 L82 37 L62 53 L69 78 L48 64 L27 78 L34 53 L14 37 L39 36 z" fill="{W}"/>',
    "catalogue": f'<path d="M14 48 Q40 22 66 48 Q40 74 14 48 z" fill="{W}"/><path d="M64 48 L84 32 V64 z" fill="{W}"/>',
    "rods": f'<path d="M20 82 L76 14" stroke="{W}" stroke-width="6"/><path d="M76 14 V60" stroke="{W}" stroke-width="2"/>'
            f'<path d="M76 60 q0 12 -8 12" stroke="{W}" stroke-width="4" fill="none"/>',
    "map": f'<path d="M14 24 L36 16 L60 26 L82 18 V72 L60 80 L36 70 L14 78 z" fill="{W}"/>'
           f'<path d="M36 16 V70 M60 26 V80" stroke="#3DA5FF" stroke-width="3"/>',
}


def main():
    os.makedirs(os.path.join(SPRITES, "menu"), exist_ok=True)
    for name, body in GLYPHS.items():
        with open(os.path.join(SPRITES, "menu", f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">{body}</svg>\n')
    index_path = os.path.join(SPRITES, "sprites.json")
    with open(index_path, encoding="utf-8") as f:
        index = json.load(f)
    sprites = [s for s in index["sprites"] if not s["file"].startswith("menu/")]
    sprites += [{"name": f"menu_{n}", "file": f"menu/{n}.svg", "size": [96, 96]} for n in GLYPHS]
    with open(index_path, "w", encoding="utf-8") as f:
        f.write('{\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in sprites))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
