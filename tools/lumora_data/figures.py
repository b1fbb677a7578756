"""The people and vehicles of the cinema: customers as small figures (legs, body, arms, head and
hair in their passenger type's colours) and buses and cars with windows, lights and wheels. Wheels
are children named Wheel<n> so the vehicle can turn them as it drives.
"""

from .palette import box, cylinder

# Clothes by passenger type: (shirt, trousers, hair); the type's number picks a row, round the list.
OUTFITS = [
    ("red", "navy", "hair"), ("blue", "ink", "walnut"), ("lime", "graphite", "hair"), ("pink", "navy", "amber"),
    ("teal", "walnut", "hair"), ("orange", "ink", "walnut"), ("purple", "graphite", "hair"), ("green", "navy", "black"),
    ("yellow", "blue", "hair"), ("sky", "graphite", "walnut"), ("cherry", "ink", "black"), ("violet", "navy", "amber"),
    ("cyan", "walnut", "hair"), ("amber", "navy", "black"), ("navy", "silver", "hair"), ("rose", "graphite", "walnut"),
    ("white", "blue", "hair"), ("peach", "navy", "black"), ("gold", "ink", "hair"), ("steel", "navy", "walnut"),
]


def outfit(number):
    return OUTFITS[(number - 1) % len(OUTFITS)]


def passenger_parts(number, height):
    """A figure standing on its origin, facing +z (its walking direction)."""
    shirt, trousers, hair = outfit(number)
    leg = height * 0.42
    body = height * 0.34
    head = height * 0.17
    top = leg + body
    return [
        box((0.13, leg, 0.15), (-0.08, leg / 2, 0.0), trousers),
        box((0.13, leg, 0.15), (0.08, leg / 2, 0.0), trousers),
        box((0.36, body, 0.22), (0.0, leg + body / 2, 0.0), shirt),
        box((0.1, body * 0.9, 0.12), (-0.23, leg + body * 0.5, 0.0), shirt),
        box((0.1, body * 0.9, 0.12), (0.23, leg + body * 0.5, 0.0), shirt),
        box((0.08, 0.08, 0.08), (-0.23, leg + 0.02, 0.0), "skin"),
        box((0.08, 0.08, 0.08), (0.23, leg + 0.02, 0.0), "skin"),
        box((0.26, head, 0.24), (0.0, top + head / 2 + 0.02, 0.0), "skin"),
        box((0.28, head * 0.4, 0.26), (0.0, top + head + 0.02, -0.01), hair),
        box((0.05, 0.05, 0.02), (-0.06, top + head * 0.6, 0.125), "ink"),
        box((0.05, 0.05, 0.02), (0.06, top + head * 0.6, 0.125), "ink"),
    ]


def passenger_model(number, height):
    return {"name": f"Passenger_{number}", "components": [{"type": "MeshRenderer", "parts": passenger_parts(number, height)}]}


def _wheels(width, length, radius, axle_share):
    wheels = []
    index = 0
    for z in (-length * axle_share, length * axle_share):
        for x in (-width / 2 + 0.12, width / 2 - 0.12):
            wheels.append({"name": f"Wheel{index}", "transform": {"position": [round(x, 3), round(radius, 3), round(z, 3)]},
                           "components": [{"type": "MeshRenderer", "parts": [
                               cylinder(radius, 0.26, (0, 0, 0), "black", segments=10, rotation=(0, 0, 90)),
                               box((0.28, radius * 0.9, radius * 0.3), (0, 0, 0), "silver")]}]})
            index += 1
    return wheels


def bus_parts(colour, width, height, length):
    """A bus driving towards +z: body, window band, roof, door, lights."""
    floor = 0.45
    return [
        box((width, height - floor - 0.2, length), (0, floor + (height - floor - 0.2) / 2, 0), colour),
        box((width - 0.1, 0.2, length - 0.2), (0, height - 0.1, 0), "white"),
        box((width + 0.02, 0.8, length - 1.6), (0, floor + 1.45, -0.4), "glass"),
        box((width - 0.3, 0.9, 0.04), (0, floor + 1.4, length / 2 + 0.01), "glass"),
        box((width - 0.3, 0.5, 0.04), (0, floor + 1.55, -length / 2 - 0.01), "glass"),
        box((width + 0.03, 0.25, length), (0, floor + 0.4, 0), "white"),
        box((0.04, 1.8, 1.0), (width / 2 + 0.01, floor + 0.9, length / 2 - 1.2), "ink"),
        box((0.35, 0.2, 0.04), (-width / 2 + 0.3, floor + 0.3, length / 2 + 0.02), "lamp", glow=1.0),
        box((0.35, 0.2, 0.04), (width / 2 - 0.3, floor + 0.3, length / 2 + 0.02), "lamp", glow=1.0),
        box((0.35, 0.2, 0.04), (-width / 2 + 0.3, floor + 0.3, -length / 2 - 0.02), "red", glow=0.8),
        box((0.35, 0.2, 0.04), (width / 2 - 0.3, floor + 0.3, -length / 2 - 0.02), "red", glow=0.8),
        box((width * 0.6, 0.3, 0.05), (0, height - 0.45, length / 2 + 0.02), "ink"),
        box((width * 0.5, 0.2, 0.02), (0, height - 0.45, length / 2 + 0.05), "amber", glow=0.9),
    ]


def car_parts(colour, width, height, length):
    """A car driving towards +z: body, cabin with its windows, bumpers and lights."""
    body = height * 0.5
    return [
        box((width, body, length), (0, 0.25 + body / 2, 0), colour),
        box((width * 0.86, height * 0.42, length * 0.5), (0, 0.25 + body + height * 0.21 - 0.05, -length * 0.05), colour),
        box((width * 0.88, height * 0.3, length * 0.4), (0, 0.25 + body + height * 0.18 - 0.05, -length * 0.05), "glass"),
        box((width * 0.8, height * 0.3, length * 0.52), (0, 0.25 + body + height * 0.18 - 0.05, -length * 0.05), "glass"),
        box((width + 0.04, 0.15, 0.2), (0, 0.35, length / 2), "graphite"),
        box((width + 0.04, 0.15, 0.2), (0, 0.35, -length / 2), "graphite"),
        box((0.3, 0.14, 0.04), (-width / 2 + 0.25, 0.25 + body * 0.6, length / 2 + 0.01), "lamp", glow=1.0),
        box((0.3, 0.14, 0.04), (width / 2 - 0.25, 0.25 + body * 0.6, length / 2 + 0.01), "lamp", glow=1.0),
        box((0.3, 0.14, 0.04), (-width / 2 + 0.25, 0.25 + body * 0.6, -length / 2 - 0.01), "red", glow=0.8),
        box((0.3, 0.14, 0.04), (width / 2 - 0.25, 0.25 + body * 0.6, -length / 2 - 0.01), "red", glow=0.8),
    ]


def bus_model(name, colour, width, height, length):
    return {"name": name, "components": [{"type": "MeshRenderer", "parts": bus_parts(colour, width, height, length)}],
            "children": _wheels(width, length, 0.5, 0.32)}


def car_model(name, colour, width, height, length):
    return {"name": name, "components": [{"type": "MeshRenderer", "parts": car_parts(colour, width, height, length)}],
            "children": _wheels(width, length, 0.34, 0.3)}


BUS_COLOURS = ["blue", "green", "red"]
CAR_COLOURS = ["orange", "purple", "teal", "yellow", "steel"]
