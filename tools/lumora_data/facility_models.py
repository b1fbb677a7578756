"""The facility models: one low-poly model of its own for every facility kind, built from boxes,
cylinders, wedges and quads in the palette's colours, in the facility's own frame (customers stand
on the -z side, the model's front faces them).

A model grows with the facility's look tier (0 at level 1, one more every MODEL_TIER_STEP levels):
wider, with added parts at tiers 1 and 3, and its accent colour richer at each tier.
"""

from .palette import box, cylinder, quad, wedge
from . import rooms

# Accent colour by look tier: plain at first, gold at the top.
ACCENTS = ["steel", "blue", "teal", "purple", "gold"]
WARM_ACCENTS = ["orange", "red", "cherry", "purple", "gold"]


def accent(tier, warm=False):
    names = WARM_ACCENTS if warm else ACCENTS
    return names[min(tier, len(names) - 1)]


def grow(tier, step=0.08):
    return 1.0 + step * tier


# ---- shared pieces

def counter(width, depth, height, body, top="white", z=0.0):
    """A service counter: body, a top with an overhang, a kick plate."""
    return [box((width, height - 0.08, depth), (0, (height - 0.08) / 2, z), body),
            box((width + 0.1, 0.08, depth + 0.1), (0, height - 0.04, z), top),
            box((width - 0.1, 0.12, 0.04), (0, 0.06, z - depth / 2 - 0.01), "ink")]


def sign(width, height, y, z, board, glow_name="lamp", glow=0.9):
    """A board on two thin posts with a glowing face towards the customers."""
    return [box((width, height, 0.1), (0, y, z), board),
            box((width * 0.8, height * 0.6, 0.02), (0, y, z - 0.06), glow_name, glow=glow)]


def till(x, z, y):
    return [box((0.35, 0.12, 0.3), (x, y + 0.06, z), "graphite"),
            box((0.3, 0.22, 0.04), (x, y + 0.25, z + 0.08), "sky", glow=0.7, rotation=(-15, 0, 0))]


def plant(x, z, scale=1.0):
    return [cylinder(0.22 * scale, 0.4 * scale, (x, 0.2 * scale, z), "walnut", segments=8),
            cylinder(0.3 * scale, 0.5 * scale, (x, 0.65 * scale, z), "plant", segments=8),
            cylinder(0.2 * scale, 0.3 * scale, (x, 1.0 * scale, z), "green", segments=8)]


def screen_panel(width, height, y, z, frame="ink", face="screen", glow=0.85):
    return [box((width + 0.1, height + 0.1, 0.08), (0, y, z), frame),
            box((width, height, 0.02), (0, y, z - 0.05), face, glow=glow)]


def couch(width, colour, z=0.0, x=0.0):
    return [box((width, 0.4, 0.8), (x, 0.2, z), colour),
            box((width, 0.55, 0.2), (x, 0.6, z + 0.3), colour),
            box((0.18, 0.6, 0.8), (x - width / 2 + 0.09, 0.3, z), "walnut"),
            box((0.18, 0.6, 0.8), (x + width / 2 - 0.09, 0.3, z), "walnut"),
            box((width - 0.4, 0.08, 0.5), (x, 0.44, z - 0.05), "cream")]


def cabinet(width, depth, height, body, face, glow=0.8):
    """An upright machine with a glowing screen on its front."""
    return [box((width, height, depth), (0, height / 2, 0), body),
            box((width * 0.75, height * 0.3, 0.02), (0, height * 0.68, -depth / 2 - 0.01), face, glow=glow),
            box((width * 0.85, 0.12, depth * 0.6), (0, height * 0.42, -depth / 2 - 0.05), "ink")]


def shelf(width, depth, height, rows, body, goods):
    parts = [box((width, height, 0.08), (0, height / 2, depth / 2 - 0.04), body),
             box((0.08, height, depth), (-width / 2 + 0.04, height / 2, 0), body),
             box((0.08, height, depth), (width / 2 - 0.04, height / 2, 0), body)]
    for row in range(rows):
        y = 0.25 + row * (height - 0.3) / max(rows - 1, 1)
        parts.append(box((width - 0.1, 0.05, depth - 0.05), (0, y, 0), "white"))
        for k, name in enumerate(goods):
            x = -width / 2 + 0.3 + k * (width - 0.6) / max(len(goods) - 1, 1)
            parts.append(box((0.22, 0.2, 0.2), (x, y + 0.13, -0.02), name))
    return parts


def sparkle(tier, y, x=0.0, z=0.0):
    """The top tiers' crown: a small glowing star over the model."""
    if tier < 3:
        return []
    return [box((0.22, 0.22, 0.22), (x, y, z), "gold", glow=0.8, rotation=(45, 0, 45))]


# ---- entrance square

def entrance_bus_station(t):
    w = 2.6 * grow(t)
    parts = [cylinder(0.06, 2.4, (-w / 2 + 0.2, 1.2, 0.3), "graphite"),
             cylinder(0.06, 2.4, (w / 2 - 0.2, 1.2, 0.3), "graphite"),
             box((w, 0.08, 1.3), (0, 2.44, 0.1), accent(t)),
             box((w - 0.2, 1.6, 0.04), (0, 1.2, 0.6), "glass"),
             box((w * 0.8, 0.08, 0.4), (0, 0.45, 0.35), "oak"),
             box((0.5, 0.7, 0.05), (w / 2 - 0.45, 1.9, 0.58), "yellow", glow=0.6)]
    if t >= 1:
        parts.append(box((0.1, 0.9, 0.1), (-w / 2 + 0.1, 0.45, -0.5), "steel"))
        parts.append(box((0.5, 0.5, 0.06), (-w / 2 + 0.1, 1.1, -0.5), "blue", glow=0.5))
    return parts + sparkle(t, 2.8)


def entrance_drop_off(t):
    w = 2.4 * grow(t)
    parts = [box((w, 0.06, 1.6), (0, 0.03, 0), "asphalt"),
             box((w - 0.2, 0.01, 0.1), (0, 0.065, -0.6), "lane"),
             box((w - 0.2, 0.01, 0.1), (0, 0.065, 0.6), "lane"),
             cylinder(0.05, 2.0, (w / 2 - 0.15, 1.0, 0.6), "graphite"),
             box((0.7, 0.7, 0.06), (w / 2 - 0.15, 1.85, 0.6), "sky", glow=0.5)]
    if t >= 1:
        parts += [cylinder(0.12, 0.5, (x, 0.25, -0.75), "hazard", segments=8) for x in (-w / 2 + 0.2, 0.0)]
    return parts + sparkle(t, 2.4, x=w / 2 - 0.15, z=0.6)


