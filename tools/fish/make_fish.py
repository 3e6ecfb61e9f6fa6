#!/usr/bin/env python3
"""Draws the fish pictures of the forest as flat SVG files in assets/sprites/.

Every fish is the same simple side view (tail on the left, eye on the right) in its own shape and
colours, so the catalogue reads as one family. Run from anywhere; it rewrites the fish_*.svg files
and the fish entries of assets/sprites/sprites.json, and is deterministic.
"""
import json
import math
import os

W, H = 256, 160  # picture size in pixels

# name: body length and height, body, belly, fin and mark colours, marks
FISH = {
    "roach":  dict(length=150, height=62, body="#B8C4CC", belly="#E9EEF2", fin="#E5484D", mark=None),
    "perch":  dict(length=150, height=70, body="#9BBF3A", belly="#E8EFC2", fin="#F07C2A", mark="stripes",
                   markColor="#4B5E1C"),
    "carp":   dict(length=160, height=76, body="#C98B2E", belly="#F2D9A4", fin="#A3611C", mark="scales",
                   markColor="#A86F1F"),
    "bream":  dict(length=140, height=88, body="#A58A5A", belly="#E3D4B0", fin="#6F5A36", mark=None),
    "pike":   dict(length=196, height=50, body="#4F7A3A", belly="#D7E5B8", fin="#7B9A3E", mark="spots",
                   markColor="#C9DB8A"),
    "trout":  dict(length=166, height=60, body="#8FA7B5", belly="#F1F4F6", fin="#7C8F9B", mark="band",
                   markColor="#FF8FA3"),
    "catfish": dict(length=180, height=58, body="#5A5A6E", belly="#A9A9B8", fin="#45455A", mark="whiskers",
                    markColor="#2B2D42"),
    "sturgeon": dict(length=200, height=52, body="#6C7A89", belly="#C7CFD8", fin="#55616E", mark="ridge",
                     markColor="#E9EEF2"),
    "moonfish": dict(length=130, height=96, body="#B7C4FF", belly="#EEF1FF", fin="#8B5CF6", mark="glow",
                     markColor="#FFFFFF"),
    "goldfish": dict(length=140, height=74, body="#FFC233", belly="#FFE8A3", fin="#FF8A1F", mark="crown",
                     markColor="#FFB020"),
}


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def body_half_height(x, cx, rx, ry):
    t = (x - cx) / rx
    return ry * math.sqrt(max(0.0, 1 - t * t))


