#!/usr/bin/env python3
"""Draws the shop items and the blogger skins as flat SVGs and writes their data.

For every room item it writes the room picture (assets/sprites/room/<category>_<n>.svg, sized to
its slot in the room), its shop icon (assets/sprites/icons/<category>_<n>.svg, the item on a
circle), the item asset (assets/data/Shop/House/<Category>/<Name>.json) and its names in English
and Russian; for every skin the icon (the bust, also the profile avatar) and the item asset
(assets/data/Shop/Bloggers/<Name>.json). The shared character parts (white, tinted per skin by
the scene) are written once. The shop lists (Shop/House.json, Shop/Bloggers.json) and the sprite
index are updated; entries of other sprites are kept.

Run from anywhere: python3 tools/art/shop_content.py
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
DATA = os.path.join(ROOT, "assets", "data")
LOCALES = os.path.join(ROOT, "assets", "locales")

INK = "#2B2D42"
WHITE = "#FFFFFF"

# Slot sizes in world units (100 px each), as the home scene places them.
SLOTS = {
    "Floor": (10.8, 7.1), "Wall": (10.8, 10.4), "Wardrobe": (2.6, 4.6), "Shelf": (3.2, 1.6),
    "Chair": (1.6, 2.6), "Table": (3.4, 1.9), "Lamp": (1.2, 4.0), "Carpet": (6.0, 1.6), "Comp": (2.0, 1.5),
}


def rect(x, y, w, h, fill, r=0, extra=""):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{extra}/>'


def floor(base, line, pattern):
    w, h = 1080, 710
    out = [rect(0, 0, w, h, base)]
    if pattern == "planks":
        for i in range(1, 8):
            out.append(rect(0, i * 88, w, 6, line))
        for i in range(8):
            off = 140 if i % 2 else 0
            for x in range(off, w, 280):
                out.append(rect(x, i * 88, 6, 88, line))
    elif pattern == "tiles":
        for x in range(0, w, 135):
            out.append(rect(x, 0, 5, h, line))
        for y in range(0, h, 135):
            out.append(rect(0, y, w, 5, line))
    elif pattern == "marble":
        for i in range(6):
            out.append(f'<path d="M{i * 200 - 100} 0 Q{i * 200 + 60} 300 {i * 200 - 40} 710" stroke="{line}" stroke-width="8" fill="none"/>')
    else:  # bamboo
        for x in range(0, w, 60):
            out.append(rect(x, 0, 8, h, line))
        for y in range(40, h, 180):
            for x in range(0, w, 120):
                out.append(rect(x + 8, y, 52, 6, line))
    return w, h, "".join(out)


def wall(base, accent, pattern):
    w, h = 1080, 1040
    out = [rect(0, 0, w, h, base)]
    if pattern == "plain":
        out.append(rect(0, h - 60, w, 60, accent))
    elif pattern == "brick":
        for row in range(0, 14):
            y = row * 74
            out.append(rect(0, y, w, 6, accent))
            off = 70 if row % 2 else 0
            for x in range(off, w, 140):
                out.append(rect(x, y, 6, 74, accent))
    elif pattern == "stripes":
        for x in range(0, w, 120):
            out.append(rect(x, 0, 60, h, accent))
    else:  # neon
        out.append(rect(80, 160, w - 160, 14, accent, 7))
        out.append(rect(80, 860, w - 160, 14, accent, 7))
        out.append(circle(w / 2, 420, 120, "none", f' stroke="{accent}" stroke-width="14"'))
    return w, h, "".join(out)


def wardrobe(body, trim, style):
    w, h = 260, 460
    out = [rect(0, 20, w, h - 20, body, 18), rect(10, 0, w - 20, 30, trim, 10)]
    if style == "mirror":
        out.append(rect(28, 60, 94, 360, "#BFE3F2", 10))
        out.append(rect(138, 60, 94, 360, "#BFE3F2", 10))
        out.append(f'<path d="M50 120 L100 80 M50 200 L110 140" stroke="{WHITE}" stroke-width="8"/>')
    else:
        out.append(rect(28, 60, 94, 360, trim, 10))
        out.append(rect(138, 60, 94, 360, trim, 10))
        if style == "retro":
            out.append(circle(75, 240, 28, body))
            out.append(circle(185, 240, 28, body))
    out.append(rect(112, 220, 10, 40, INK, 5))
    out.append(rect(138, 220, 10, 40, INK, 5))
    return w, h, "".join(out)


def shelf(board, things):
    w, h = 320, 160
    out = [rect(0, 130, w, 24, board, 8), rect(20, 150, 16, 10, board), rect(w - 36, 150, 16, 10, board)]
    if things == "books":
        x = 20
        for i, c in enumerate(["#E5484D", "#3DA5FF", "#2DBE6C", "#FFC233", "#8B5CF6", "#FF5A7A"]):
            hh = 80 + (i * 17) % 40
            out.append(rect(x, 130 - hh, 36, hh, c, 4))
            x += 44
    elif things == "trophies":
        for x in (60, 160, 260):
            out.append(rect(x - 30, 110, 60, 20, "#B7791F", 4))
            out.append(f'<path d="M{x - 34} 30 h68 v20 q0 50 -34 56 q-34 -6 -34 -56 z" fill="#FFC233"/>')
    elif things == "plants":
        for x in (70, 250):
            out.append(rect(x - 30, 80, 60, 50, "#E07A5F", 8))
            out.append(circle(x, 60, 40, "#2DBE6C"))
            out.append(circle(x - 30, 40, 24, "#3BCF7E"))
    return w, h, "".join(out)


def chair(seat, frame, style):
    w, h = 160, 260
    out = []
    if style == "stool":
        out += [rect(20, 140, 120, 26, seat, 12), rect(34, 166, 14, 94, frame), rect(112, 166, 14, 94, frame)]
    elif style == "office":
        out += [rect(30, 20, 100, 120, seat, 24), rect(20, 140, 120, 30, seat, 14), rect(74, 170, 12, 60, frame),
                rect(30, 230, 100, 12, frame, 6), circle(36, 248, 10, INK), circle(124, 248, 10, INK)]
    elif style == "gaming":
        out += [rect(34, 0, 92, 150, seat, 30), rect(56, 30, 48, 70, frame, 14), rect(20, 140, 120, 30, seat, 14),
                rect(74, 170, 12, 60, INK), rect(30, 230, 100, 12, INK, 6)]
    else:  # throne
        out += [f'<path d="M20 160 V40 L50 0 L80 40 L110 0 L140 40 V160 z" fill="{frame}"/>', rect(30, 50, 100, 100, seat, 12),
                rect(14, 150, 132, 36, frame, 10), rect(24, 186, 20, 74, frame), rect(116, 186, 20, 74, frame)]
    return w, h, "".join(out)


def table(top, legs, style):
    w, h = 340, 190
    out = []
    if style == "glass":
        out += [rect(0, 0, w, 22, "#BFE3F2", 8, ' fill-opacity="0.9"'), rect(40, 22, 12, 168, legs), rect(w - 52, 22, 12, 168, legs)]
    elif style == "studio":
        out += [rect(0, 0, w, 30, top, 8), rect(10, 30, 110, 160, legs, 8), rect(w - 40, 30, 20, 160, legs),
                rect(22, 50, 86, 40, top, 6), rect(22, 110, 86, 40, top, 6)]
    elif style == "folding":
        out += [rect(0, 0, w, 20, top, 6), f'<path d="M60 20 L280 190 M280 20 L60 190" stroke="{legs}" stroke-width="14"/>']
    else:
        out += [rect(0, 0, w, 28, top, 8), rect(20, 28, 18, 162, legs), rect(w - 38, 28, 18, 162, legs), rect(180, 28, 130, 70, legs, 6)]
    return w, h, "".join(out)


def lamp(shade, pole, style):
    w, h = 120, 400
    out = []
    if style == "bulb":
        out += [rect(58, 0, 4, 250, INK), circle(60, 280, 34, shade), rect(46, 240, 28, 20, pole, 4)]
    elif style == "desk":
        out += [rect(20, 380, 80, 20, pole, 8), f'<path d="M60 380 L40 300 L80 250" stroke="{pole}" stroke-width="12" fill="none"/>',
                f'<path d="M50 230 L110 230 L96 270 L64 270 z" fill="{shade}"/>']
    elif style == "floor":
        out += [rect(30, 384, 60, 16, pole, 8), rect(56, 90, 8, 294, pole), f'<path d="M20 100 L100 100 L84 20 L36 20 z" fill="{shade}"/>']
    else:  # ring light
        out += [circle(60, 80, 52, "none", f' stroke="{shade}" stroke-width="16"'), rect(56, 132, 8, 252, pole),
                f'<path d="M60 380 L20 400 M60 380 L100 400" stroke="{pole}" stroke-width="10"/>']
    return w, h, "".join(out)


def carpet(base, accent, style):
    w, h = 600, 160
    if style == "round":
        return w, h, f'<ellipse cx="300" cy="80" rx="290" ry="76" fill="{base}"/><ellipse cx="300" cy="80" rx="200" ry="48" fill="{accent}"/>'
    out = [rect(0, 10, w, 140, base, 20)]
    if style == "stripes":
        for x in range(40, w, 90):
            out.append(rect(x, 10, 40, 140, accent))
    elif style == "fluffy":
        for x in range(10, w, 30):
            out.append(circle(x, 12, 14, base))
            out.append(circle(x, 148, 14, base))
        out.append(rect(60, 40, w - 120, 80, accent, 30))
    else:
        out.append(rect(30, 36, w - 60, 88, accent, 12))
    return w, h, "".join(out)


def comp(body, screen, style):
    w, h = 200, 150
    out = []
    if style == "oldlaptop":
        out += [rect(30, 20, 140, 96, body, 8), rect(42, 30, 116, 76, screen, 4), rect(10, 116, 180, 20, body, 6)]
    elif style == "laptop":
        out += [rect(30, 10, 140, 104, body, 8), rect(38, 18, 124, 88, screen, 4), rect(6, 114, 188, 16, body, 6)]
    elif style == "desktop":
        out += [rect(10, 0, 150, 104, body, 10), rect(20, 10, 130, 84, screen, 4), rect(76, 104, 18, 30, body),
                rect(50, 134, 70, 12, body, 6), rect(166, 30, 32, 116, body, 6)]
    else:  # streaming rig: two screens and a microphone
        out += [rect(0, 10, 96, 70, body, 8), rect(6, 16, 84, 58, screen, 4), rect(100, 10, 96, 70, body, 8),
                rect(106, 16, 84, 58, "#FF5A7A", 4), rect(90, 80, 20, 50, body), rect(40, 130, 120, 14, body, 6),
                circle(180, 104, 12, INK)]
    return w, h, "".join(out)


HOUSE = {
    "Floor": [("Parquet", "Parquet", "Паркет", lambda: floor("#C98F5A", "#A86F3E", "planks")),
              ("Tiles", "Tiles", "Плитка", lambda: floor("#DDE3EA", "#B8C2CC", "tiles")),
              ("Marble", "Marble", "Мрамор", lambda: floor("#F1EEF4", "#CFC6DA", "marble")),
              ("Bamboo", "Bamboo", "Бамбук", lambda: floor("#D8C27A", "#B29A4F", "bamboo"))],
    "Wall": [("Plaster", "Plaster", "Штукатурка", lambda: wall("#F4EDE4", "#E2D6C6", "plain")),
             ("Brick", "Brick", "Кирпич", lambda: wall("#C8664B", "#A9503A", "brick")),
             ("Stripes", "Stripes", "Полоски", lambda: wall("#DCEBFA", "#C2DCF5", "stripes")),
             ("Neon", "Neon", "Неон", lambda: wall("#2B2D42", "#FF5A7A", "neon"))],
    "Wardrobe": [("Pine", "Pine wardrobe", "Сосновый шкаф", lambda: wardrobe("#D9A066", "#C18A52", "plain")),
                 ("White", "White wardrobe", "Белый шкаф", lambda: wardrobe("#FFFFFF", "#E6E8EE", "plain")),
                 ("Retro", "Retro wardrobe", "Ретро-шкаф", lambda: wardrobe("#2DBE6C", "#24A05A", "retro")),
                 ("Mirror", "Mirror wardrobe", "Зеркальный шкаф", lambda: wardrobe("#6C6F7F", "#55586A", "mirror"))],
    "Shelf": [("Plank", "Plank shelf", "Полка-доска", lambda: shelf("#A86F3E", "none")),
              ("Books", "Book shelf", "Книжная полка", lambda: shelf("#6C6F7F", "books")),
              ("Trophies", "Trophy shelf", "Полка с кубками", lambda: shelf("#2B2D42", "trophies")),
              ("Plants", "Plant shelf", "Полка с цветами", lambda: shelf("#FFFFFF", "plants"))],
    "Chair": [("Stool", "Stool", "Табурет", lambda: chair("#C98F5A", "#A86F3E", "stool")),
              ("Office", "Office chair", "Офисное кресло", lambda: chair("#3DA5FF", "#6C6F7F", "office")),
              ("Gaming", "Gaming chair", "Игровое кресло", lambda: chair("#E5484D", "#2B2D42", "gaming")),
              ("Throne", "Throne", "Трон", lambda: chair("#8B5CF6", "#FFC233", "throne"))],
    "Table": [("Folding", "Folding table", "Складной стол", lambda: table("#DDE3EA", "#6C6F7F", "folding")),
              ("Desk", "Desk", "Письменный стол", lambda: table("#C98F5A", "#A86F3E", "desk")),
              ("Glass", "Glass table", "Стеклянный стол", lambda: table("#BFE3F2", "#2B2D42", "glass")),
              ("Studio", "Studio desk", "Студийный стол", lambda: table("#2B2D42", "#55586A", "studio"))],
    "Lamp": [("Bulb", "Bulb", "Лампочка", lambda: lamp("#FFE08A", "#6C6F7F", "bulb")),
             ("Desk", "Desk lamp", "Настольная лампа", lambda: lamp("#3DA5FF", "#2B2D42", "desk")),
             ("Floor", "Floor lamp", "Торшер", lambda: lamp("#FFC233", "#A86F3E", "floor")),
             ("Ring", "Ring light", "Кольцевая лампа", lambda: lamp("#FFFFFF", "#2B2D42", "ring"))],
    "Carpet": [("Mat", "Mat", "Коврик", lambda: carpet("#6C6F7F", "#8A8D9C", "plain")),
               ("Round", "Round rug", "Круглый ковёр", lambda: carpet("#FF5A7A", "#FFC2CF", "round")),
               ("Striped", "Striped rug", "Полосатый ковёр", lambda: carpet("#3DA5FF", "#FFFFFF", "stripes")),
               ("Fluffy", "Fluffy rug", "Пушистый ковёр", lambda: carpet("#F1EEF4", "#8B5CF6", "fluffy"))],
    "Comp": [("OldLaptop", "Old laptop", "Старый ноутбук", lambda: comp("#6C6F7F", "#9AA3B0", "oldlaptop")),
             ("Laptop", "Laptop", "Ноутбук", lambda: comp("#B8C2CC", "#3DA5FF", "laptop")),
             ("Desktop", "Desktop PC", "Компьютер", lambda: comp("#2B2D42", "#2DBE6C", "desktop")),
             ("Rig", "Streaming rig", "Стрим-станция", lambda: comp("#2B2D42", "#8B5CF6", "rig"))],
}
# Item 1 of a few categories is marked new; every item past 0 is priced by the ladders.
NEW = {("Wall", 3), ("Comp", 3), ("Chair", 2)}

# Skins: shirt, trousers, skin tone, hair colour, hair style.
SKINS = [("Rookie", "Rookie", "Новичок", "#3DA5FF", "#363A59", "#F2C7A5", "#6B4226", "short"),
         ("Gamer", "Gamer", "Геймер", "#8B5CF6", "#55586A", "#E8B48F", "#1F1F1F", "cap"),
         ("Sporty", "Sporty", "Спортсмен", "#2DBE6C", "#FFFFFF", "#C98F6B", "#2B1A10", "short"),
         ("Rocker", "Rocker", "Рокер", "#2F3148", "#1F1F1F", "#F2C7A5", "#E5484D", "spiky"),
         ("Chef", "Chef", "Шеф", "#FFFFFF", "#6C6F7F", "#8D5B3E", "#FFFFFF", "cap"),
         ("Star", "Star", "Звезда", "#FFC233", "#FF5A7A", "#F5D0B5", "#FFE08A", "long")]
# Prices of their own for two skins; the rest follow the ladders.
SKIN_PRICES = {4: (15000, "Money", 8790), 5: (250, "Coin", 16190)}


def svg(w, h, body, vw=None, vh=None):
    vw = vw or w
    vh = vh or h
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {vw:g} {vh:g}">'
            f'{body}</svg>\n')


def icon(w, h, body, bg="#E3E7F2"):
    # The picture fitted into 64 of the icon's 96 px, centred on a circle.
    s = 64.0 / max(w, h)
    tx = 48 - w * s / 2
    ty = 48 - h * s / 2
    clip = '<clipPath id="c"><circle cx="48" cy="48" r="48"/></clipPath>'
    return svg(96, 96, f'<defs>{clip}</defs>{circle(48, 48, 48, bg)}<g clip-path="url(#c)">'
                       f'<g transform="translate({tx:.2f} {ty:.2f}) scale({s:.4f})">{body}</g></g>')


def hair(style, color):
    if style == "short":
        return f'<path d="M10 50 Q10 0 55 0 Q100 0 100 50 Q80 28 55 30 Q30 28 10 50 z" fill="{color}"/>'
    if style == "cap":
        return f'<path d="M8 46 Q8 2 55 2 Q102 2 102 46 z" fill="{color}"/>' + rect(50, 34, 60, 12, color, 6)
    if style == "spiky":
        return f'<path d="M6 52 L14 10 L30 30 L42 0 L56 26 L70 0 L80 30 L96 10 L104 52 Q55 26 6 52 z" fill="{color}"/>'
    return f'<path d="M0 110 Q-4 0 55 0 Q114 0 110 110 L92 110 Q96 40 55 34 Q14 40 18 110 z" fill="{color}"/>'


def bust(shirt, tone, hair_color, style):
    body = rect(20, 120, 120, 100, shirt, 30)
    head = circle(80, 74, 50, tone) + circle(62, 74, 6, INK) + circle(98, 74, 6, INK)
    head += f'<g transform="translate(25 20)">{hair(style, hair_color)}</g>'
    return 160, 200, body + head


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    sprites_index = os.path.join(SPRITES, "sprites.json")
    with open(sprites_index, encoding="utf-8") as f:
        index = json.load(f)
    keep = [s for s in index["sprites"] if not s["file"].startswith(("room/", "icons/", "character/", "ui/shop_"))]
    added = []
    en, ru = {}, {}

    house_lists = []
    for category, items in HOUSE.items():
        sw, sh = SLOTS[category]
        names = []
        for n, (key, name_en, name_ru, draw) in enumerate(items):
            w, h, body = draw()
            room_name = f"room_{category.lower()}_{n}"
            icon_name = f"icon_{category.lower()}_{n}"
            write(os.path.join(SPRITES, "room", f"{category.lower()}_{n}.svg"), svg(sw * 100, sh * 100, body, w, h))
            write(os.path.join(SPRITES, "icons", f"{category.lower()}_{n}.svg"), icon(w, h, body))
            added.append({"name": room_name, "file": f"room/{category.lower()}_{n}.svg", "size": [round(sw * 100), round(sh * 100)]})
            added.append({"name": icon_name, "file": f"icons/{category.lower()}_{n}.svg", "size": [96, 96]})
            string_key = f"{category}{key}"
            en[string_key] = name_en
            ru[string_key] = name_ru
            asset = {"kind": "Data/ShopItem", "icon": icon_name, "nameLocalized": {"table": "Shop", "key": string_key}}
            if n == 0:
                asset.update({"isDefault": True, "overrideAutoPrice": True, "price": 35, "priceType": "Money", "subscribersUnlock": 0})
            else:
                asset["overrideAutoPrice"] = False
            if (category, n) in NEW:
                asset["isNew"] = True
            write(os.path.join(DATA, "Shop", "House", category, f"{key}.json"), json.dumps(asset, indent=2, ensure_ascii=False) + "\n")
            names.append(f"Shop/House/{category}/{key}")
        house_lists.append({"category": category, "_items": names})
    write(os.path.join(DATA, "Shop", "House.json"),
          json.dumps({"kind": "Shop/ShopData", "_categories": house_lists}, indent=2) + "\n")

    # The selection frame and the house shop's two tab looks, nine-sliced.
    write(os.path.join(SPRITES, "ui", "shop_frame.svg"),
          svg(100, 100, '<rect x="4" y="4" width="92" height="92" rx="28" fill="none" stroke="#8B5CF6" stroke-width="8"/>'))
    write(os.path.join(SPRITES, "ui", "shop_tab.svg"), svg(100, 100, rect(0, 0, 100, 100, "#F4EDE4", 24)))
    write(os.path.join(SPRITES, "ui", "shop_tab_active.svg"), svg(100, 100, rect(0, 0, 100, 100, "#8B5CF6", 24)))
    for name in ("shop_frame", "shop_tab", "shop_tab_active"):
        added.append({"name": name, "file": f"ui/{name}.svg", "size": [100, 100], "border": [32, 32, 32, 32]})

    # The character's parts, white so that each skin tints them.
    write(os.path.join(SPRITES, "character", "torso.svg"), svg(120, 160, rect(0, 0, 120, 160, WHITE, 36)))
    write(os.path.join(SPRITES, "character", "head.svg"),
          svg(110, 110, circle(55, 55, 55, WHITE) + circle(37, 56, 6, INK) + circle(73, 56, 6, INK) +
              '<path d="M40 78 Q55 90 70 78" stroke="#2B2D42" stroke-width="5" fill="none"/>'))
    write(os.path.join(SPRITES, "character", "arm.svg"), svg(36, 130, rect(0, 0, 36, 130, WHITE, 18)))
    write(os.path.join(SPRITES, "character", "leg.svg"), svg(44, 150, rect(0, 0, 44, 150, WHITE, 18)))
    for part, size in (("torso", [120, 160]), ("head", [110, 110]), ("arm", [36, 130]), ("leg", [44, 150])):
        added.append({"name": f"char_{part}", "file": f"character/{part}.svg", "size": size})
    for style in ("short", "cap", "spiky", "long"):
        write(os.path.join(SPRITES, "character", f"hair_{style}.svg"), svg(110, 110, hair(style, WHITE), 110, 110))
        added.append({"name": f"char_hair_{style}", "file": f"character/hair_{style}.svg", "size": [110, 110]})

    skin_names = []
    for n, (key, name_en, name_ru, shirt, trousers, tone, hair_color, style) in enumerate(SKINS):
        w, h, body = bust(shirt, tone, hair_color, style)
        icon_name = f"icon_skin_{n}"
        write(os.path.join(SPRITES, "icons", f"skin_{n}.svg"), icon(w, h, body, "#DCEBFA"))
        added.append({"name": icon_name, "file": f"icons/skin_{n}.svg", "size": [96, 96]})
        string_key = f"Skin{key}"
        en[string_key] = name_en
        ru[string_key] = name_ru
        asset = {"kind": "Data/ShopItem", "icon": icon_name, "nameLocalized": {"table": "Shop", "key": string_key}}
        if n == 0:
            asset.update({"isDefault": True, "overrideAutoPrice": True, "price": 35, "priceType": "Money", "subscribersUnlock": 0})
        elif n in SKIN_PRICES:
            price, kind, unlock = SKIN_PRICES[n]
            asset.update({"overrideAutoPrice": True, "price": price, "priceType": kind, "subscribersUnlock": unlock, "isNew": True})
        else:
            asset["overrideAutoPrice"] = False
        write(os.path.join(DATA, "Shop", "Bloggers", f"{key}.json"), json.dumps(asset, indent=2, ensure_ascii=False) + "\n")
        skin_names.append(f"Shop/Bloggers/{key}")
    write(os.path.join(DATA, "Shop", "Bloggers.json"),
          json.dumps({"kind": "Shop/ShopData", "_categories": [{"category": "Skin", "_items": skin_names}]}, indent=2) + "\n")

    index["sprites"] = keep + added
    with open(sprites_index, "w", encoding="utf-8") as f:
        f.write('{\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in index["sprites"]))
        f.write("\n  ]\n}\n")

    for code, names in (("en", en), ("ru", ru)):
        path = os.path.join(LOCALES, f"{code}.json")
        with open(path, encoding="utf-8") as f:
            locale = json.load(f)
        locale["tables"]["Shop"] = names
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(locale, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