def entrance_tunnel(t):
    w = 2.2 * grow(t)
    parts = [box((w, 0.6, 1.8), (0, 0.3, 0.2), "concrete"),
             box((w - 0.5, 0.02, 1.3), (0, 0.61, 0.2), "black"),
             wedge((w - 0.5, 0.6, 1.2), (0, 0.3, 0.4), "ink"),
             box((0.12, 1.0, 1.8), (-w / 2 + 0.06, 1.1, 0.2), "steel"),
             box((0.12, 1.0, 1.8), (w / 2 - 0.06, 1.1, 0.2), "steel"),
             box((w, 0.3, 0.2), (0, 2.1, -0.6), accent(t)),
             box((0.6, 0.22, 0.03), (0, 2.1, -0.72), "lamp", glow=0.9)]
    return parts + sparkle(t, 2.6, z=-0.6)


def entrance_signboard(t):
    w = 2.4 * grow(t)
    parts = [cylinder(0.08, 2.6, (-w / 2 + 0.2, 1.3, 0), "graphite"),
             cylinder(0.08, 2.6, (w / 2 - 0.2, 1.3, 0), "graphite"),
             box((w, 1.0, 0.16), (0, 2.8, 0), accent(t, warm=True)),
             box((w - 0.3, 0.6, 0.02), (0, 2.8, -0.1), "lamp", glow=0.95)]
    if t >= 1:
        parts += [box((0.12, 0.12, 0.12), (x, 3.4, -0.05), "yellow", glow=1.0)
                  for x in (-w / 2 + 0.2, -w / 4, 0.0, w / 4, w / 2 - 0.2)]
    return parts + sparkle(t, 3.8)


def entrance_doll(t):
    s = grow(t, 0.1)
    colour = ["orange", "pink", "teal", "purple", "gold"][min(t, 4)]
    parts = [cylinder(0.6, 0.3, (0, 0.15, 0.2), "graphite", segments=16),
             cylinder(0.35 * s, 0.9 * s, (0, 0.3 + 0.45 * s, 0.2), colour, segments=12),
             cylinder(0.3 * s, 0.45 * s, (0, 0.3 + 1.1 * s, 0.2), "cream", segments=12),
             box((0.12, 0.12, 0.05), (-0.1, 0.3 + 1.15 * s, 0.2 - 0.3 * s), "ink"),
             box((0.12, 0.12, 0.05), (0.1, 0.3 + 1.15 * s, 0.2 - 0.3 * s), "ink"),
             cylinder(0.1, 0.35, (-0.2 * s, 0.3 + 1.45 * s, 0.2), colour, segments=8),
             cylinder(0.1, 0.35, (0.2 * s, 0.3 + 1.45 * s, 0.2), colour, segments=8),
             box((0.6 * s, 0.15, 0.15), (0.45 * s, 0.3 + 0.7 * s, 0.2), colour, rotation=(0, 0, 30))]
    return parts + sparkle(t, 0.5 + 1.9 * s, z=0.2)


def entrance_led(t):
    w = 2.2 * grow(t)
    parts = [box((0.3, 1.6, 0.3), (0, 0.8, 0.3), "graphite")] + screen_panel(w, 1.2, 2.2, 0.3, face="sky")
    if t >= 1:
        parts.append(box((w + 0.2, 0.1, 0.2), (0, 2.9, 0.3), accent(t)))
    return parts + sparkle(t, 3.2, z=0.3)


def hot_dog_stand(t):
    w = 1.8 * grow(t)
    parts = counter(w, 0.8, 1.0, "red", z=0.1)
    parts += [cylinder(0.05, 1.3, (-w / 2 + 0.1, 1.6, 0.45), "steel"), cylinder(0.05, 1.3, (w / 2 - 0.1, 1.6, 0.45), "steel"),
              wedge((w + 0.3, 0.35, 1.2), (0, 2.35, 0.1), "white"),
              box((w + 0.3, 0.06, 1.2), (0, 2.15, 0.1), "red"),
              cylinder(0.07, 0.5, (0.2, 1.07, 0.1), "orange", segments=8, rotation=(0, 0, 90)),
              cylinder(0.07, 0.5, (-0.3, 1.07, 0.1), "orange", segments=8, rotation=(0, 0, 90))]
    parts += till(w / 2 - 0.3, 0.2, 1.0)
    if t >= 1:
        parts.append(box((0.6, 0.3, 0.04), (0, 1.8, -0.32), "yellow", glow=0.7))
    return parts + sparkle(t, 2.8)


# ---- food counter

def food_cashier(t):
    w = 2.0 * grow(t)
    parts = counter(w, 0.8, 1.05, accent(t, warm=True)) + till(-0.4, 0.05, 1.05) + till(0.5, 0.05, 1.05)
    parts += [box((w, 0.6, 0.06), (0, 2.1, 0.45), "ink"),
              box((w * 0.28, 0.45, 0.02), (-w * 0.32, 2.1, 0.41), "popcorn", glow=0.8),
              box((w * 0.28, 0.45, 0.02), (0, 2.1, 0.41), "sand", glow=0.8),
              box((w * 0.28, 0.45, 0.02), (w * 0.32, 2.1, 0.41), "peach", glow=0.8),
              cylinder(0.04, 0.9, (-w / 2 + 0.1, 1.5, 0.45), "steel"), cylinder(0.04, 0.9, (w / 2 - 0.1, 1.5, 0.45), "steel")]
    return parts + sparkle(t, 2.7)


def candy_rack(t):
    w = 1.4 * grow(t)
    return shelf(w, 0.5, 1.5, 3 + (t >= 2), "pink", ["red", "yellow", "lime", "sky"]) + sparkle(t, 1.9)


def popcorn_machine(t):
    s = grow(t)
    parts = [box((0.9 * s, 0.8, 0.7), (0, 0.4, 0), "red"),
             box((0.85 * s, 0.8, 0.65), (0, 1.2, 0), "glass"),
             box((0.75 * s, 0.35, 0.55), (0, 0.98, 0), "popcorn"),
             box((0.95 * s, 0.2, 0.75), (0, 1.7, 0), "red"),
             box((0.5, 0.18, 0.02), (0, 1.7, -0.39), "yellow", glow=0.9),
             cylinder(0.06, 0.2, (0, 1.9, 0), "gold", segments=8)]
    if t >= 1:
        parts += [cylinder(0.12, 0.3, (x, 0.95, -0.1), "white", segments=8) for x in (-0.5 * s - 0.15, 0.5 * s + 0.15)]
    return parts + sparkle(t, 2.2)