def draw(shape):
    cx, cy = 136, 84
    rx, ry = shape["length"] / 2, shape["height"] / 2
    left = cx - rx
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    # Tail, then the fins behind the body.
    tail = 0.55 * ry + 14
    out.append(f'  <path d="M{f(left + 12)} {f(cy)} L{f(left - 34)} {f(cy - tail)} '
               f'Q{f(left - 22)} {f(cy)} {f(left - 34)} {f(cy + tail)} Z" fill="{shape["fin"]}"/>')
    out.append(f'  <path d="M{f(cx - rx * 0.35)} {f(cy - ry * 0.85)} L{f(cx - rx * 0.05)} {f(cy - ry - 22)} '
               f'L{f(cx + rx * 0.25)} {f(cy - ry * 0.9)} Z" fill="{shape["fin"]}"/>')
    out.append(f'  <path d="M{f(cx - rx * 0.1)} {f(cy + ry * 0.85)} L{f(cx + rx * 0.05)} {f(cy + ry + 16)} '
               f'L{f(cx + rx * 0.3)} {f(cy + ry * 0.8)} Z" fill="{shape["fin"]}"/>')
    out.append(f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{shape["body"]}"/>')
    out.append(f'  <ellipse cx="{f(cx + rx * 0.05)}" cy="{f(cy + ry * 0.4)}" rx="{f(rx * 0.78)}" '
               f'ry="{f(ry * 0.5)}" fill="{shape["belly"]}"/>')
    mark, colour = shape["mark"], shape.get("markColor")
    if mark == "stripes":
        for i in range(4):
            x = cx - rx * 0.45 + i * rx * 0.3
            h = body_half_height(x, cx, rx, ry) * 0.85
            out.append(f'  <ellipse cx="{f(x)}" cy="{f(cy - h * 0.15)}" rx="6" ry="{f(h * 0.8)}" fill="{colour}"/>')
    elif mark == "scales":
        for row in range(2):
            for i in range(4 - row):
                x = cx - rx * 0.4 + i * rx * 0.28 + row * rx * 0.14
                out.append(f'  <circle cx="{f(x)}" cy="{f(cy - ry * 0.3 + row * ry * 0.35)}" r="7" fill="none" '
                           f'stroke="{colour}" stroke-width="3"/>')
    elif mark == "spots":
        for i in range(6):
            x = cx - rx * 0.6 + i * rx * 0.22
            y = cy - ry * 0.25 + (i % 2) * ry * 0.3
            out.append(f'  <ellipse cx="{f(x)}" cy="{f(y)}" rx="7" ry="4" fill="{colour}"/>')
    elif mark == "band":
        out.append(f'  <rect x="{f(cx - rx * 0.75)}" y="{f(cy - 5)}" width="{f(rx * 1.4)}" height="10" rx="5" '
                   f'fill="{colour}"/>')
        for i in range(5):
            out.append(f'  <circle cx="{f(cx - rx * 0.5 + i * rx * 0.25)}" cy="{f(cy - ry * 0.45)}" r="3" '
                       f'fill="#2B2D42"/>')
    elif mark == "ridge":
        for i in range(5):
            x = cx - rx * 0.6 + i * rx * 0.28
            y = cy - body_half_height(x, cx, rx, ry) + 6
            out.append(f'  <path d="M{f(x - 7)} {f(y + 4)} L{f(x)} {f(y - 6)} L{f(x + 7)} {f(y + 4)} Z" '
                       f'fill="{colour}"/>')
    elif mark == "glow":
        out.append(f'  <circle cx="{f(cx - rx * 0.1)}" cy="{f(cy - ry * 0.15)}" r="{f(ry * 0.42)}" fill="{colour}" '
                   f'fill-opacity="0.7"/>')
        out.append(f'  <circle cx="{f(cx + rx * 0.05)}" cy="{f(cy - ry * 0.25)}" r="{f(ry * 0.36)}" '
                   f'fill="{shape["body"]}"/>')
    elif mark == "crown":
        top = cy - ry - 4
        x0 = cx + rx * 0.15
        out.append(f'  <path d="M{f(x0)} {f(top)} L{f(x0 + 4)} {f(top - 22)} L{f(x0 + 14)} {f(top - 10)} '
                   f'L{f(x0 + 22)} {f(top - 26)} L{f(x0 + 30)} {f(top - 10)} L{f(x0 + 40)} {f(top - 22)} '
                   f'L{f(x0 + 44)} {f(top)} Z" fill="{colour}"/>')
    # The eye and the mouth, then whiskers in front of the face.
    ex, ey = cx + rx * 0.62, cy - ry * 0.22
    out.append(f'  <circle cx="{f(ex)}" cy="{f(ey)}" r="8" fill="#FFFFFF"/>')
    out.append(f'  <circle cx="{f(ex + 2)}" cy="{f(ey)}" r="4" fill="#2B2D42"/>')
    out.append(f'  <path d="M{f(cx + rx - 14)} {f(cy + ry * 0.2)} Q{f(cx + rx - 6)} {f(cy + ry * 0.3)} '
               f'{f(cx + rx - 2)} {f(cy + ry * 0.12)}" fill="none" stroke="#2B2D42" stroke-width="3" '
               f'stroke-linecap="round"/>')
    if mark == "whiskers":
        for dy, end in ((-2, -16), (6, 22)):
            out.append(f'  <path d="M{f(cx + rx - 8)} {f(cy + dy)} Q{f(cx + rx + 14)} {f(cy + dy)} '
                       f'{f(cx + rx + 20)} {f(cy + end)}" fill="none" stroke="{colour}" stroke-width="3" '
                       f'stroke-linecap="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
    for name, shape in FISH.items():
        with open(os.path.join(root, f"fish_{name}.svg"), "w") as out:
            out.write(draw(shape))
    index = os.path.join(root, "sprites.json")
    with open(index) as src:
        doc = json.load(src)
    # The fish entries replace the old ones where they stood (appended the first time).
    entries = [{"name": f"fish_{name}", "file": f"fish_{name}.svg", "size": [W, H]} for name in FISH]
    old = [i for i, s in enumerate(doc["sprites"]) if s["name"].startswith("fish_")]
    at = old[0] if old else len(doc["sprites"])
    sprites = [s for s in doc["sprites"] if not s["name"].startswith("fish_")]
    sprites[at:at] = entries
    with open(index, "w") as out:
        out.write('{\n  "sprites": [\n')
        out.write(",\n".join("    " + json.dumps(s, ensure_ascii=False, separators=(", ", ": ")) for s in sprites))
        out.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
