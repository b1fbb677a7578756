"""Cars, buses and the customer models."""

# (id, speed, weight, passengers)
CARS = [(1, 7.0, 30, 2), (2, 7.5, 25, 3), (3, 6.5, 20, 4), (4, 8.0, 15, 2), (5, 6.0, 10, 4)]
BUSES = [(1, 5.0, 50, 8), (2, 4.5, 30, 12), (3, 4.0, 20, 16)]

# Customer models: walking speed and how often each appears.
PASSENGER_COUNT = 24
PASSENGER_SPEEDS = [1.6, 1.8, 2.0, 2.2, 2.4, 1.9]
PASSENGER_WEIGHTS = [10, 8, 6, 4]


def vehicle_rows(kind, models):
    return [{"id": vid, "speed": speed, "weight": weight, "passenger_count": passengers,
             "prefab_path": f"Models/Vehicles/{kind}_{vid}.prefab"} for vid, speed, weight, passengers in models]


def passenger_rows():
    rows = []
    for number in range(1, PASSENGER_COUNT + 1):
        rows.append({
            "id": number,
            "speed": PASSENGER_SPEEDS[number % len(PASSENGER_SPEEDS)],
            "weight": PASSENGER_WEIGHTS[number % len(PASSENGER_WEIGHTS)],
            "prefab_path": f"Models/Passengers/Passenger_{number}.prefab",
        })
    return rows