def beverage_machine(t, body="blue"):
    s = grow(t)
    parts = cabinet(1.0 * s, 0.7, 1.9, body, "sky")
    parts += [box((0.18, 0.35, 0.04), (x, 0.75, -0.37), name) for x, name in ((-0.25, "red"), (0.0, "orange"), (0.25, "lime"))]
    parts.append(box((0.5, 0.2, 0.06), (0, 0.3, -0.36), "ink"))
    if t >= 1:
        parts.append(box((1.0 * s, 0.12, 0.72), (0, 1.96, 0), accent(t)))
    return parts + sparkle(t, 2.3)


def food_hot_dog(t):
    w = 1.6 * grow(t)
    parts = [box((w, 0.9, 0.6), (0, 0.45, 0.05), "steel"),
             box((w - 0.1, 0.3, 0.5), (0, 1.05, 0.05), "glass"),
             box((w * 0.25, 0.6, 0.5), (w * 0.35, 1.2, 0.05), "red")]
    parts += [cylinder(0.05, w * 0.55, (-0.15, 0.98, z), "orange", segments=8, rotation=(0, 0, 90)) for z in (-0.1, 0.05, 0.2)]
    return parts + sparkle(t, 1.8)


def wall_led(t, face="sky", width=1.8):
    w = width * grow(t)
    parts = screen_panel(w, 1.0, 2.0, 0.3, face=face)
    parts += [box((0.1, 1.5, 0.1), (-w / 2 + 0.15, 0.75, 0.3), "graphite"), box((0.1, 1.5, 0.1), (w / 2 - 0.15, 0.75, 0.3), "graphite")]
    return parts + sparkle(t, 2.8, z=0.3)


def food_decorate(t):
    s = grow(t, 0.1)
    parts = [cylinder(0.35, 0.25, (0, 0.125, 0), "graphite", segments=12),
             cylinder(0.28 * s, 0.9 * s, (0, 0.25 + 0.45 * s, 0), "red", segments=12),
             cylinder(0.34 * s, 0.35 * s, (0, 0.25 + 1.05 * s, 0), "popcorn", segments=10),
             box((0.12, 0.9 * s, 0.02), (0, 0.25 + 0.45 * s, -0.28 * s), "white")]
    return parts + sparkle(t, 0.6 + 1.3 * s)


def food_counter(t):
    w = 1.9 * grow(t)
    parts = counter(w, 0.9, 1.0, "oak", top="cream") + till(w / 2 - 0.35, 0.1, 1.0)
    parts += [cylinder(0.12, 0.3, (x, 1.15, 0.15), "popcorn", segments=8) for x in (-0.6, -0.25, 0.1)]
    parts += [box((w, 0.35, 0.06), (0, 1.75, 0.45), accent(t, warm=True)), box((w * 0.6, 0.2, 0.02), (0, 1.75, 0.41), "lamp", glow=0.9)]
    return parts + sparkle(t, 2.2)


# ---- ticket centre

def ticket_cashier(t):
    w = 2.0 * grow(t)
    parts = [box((w, 1.1, 0.9), (0, 0.55, 0.2), accent(t)),
             box((w, 0.08, 1.0), (0, 1.14, 0.2), "white"),
             box((w, 1.0, 0.08), (0, 1.68, 0.62), "cream"),
             box((w * 0.55, 0.55, 0.02), (0, 1.55, 0.57), "glass"),
             box((w + 0.2, 0.4, 0.12), (0, 2.35, 0.6), "red"),
             box((w * 0.6, 0.22, 0.02), (0, 2.35, 0.53), "lamp", glow=0.95)] + till(0.5, 0.2, 1.14)
    if t >= 1:
        parts += till(-0.5, 0.2, 1.14)
    return parts + sparkle(t, 2.8, z=0.6)


def ticket_machine(t):
    s = grow(t)
    parts = [box((0.8 * s, 1.6, 0.6), (0, 0.8, 0.1), "red"),
             box((0.6 * s, 0.45, 0.02), (0, 1.25, -0.21), "sky", glow=0.85, rotation=(-10, 0, 0)),
             box((0.4, 0.05, 0.1), (0, 0.8, -0.22), "ink"),
             box((0.8 * s, 0.2, 0.62), (0, 1.7, 0.1), "white"),
             box((0.5, 0.1, 0.02), (0, 1.7, -0.22), "amber", glow=0.8)]
    return parts + sparkle(t, 2.0, z=0.1)


def ticket_pc(t):
    w = 1.4 * grow(t)
    parts = [box((w, 0.05, 0.7), (0, 0.75, 0.1), "oak"),
             box((0.06, 0.75, 0.6), (-w / 2 + 0.05, 0.375, 0.1), "walnut"),
             box((0.06, 0.75, 0.6), (w / 2 - 0.05, 0.375, 0.1), "walnut"),
             box((0.6, 0.4, 0.04), (0, 1.05, 0.3), "ink"), box((0.54, 0.34, 0.02), (0, 1.05, 0.27), "sky", glow=0.8),
             box((0.45, 0.03, 0.18), (0, 0.79, -0.05), "graphite"),
             box((0.45, 0.5, 0.45), (0, 0.25, -0.45), "graphite")]
    if t >= 1:
        parts += [box((0.5, 0.34, 0.04), (0.55, 1.05, 0.28), "ink", rotation=(0, -25, 0))]
    return parts + sparkle(t, 1.6, z=0.2)


def ticket_counter(t):
    w = 2.0 * grow(t)
    parts = counter(w, 0.8, 1.05, "navy") + till(0.0, 0.1, 1.05)
    parts += [box((0.3, 0.02, 0.2), (x, 1.09, -0.1), "popcorn") for x in (-0.6, 0.6)]
    parts += [box((w, 0.1, 0.8), (0, 2.3, 0.0), "trim"), box((w * 0.5, 0.25, 0.02), (0, 2.1, -0.41), "sky", glow=0.85)]
    return parts + sparkle(t, 2.6)


def poster_stand(t, face="pink", colour="gold"):
    s = grow(t, 0.1)
    parts = [box((1.0 * s, 1.6 * s, 0.1), (0, 0.3 + 0.8 * s, 0.2), colour),
             box((0.85 * s, 1.4 * s, 0.02), (0, 0.3 + 0.8 * s, 0.14), face, glow=0.6),
             box((0.6, 0.3, 0.5), (0, 0.15, 0.2), "ink")]
    return parts + plant(0.8 * s, 0.2, 0.8) + sparkle(t, 0.6 + 1.7 * s, z=0.2)


