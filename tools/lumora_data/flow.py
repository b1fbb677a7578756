"""The customer flow: from a facility kind, the kinds a customer may visit next, by priority."""

from .enums import FACILITY_TYPES

ARRIVALS = ["EntranceSquareMainBody", "EntranceSquareBusStation", "EntranceSquareDropOffPoint",
            "EntranceSquareUndergroundTunnel"]
TICKETS = ["TicketCenterCashier", "TicketCenterTicketMachine", "TicketCenterCounter"]
FOOD = ["FoodCounterCashier", "FoodCounterCounter"]
HALL_WAIT = ["HallSeat", "HallLED"]
RESTROOM = ["RestroomToilet", "RestroomWashbasin", "RestroomHandDryer"]
ARCADE_MACHINES = ["ArcadeHallGameConsole", "ArcadeHallRacing", "ArcadeHallFPS", "ArcadeHallBasketball",
                   "ArcadeHallDancing", "ArcadeHallCouch"]
LOUNGE_SEATS = ["LoungeMassageChair", "LoungeCouch"]
SOUVENIR_BROWSE = ["SouvenirShopToyCounter", "SouvenirShopSouvenirCounter", "SouvenirShopDollMachine",
                   "SouvenirShopCoinMachine"]
KTV_ROOMS = ["KTVCompartment", "KTVDanceFloor", "KTVCouch"]
LEISURE = ["ArcadeHallExchangeMachine", "LoungeBar", "SouvenirShopToyCounter", "SouvenirShopSouvenirCounter",
           "KTVBeverageMachine"]
SCREENING = ["ScreeningRoomMainBody", "ScreeningRoomSeat"]

# Facility kind -> (priority 1, priority 2, priority 3)
FLOW = {}
for _kind in ARRIVALS:
    FLOW[_kind] = (TICKETS, ["EntranceSquareHotDog", "EntranceSquareDoll"], ["HallMainBody"])
FLOW["EntranceSquareDoll"] = (TICKETS, ["EntranceSquareHotDog"], ["HallMainBody"])
FLOW["EntranceSquareHotDog"] = (TICKETS, ["HallMainBody"], [])
for _kind in TICKETS:
    FLOW[_kind] = (FOOD, HALL_WAIT, ["HallMainBody"])
for _kind in FOOD:
    FLOW[_kind] = (HALL_WAIT, RESTROOM, ["HallMainBody"])
FLOW["HallMainBody"] = (HALL_WAIT, RESTROOM + FOOD, LEISURE)
for _kind in HALL_WAIT:
    FLOW[_kind] = (LEISURE, RESTROOM, ["HallMainBody"])
for _kind in RESTROOM:
    FLOW[_kind] = (HALL_WAIT, FOOD, ["HallMainBody"])
FLOW["ArcadeHallExchangeMachine"] = (ARCADE_MACHINES, HALL_WAIT, ["HallMainBody"])
for _kind in ARCADE_MACHINES:
    FLOW[_kind] = ([k for k in ARCADE_MACHINES if k != _kind], HALL_WAIT + ["LoungeBar"], ["HallMainBody"])
FLOW["LoungeBar"] = (LOUNGE_SEATS, HALL_WAIT, ["HallMainBody"])
for _kind in LOUNGE_SEATS:
    FLOW[_kind] = (HALL_WAIT, ["SouvenirShopToyCounter", "SouvenirShopSouvenirCounter"], ["HallMainBody"])
FLOW["SouvenirShopCashier"] = (HALL_WAIT, ["HallMainBody"], [])
for _kind in SOUVENIR_BROWSE:
    FLOW[_kind] = (["SouvenirShopCashier"], HALL_WAIT, ["HallMainBody"])
FLOW["KTVBeverageMachine"] = (KTV_ROOMS, HALL_WAIT, ["HallMainBody"])
for _kind in KTV_ROOMS:
    FLOW[_kind] = (HALL_WAIT, ["ArcadeHallExchangeMachine"], ["HallMainBody"])
for _kind in SCREENING:
    FLOW[_kind] = (["SouvenirShopToyCounter", "SouvenirShopSouvenirCounter", "FoodCounterCashier"],
                   ["RestroomToilet"], [])


def line_rows():
    rows = []
    for number, (kind_name, (first, second, third)) in enumerate(FLOW.items(), start=1):
        rows.append({
            "id": number,
            "type": FACILITY_TYPES[kind_name],
            "next_type": [FACILITY_TYPES[k] for k in first],
            "second_type": [FACILITY_TYPES[k] for k in second],
            "third_type": [FACILITY_TYPES[k] for k in third],
        })
    return rows