# ---- hall

# The hall's benches, where the audience waits for its show: the seats' count is the most the
# hall holds, and the screening rooms' line-up grows with the customers waiting there.
# The rows stay few and centred on the facility, so every seat lies within a walker's reach of
# the edge of the facility's cut.
HALL_BENCH_COLUMNS = (-1.9, 1.9)
HALL_BENCH_ROWS = 3
HALL_BENCH_ROW_STEP = 0.9
HALL_SEATS_PER_BENCH = 5
HALL_SEAT_STEP = 0.6


def hall_bench_rows():
    return [HALL_BENCH_ROW_STEP * (1 - row) - 0.1 for row in range(HALL_BENCH_ROWS)]


def hall_seat_positions():
    """Local (x, z) of the seats on the hall's benches, back row first."""
    first = -HALL_SEAT_STEP * (HALL_SEATS_PER_BENCH - 1) / 2
    return [(round(cx + first + HALL_SEAT_STEP * seat, 3), round(z, 3)) for z in hall_bench_rows()
            for cx in HALL_BENCH_COLUMNS for seat in range(HALL_SEATS_PER_BENCH)]


def hall_seat(t):
    w = 3.0 * grow(t, 0.05)
    colour = accent(t, warm=True)
    parts = []
    for z in hall_bench_rows():
        for cx in HALL_BENCH_COLUMNS:
            parts += [box((w, 0.4, 0.55), (cx, 0.2, z), "walnut"), box((w, 0.1, 0.5), (cx, 0.45, z), colour),
                      box((w, 0.45, 0.12), (cx, 0.7, z + 0.24), colour)]
    edge = HALL_BENCH_COLUMNS[-1] + w / 2 + 0.3
    middle = hall_bench_rows()[HALL_BENCH_ROWS // 2]
    return parts + plant(edge, middle, 0.7) + sparkle(t, 1.5, z=middle)


def hall_led(t):
    return wall_led(t, face="violet", width=2.6)


def hall_decorate(t):
    s = grow(t, 0.1)
    parts = [cylinder(0.6, 0.3, (0, 0.15, 0), "white", segments=16),
             cylinder(0.12, 1.2 * s, (0, 0.3 + 0.6 * s, 0), "gold", segments=8),
             box((0.9 * s, 0.6 * s, 0.12), (0, 0.3 + 1.4 * s, 0), "gold", rotation=(0, 45, 0)),
             cylinder(0.3 * s, 0.12, (0, 0.3 + 1.8 * s, 0), "yellow", segments=10, glow=0.5)]
    return parts + sparkle(t, 0.6 + 2.1 * s)


# ---- restroom

def toilet(t):
    w = 2.4 * grow(t, 0.05)
    parts = [box((w, 2.0, 0.08), (0, 1.0, 0.5), "paper"),
             box((0.08, 2.0, 1.1), (-w / 2 + 0.04, 1.0, 0.0), "paper"),
             box((0.08, 2.0, 1.1), (0.0, 1.0, 0.0), "paper"),
             box((0.08, 2.0, 1.1), (w / 2 - 0.04, 1.0, 0.0), "paper"),
             box((w, 0.08, 1.1), (0, 2.04, 0.0), accent(t))]
    for x in (-w / 4, w / 4):
        parts += [cylinder(0.2, 0.4, (x, 0.2, 0.15), "white", segments=10), box((0.35, 0.45, 0.15), (x, 0.55, 0.4), "white")]
    return parts + sparkle(t, 2.4)


def washbasin(t):
    w = 1.8 * grow(t)
    parts = [box((w, 0.85, 0.55), (0, 0.425, 0.15), "oak"),
             box((w, 0.06, 0.6), (0, 0.88, 0.15), "white"),
             box((w - 0.2, 0.8, 0.04), (0, 1.6, 0.43), "glass", glow=0.3),
             box((w, 0.06, 0.08), (0, 2.03, 0.43), accent(t))]
    for x in (-w / 4, w / 4):
        parts += [cylinder(0.16, 0.05, (x, 0.92, 0.1), "silver", segments=10), box((0.04, 0.2, 0.04), (x, 1.0, 0.3), "steel")]
    return parts + sparkle(t, 2.3, z=0.3)


def hand_dryer(t):
    s = grow(t)
    parts = [box((1.4 * s, 1.8, 0.1), (0, 0.9, 0.4), "white"),
             box((0.4, 0.5, 0.25), (-0.3, 1.3, 0.25), "silver"),
             box((0.3, 0.06, 0.2), (-0.3, 1.02, 0.2), "ink"),
             box((0.4, 0.5, 0.25), (0.35, 1.3, 0.25), "silver"),
             box((0.1, 0.1, 0.02), (0.35, 1.45, 0.12), "lime", glow=0.9)]
    return parts + sparkle(t, 2.2, z=0.3)


def paper_towels(t):
    s = grow(t)
    parts = [box((1.0 * s, 1.8, 0.1), (0, 0.9, 0.4), "white"),
             box((0.45, 0.55, 0.2), (0, 1.35, 0.25), "sky"),
             box((0.35, 0.1, 0.03), (0, 1.05, 0.14), "paper"),
             cylinder(0.2, 0.5, (0.0, 0.25, 0.1), "steel", segments=10)]
    return parts + sparkle(t, 2.2, z=0.3)


def restroom_decorate(t):
    s = grow(t, 0.1)
    return plant(-0.35, 0.0, 1.1 * s) + plant(0.35, 0.1, 0.8 * s) + [box((1.2, 0.8, 0.06), (0, 1.5, 0.4), "cyan", glow=0.3)] + sparkle(t, 2.2)


# ---- screening rooms

def room_seats(t):
    colour = ["velvet", "red", "cherry", "purple", "gold"][min(t, 4)]
    parts = []
    for x, z in rooms.seat_positions():
        parts += [box((0.68, 0.3, 0.5), (x, 0.15, z), "ink"),
                  box((0.62, 0.12, 0.46), (x, 0.36, z - 0.02), colour),
                  box((0.62, 0.55, 0.1), (x, 0.62, z - 0.24), colour)]
        if t >= 2:
            parts.append(box((0.08, 0.2, 0.4), (x + 0.33, 0.5, z), "walnut"))
    return parts


def room_projector(t):
    s = grow(t)
    parts = [box((0.9, 1.2, 0.9), (0, 0.6, 0), "graphite"),
             box((0.7 * s, 0.45, 0.7), (0, 1.42, 0), "ink"),
             cylinder(0.14, 0.25, (0, 1.42, 0.45), "silver", segments=10, rotation=(90, 0, 0)),
             cylinder(0.1, 0.02, (0, 1.42, 0.58), "lamp", segments=10, glow=1.0, rotation=(90, 0, 0))]
    if t >= 1:
        parts.append(cylinder(0.25, 0.08, (-0.15, 1.75, -0.1), "steel", segments=10, rotation=(0, 0, 90)))
    return parts + sparkle(t, 2.1)


def room_screen(t):
    w = 4.4 * grow(t, 0.03)
    parts = [box((w + 0.3, 2.5, 0.14), (0, 1.65, 0.2), "black"),
             box((w, 2.2, 0.02), (0, 1.65, 0.12), "screen", glow=0.9),
             box((0.35, 2.6, 0.3), (-w / 2 - 0.1, 1.6, 0.05), "velvet"),
             box((0.35, 2.6, 0.3), (w / 2 + 0.1, 1.6, 0.05), "velvet")]
    if t >= 2:
        parts.append(box((w + 0.6, 0.3, 0.35), (0, 3.05, 0.05), "velvet"))
    return parts


def room_audio(t):
    s = grow(t, 0.1)
    parts = [box((0.7, 1.7 * s, 0.6), (0, 0.85 * s, 0), "black"),
             cylinder(0.22, 0.03, (0, 0.5 * s, -0.31), "graphite", segments=12, rotation=(90, 0, 0)),
             cylinder(0.14, 0.03, (0, 1.2 * s, -0.31), "graphite", segments=12, rotation=(90, 0, 0))]
    if t >= 1:
        parts.append(box((0.1, 0.1, 0.02), (0.2, 1.55 * s, -0.31), "cyan", glow=1.0))
    return parts


def room_ac(t):
    s = grow(t)
    return [box((0.35, 0.5, 1.2 * s), (0, 2.2, 0), "white"), box((0.02, 0.08, 1.0 * s), (-0.18, 2.05, 0), "graphite"),
            box((0.02, 0.05, 0.05), (-0.18, 2.38, 0.5 * s), "lime", glow=1.0)]


def room_soundproofing(t):
    colour = ["violet", "navy", "teal", "purple", "gold"][min(t, 4)]
    parts = []
    for k in range(2 + min(t, 2)):
        parts.append(box((0.12, 0.8, 0.5), (0, 1.0 + 0.45 * (k % 2), -0.75 + 0.5 * k), colour))
    return parts


def room_ordinary_decorate(t):
    return plant(0.0, 0.0, 1.0 + 0.1 * t) + [cylinder(0.1, 1.0, (0.45, 0.5, 0.2), "brass", segments=8),
                                             cylinder(0.2, 0.15, (0.45, 1.05, 0.2), "lamp", segments=8, glow=0.9)]


def room_decorate(t):
    s = grow(t, 0.1)
    return [cylinder(0.35, 0.2, (0, 0.1, 0), "gold", segments=12),
            box((0.25, 1.0 * s, 0.25), (0, 0.2 + 0.5 * s, 0), "gold"),
            box((0.5 * s, 0.5 * s, 0.08), (0, 0.2 + 1.2 * s, 0), "yellow", glow=0.6, rotation=(0, 0, 45))]


# ---- arcade

def exchange_machine(t):
    parts = cabinet(1.1 * grow(t), 0.7, 1.9, "purple", "lemon")
    parts += [cylinder(0.12, 0.05, (x, 0.9, -0.38), "gold", segments=10, rotation=(90, 0, 0)) for x in (-0.2, 0.2)]
    return parts + sparkle(t, 2.2)


def game_console(t):
    parts = cabinet(0.9 * grow(t), 0.8, 1.8, "blue", "lime")
    parts += [cylinder(0.04, 0.15, (-0.15, 1.0, -0.5), "red", segments=6), cylinder(0.05, 0.03, (0.15, 0.95, -0.48), "yellow", segments=8)]
    return parts + sparkle(t, 2.1)


def racing(t):
    w = 1.3 * grow(t)
    parts = [box((w, 0.5, 1.4), (0, 0.25, 0.1), "red"),
             box((w * 0.6, 0.5, 0.5), (0, 0.65, 0.35), "ink"),
             box((w, 1.1, 0.4), (0, 1.35, 0.6), "red"),
             box((w * 0.8, 0.6, 0.02), (0, 1.4, 0.39), "sky", glow=0.85),
             cylinder(0.18, 0.05, (0, 0.95, -0.05), "ink", segments=12, rotation=(60, 0, 0))]
    return parts + sparkle(t, 2.2, z=0.6)


def fps_machine(t):
    parts = cabinet(1.1 * grow(t), 0.8, 1.9, "green", "orange")
    parts += [box((0.12, 0.12, 0.45), (x, 1.0, -0.55), "ink") for x in (-0.25, 0.25)]
    return parts + sparkle(t, 2.2)


def basketball(t):
    w = 1.2 * grow(t)
    parts = [box((w, 0.9, 1.8), (0, 0.45, 0.3), "orange"),
             wedge((w, 0.5, 1.6), (0, 1.1, 0.3), "amber"),
             box((w, 1.4, 0.1), (0, 2.1, 1.15), "white"),
             cylinder(0.22, 0.04, (0, 1.7, 0.9), "red", segments=12),
             cylinder(0.12, 0.24, (0.25, 1.1, -0.2), "orange", segments=10)]
    return parts + sparkle(t, 3.0, z=1.1)


def dancing(t):
    w = 1.6 * grow(t)
    parts = [box((w, 0.15, 1.3), (0, 0.075, -0.1), "ink")]
    parts += [box((w / 2 - 0.05, 0.02, 0.6), (x, 0.16, z), name, glow=0.9)
              for x, z, name in ((-w / 4, -0.4, "pink"), (w / 4, -0.4, "sky"), (-w / 4, 0.2, "lime"), (w / 4, 0.2, "yellow"))]
    parts += screen_panel(w * 0.8, 0.9, 1.8, 0.6, face="neon")
    parts.append(box((0.2, 1.4, 0.2), (0, 0.7, 0.6), "graphite"))
    return parts + sparkle(t, 2.6, z=0.6)


def arcade_couch(t):
    return couch(2.0 * grow(t, 0.06), accent(t)) + [box((0.4, 0.4, 0.4), (1.3, 0.2, 0.0), "oak")] + sparkle(t, 1.4)


def prize(t):
    w = 1.6 * grow(t)
    parts = [box((w, 1.0, 0.7), (0, 0.5, 0.1), "pink"), box((w, 0.9, 0.7), (0, 1.45, 0.1), "glass"),
             box((w, 0.12, 0.72), (0, 1.96, 0.1), "purple")]
    parts += [box((0.25, 0.25, 0.25), (-w / 2 + 0.3 + k * (w - 0.6) / 3, 1.15, 0.1), name)
              for k, name in enumerate(("yellow", "sky", "lime", "red"))]
    return parts + sparkle(t, 2.3)


def arcade_decorate(t):
    s = grow(t, 0.1)
    return [box((0.3, 2.0 * s, 0.3), (0, 1.0 * s, 0), "ink"), box((1.3 * s, 0.5, 0.1), (0, 2.0 * s, -0.1), "neon", glow=1.0),
            box((1.1 * s, 0.3, 0.1), (0, 1.4 * s, -0.1), "cyan", glow=1.0)] + sparkle(t, 2.6 * s)


# ---- lounge

def massage_chair(t):
    colour = accent(t)
    parts = [box((0.9, 0.45, 1.0), (0, 0.225, 0.0), "ink"), box((0.8, 0.2, 0.9), (0, 0.55, 0.0), colour),
             wedge((0.8, 1.0, 0.4), (0, 1.1, 0.35), colour), box((0.2, 0.5, 0.9), (-0.5, 0.7, 0.0), colour),
             box((0.2, 0.5, 0.9), (0.5, 0.7, 0.0), colour), box((0.6, 0.25, 0.35), (0, 0.25, -0.6), colour)]
    if t >= 1:
        parts.append(box((0.4, 0.2, 0.02), (0.5, 0.98, -0.4), "sky", glow=0.8))
    return parts + sparkle(t, 1.9)


def bar(t):
    w = 2.4 * grow(t)
    parts = counter(w, 0.7, 1.1, "walnut", top="brass") + till(w / 2 - 0.35, 0.0, 1.1)
    parts += [cylinder(0.2, 0.05, (x, 0.75, -0.7), "red", segments=10) for x in (-0.6, 0.6)]
    parts += [cylinder(0.04, 0.7, (x, 0.375, -0.7), "steel", segments=6) for x in (-0.6, 0.6)]
    parts += [box((w, 1.2, 0.2), (0, 1.8, 0.6), "walnut"), box((w - 0.2, 0.04, 0.25), (0, 1.7, 0.48), "brass")]
    parts += [cylinder(0.06, 0.28, (-w / 2 + 0.3 + k * 0.25, 1.86, 0.48), name, segments=6)
              for k, name in enumerate(("green", "amber", "red", "sky", "lime", "cherry"))]
    return parts + sparkle(t, 2.7, z=0.6)


def beverage_freezer(t):
    s = grow(t)
    parts = [box((1.2 * s, 1.9, 0.7), (0, 0.95, 0.1), "white"), box((1.05 * s, 1.5, 0.02), (0, 1.05, -0.26), "glass", glow=0.4)]
    for row in range(3):
        parts += [cylinder(0.07, 0.3, (-0.35 * s + k * 0.35 * s, 0.6 + 0.45 * row, 0.0), name, segments=6)
                  for k, name in enumerate(("red", "lime", "orange"))]
    parts.append(box((1.2 * s, 0.25, 0.72), (0, 2.02, 0.1), accent(t)))
    return parts + sparkle(t, 2.4)


def lounge_couch(t):
    return couch(2.4 * grow(t, 0.06), ["teal", "green", "navy", "purple", "gold"][min(t, 4)]) + \
        [cylinder(0.35, 0.4, (0, 0.2, -0.9), "oak", segments=12)] + sparkle(t, 1.4)


def lounge_decorate(t):
    s = grow(t, 0.1)
    return [cylinder(0.5, 0.4, (0, 0.2, 0), "white", segments=14), cylinder(0.35, 0.6, (0, 0.7, 0), "sky", segments=14, glow=0.3),
            cylinder(0.08, 0.8 * s, (0, 1.4 * s, 0), "white", segments=6)] + plant(0.7, 0.2, 0.9 * s) + sparkle(t, 2.1 * s)


# ---- electric room

def electric_main_cabinets(t):
    return []


def generator(t):
    w = 1.8 * grow(t)
    parts = [box((w, 1.2, 1.2), (0, 0.6, 0.1), "amber"), box((w + 0.1, 0.12, 1.3), (0, 1.26, 0.1), "graphite"),
             cylinder(0.15, 0.8, (w / 2 - 0.3, 1.7, 0.3), "steel", segments=8),
             box((0.5, 0.35, 0.02), (-0.4, 0.8, -0.51), "lime", glow=0.8)]
    parts += [box((0.05, 0.7, 0.02), (x, 0.6, -0.51), "ink") for x in (0.2, 0.35, 0.5)]
    return parts + sparkle(t, 2.4)


def battery_pack(t):
    parts = []
    count = 2 + min(t, 2)
    for k in range(count):
        x = -0.6 * (count - 1) / 2 + 0.6 * k
        parts += [box((0.5, 1.5, 0.7), (x, 0.75, 0.1), "graphite"), box((0.3, 0.5, 0.02), (x, 1.0, -0.26), "green", glow=0.7),
                  box((0.3, 0.08, 0.02), (x, 1.4, -0.26), "red", glow=0.9)]
    return parts + sparkle(t, 1.9)


# ---- souvenir shop

def souvenir_cashier(t):
    w = 2.0 * grow(t)
    parts = counter(w, 0.8, 1.05, "rose", top="white") + till(-0.45, 0.05, 1.05)
    parts += [box((0.3, 0.2, 0.3), (0.5, 1.15, 0.1), "purple"), box((0.18, 0.3, 0.18), (0.15, 1.2, 0.1), "gold")]
    parts += [box((w, 0.35, 0.06), (0, 1.9, 0.45), "pink"), box((w * 0.6, 0.2, 0.02), (0, 1.9, 0.41), "lamp", glow=0.9)]
    return parts + sparkle(t, 2.3)


def toy_counter(t):
    w = 1.8 * grow(t)
    parts = [box((w, 0.8, 0.8), (0, 0.4, 0.1), "sky"), box((w, 0.05, 0.85), (0, 0.82, 0.1), "white")]
    parts += [cylinder(0.16, 0.32, (-0.5, 1.0, 0.1), "red", segments=8), box((0.3, 0.3, 0.3), (0, 1.0, 0.1), "yellow"),
              cylinder(0.18, 0.2, (0.5, 0.95, 0.1), "lime", segments=8), cylinder(0.1, 0.15, (0.5, 1.12, 0.1), "lime", segments=8)]
    return parts + sparkle(t, 1.6)


def souvenir_counter(t):
    return shelf(1.6 * grow(t), 0.6, 1.7, 3, "oak", ["purple", "gold", "pink", "navy"]) + sparkle(t, 2.1)


def doll_machine(t):
    s = grow(t)
    parts = [box((1.0 * s, 0.9, 0.9), (0, 0.45, 0.1), "pink"), box((1.0 * s, 1.0, 0.9), (0, 1.4, 0.1), "glass"),
             box((1.0 * s, 0.2, 0.92), (0, 2.0, 0.1), "purple"), box((0.6, 0.14, 0.02), (0, 2.0, -0.37), "lemon", glow=0.9),
             cylinder(0.03, 0.5, (0, 1.65, 0.1), "steel", segments=6)]
    parts += [cylinder(0.12, 0.2, (x, 1.0, 0.2), name, segments=8) for x, name in ((-0.25, "yellow"), (0.0, "sky"), (0.25, "lime"))]
    return parts + sparkle(t, 2.4)


def doll_counter(t):
    w = 1.8 * grow(t)
    parts = [box((w, 0.5, 0.7), (0, 0.25, 0.1), "white"), box((w - 0.4, 0.35, 0.5), (0, 0.67, 0.2), "white")]
    for k, name in enumerate(("orange", "pink", "sky")):
        x = -w / 3 + k * w / 3
        parts += [cylinder(0.16, 0.3, (x, 0.65 if k != 1 else 1.0, -0.05 if k != 1 else 0.2), name, segments=8),
                  cylinder(0.13, 0.22, (x, 0.91 if k != 1 else 1.26, -0.05 if k != 1 else 0.2), "cream", segments=8)]
    return parts + sparkle(t, 1.8)


def coin_machine(t):
    parts = cabinet(0.9 * grow(t), 0.7, 1.7, "amber", "lemon")
    parts += [cylinder(0.1, 0.03, (0, 0.9, -0.36), "gold", segments=10, rotation=(90, 0, 0)), box((0.4, 0.12, 0.15), (0, 0.4, -0.4), "ink")]
    return parts + sparkle(t, 2.0)


def souvenir_speed_counter(t):
    w = 1.8 * grow(t)
    parts = [box((w, 0.9, 0.6), (0, 0.45, 0.1), "lime"), box((w + 0.1, 0.06, 0.65), (0, 0.93, 0.1), "white"),
             box((0.5, 0.3, 0.04), (0, 1.2, 0.2), "ink"), box((0.45, 0.25, 0.02), (0, 1.2, 0.17), "sky", glow=0.8),
             box((0.35, 0.15, 0.3), (0.6, 1.03, 0.1), "graphite")]
    return parts + sparkle(t, 1.7)


def souvenir_decorate(t):
    s = grow(t, 0.1)
    return [cylinder(0.45, 0.3, (0, 0.15, 0), "purple", segments=14), cylinder(0.2 * s, 1.0 * s, (0, 0.3 + 0.5 * s, 0), "gold", segments=10),
            cylinder(0.38 * s, 0.4 * s, (0, 0.3 + 1.2 * s, 0), "gold", segments=10)] + sparkle(t, 0.6 + 1.7 * s)


# ---- KTV

def ktv_compartment(t):
    w = 2.4 * grow(t, 0.05)
    colour = ["violet", "purple", "navy", "cherry", "gold"][min(t, 4)]
    parts = [box((w, 2.1, 0.1), (0, 1.05, 0.6), colour), box((0.1, 2.1, 1.2), (-w / 2 + 0.05, 1.05, 0.0), colour),
             box((0.1, 2.1, 1.2), (w / 2 - 0.05, 1.05, 0.0), colour), box((w, 0.1, 1.2), (0, 2.15, 0.0), "ink"),
             box((w * 0.8, 0.12, 0.04), (0, 2.0, -0.6), "neon", glow=1.0),
             box((w - 0.4, 0.35, 0.5), (0, 0.18, 0.3), "velvet"),
             box((0.8, 0.5, 0.03), (0, 1.5, 0.54), "sky", glow=0.8)]
    return parts + sparkle(t, 2.5)


def dance_floor(t):
    w = 2.4 * grow(t, 0.05)
    parts = [box((w, 0.1, 2.0), (0, 0.05, 0.1), "ink")]
    names = ("pink", "sky", "yellow", "lime")
    for i in range(3):
        for k in range(3):
            parts.append(box((w / 3 - 0.06, 0.02, 0.6), (-w / 3 + k * w / 3, 0.11, -0.55 + i * 0.65), names[(i + k) % 4], glow=0.9))
    parts.append(cylinder(0.2, 0.2, (0, 2.6, 0.1), "silver", segments=8, glow=0.6))
    parts.append(cylinder(0.02, 0.4, (0, 2.9, 0.1), "graphite", segments=4))
    return parts


def ktv_audio(t):
    s = grow(t, 0.1)
    parts = []
    for x in (-0.45, 0.45):
        parts += [box((0.55, 1.4 * s, 0.5), (x, 0.7 * s, 0.1), "black"),
                  cylinder(0.18, 0.03, (x, 0.45 * s, -0.16), "graphite", segments=12, rotation=(90, 0, 0)),
                  cylinder(0.1, 0.03, (x, 1.05 * s, -0.16), "purple", segments=10, glow=0.7, rotation=(90, 0, 0))]
    return parts + sparkle(t, 1.7 * s)


def ktv_light(t):
    parts = [box((1.8, 0.12, 0.12), (0, 2.6, 0), "graphite"), cylinder(0.05, 2.6, (-0.85, 1.3, 0), "graphite", segments=6),
             cylinder(0.05, 2.6, (0.85, 1.3, 0), "graphite", segments=6)]
    parts += [cylinder(0.14, 0.25, (x, 2.4, 0), name, segments=8, glow=1.0) for x, name in ((-0.5, "pink"), (0.0, "cyan"), (0.5, "yellow"))]
    if t >= 1:
        parts.append(box((1.2, 0.04, 0.04), (0, 0.02, -0.3), "neon", glow=1.0))
    return parts


def microphone(t):
    parts = [cylinder(0.3, 0.05, (0, 0.025, 0), "graphite", segments=10), cylinder(0.03, 1.4, (0, 0.7, 0), "silver", segments=6),
             cylinder(0.07, 0.2, (0, 1.45, -0.05), "ink", segments=8, rotation=(30, 0, 0)),
             cylinder(0.08, 0.1, (0, 1.58, -0.1), "steel", segments=8)]
    if t >= 1:
        parts += [cylinder(0.3, 0.05, (0.6, 0.025, 0.1), "graphite", segments=10), cylinder(0.03, 1.3, (0.6, 0.65, 0.1), "gold", segments=6),
                  cylinder(0.07, 0.2, (0.6, 1.35, 0.05), "ink", segments=8)]
    return parts + sparkle(t, 1.9)


def ktv_couch(t):
    return couch(2.2 * grow(t, 0.06), ["velvet", "purple", "cherry", "navy", "gold"][min(t, 4)]) + \
        [box((0.8, 0.4, 0.5), (0, 0.2, -0.9), "ink"), box((0.6, 0.02, 0.3), (0, 0.41, -0.9), "neon", glow=0.8)] + sparkle(t, 1.4)


def ktv_beverage(t):
    return beverage_machine(t, body="purple")


def ktv_decorate(t):
    s = grow(t, 0.1)
    return [box((0.2, 1.8 * s, 0.2), (0, 0.9 * s, 0.2), "ink"),
            box((0.9 * s, 0.9 * s, 0.06), (0, 1.8 * s, 0.1), "neon", glow=1.0, rotation=(0, 0, 45)),
            box((0.6 * s, 0.6 * s, 0.04), (0, 1.8 * s, 0.06), "lemon", glow=1.0, rotation=(0, 0, 45))] + sparkle(t, 2.6 * s)


RECIPES = {
    ("EntranceSquare", "BusStation"): entrance_bus_station,
    ("EntranceSquare", "DropOffPoint"): entrance_drop_off,
    ("EntranceSquare", "UndergroundTunnel"): entrance_tunnel,
    ("EntranceSquare", "Signboard"): entrance_signboard,
    ("EntranceSquare", "Doll"): entrance_doll,
    ("EntranceSquare", "LED"): entrance_led,
    ("EntranceSquare", "HotDog"): hot_dog_stand,
    ("FoodCounter", "Cashier"): food_cashier,
    ("FoodCounter", "CandyRack"): candy_rack,
    ("FoodCounter", "Popcorn"): popcorn_machine,
    ("FoodCounter", "BeverageMachine"): beverage_machine,
    ("FoodCounter", "HotDog"): food_hot_dog,
    ("FoodCounter", "LED"): lambda t: wall_led(t, face="popcorn"),
    ("FoodCounter", "Decorate"): food_decorate,
    ("FoodCounter", "Counter"): food_counter,
    ("TicketCenter", "Cashier"): ticket_cashier,
    ("TicketCenter", "TicketMachine"): ticket_machine,
    ("TicketCenter", "PC"): ticket_pc,
    ("TicketCenter", "LED"): lambda t: wall_led(t, face="sky", width=2.2),
    ("TicketCenter", "Counter"): ticket_counter,
    ("TicketCenter", "Decorate"): poster_stand,
    ("Hall", "Seat"): hall_seat,
    ("Hall", "LED"): hall_led,
    ("Hall", "Decorate"): hall_decorate,
    ("Restroom", "Toilet"): toilet,
    ("Restroom", "Washbasin"): washbasin,
    ("Restroom", "HandDryer"): hand_dryer,
    ("Restroom", "PaperTowels"): paper_towels,
    ("Restroom", "Decorate"): restroom_decorate,
    ("ScreeningRoom", "Seat"): room_seats,
    ("ScreeningRoom", "Projector"): room_projector,
    ("ScreeningRoom", "Screen"): room_screen,
    ("ScreeningRoom", "AudioEquipment"): room_audio,
    ("ScreeningRoom", "AC"): room_ac,
    ("ScreeningRoom", "Soundproofing"): room_soundproofing,
    ("ScreeningRoom", "OrdinaryDecorate"): room_ordinary_decorate,
    ("ScreeningRoom", "Decorate"): room_decorate,
    ("ArcadeHall", "ExchangeMachine"): exchange_machine,
    ("ArcadeHall", "GameConsole"): game_console,
    ("ArcadeHall", "Racing"): racing,
    ("ArcadeHall", "FPS"): fps_machine,
    ("ArcadeHall", "Basketball"): basketball,
    ("ArcadeHall", "Dancing"): dancing,
    ("ArcadeHall", "Couch"): arcade_couch,
    ("ArcadeHall", "Prize"): prize,
    ("ArcadeHall", "Decorate"): arcade_decorate,
    ("Lounge", "MassageChair"): massage_chair,
    ("Lounge", "Bar"): bar,
    ("Lounge", "BeverageFreezer"): beverage_freezer,
    ("Lounge", "Couch"): lounge_couch,
    ("Lounge", "Decorate"): lounge_decorate,
    ("ElectricRoom", "Generator"): generator,
    ("ElectricRoom", "BatteryPack"): battery_pack,
    ("SouvenirShop", "Cashier"): souvenir_cashier,
    ("SouvenirShop", "ToyCounter"): toy_counter,
    ("SouvenirShop", "SouvenirCounter"): souvenir_counter,
    ("SouvenirShop", "DollMachine"): doll_machine,
    ("SouvenirShop", "DollCounter"): doll_counter,
    ("SouvenirShop", "CoinMachine"): coin_machine,
    ("SouvenirShop", "Counter"): souvenir_speed_counter,
    ("SouvenirShop", "Decorate"): souvenir_decorate,
    ("KTV", "Compartment"): ktv_compartment,
    ("KTV", "DanceFloor"): dance_floor,
    ("KTV", "AudioEquipment"): ktv_audio,
    ("KTV", "Light"): ktv_light,
    ("KTV", "Microphone"): microphone,
    ("KTV", "Couch"): ktv_couch,
    ("KTV", "BeverageMachine"): ktv_beverage,
    ("KTV", "Decorate"): ktv_decorate,
}


def group_of(district):
    return "ScreeningRoom" if district.startswith("ScreeningRoom") else district


def facility_model_parts(district, item, tier):
    """The parts of a facility's model (not a main body) at a look tier."""
    return RECIPES[(group_of(district), item)](tier)
