"""What each facility kind is: its role in the economy, how customers use it and how it is bought.

Roles decide which value kinds a facility has (a kind it lacks is marked by a negative level-0 value):
  gate      entrance gate: arrivals, the cinema's base power, tips
  arrival   bus stop, drop-off point, tunnel: arrivals
  tip       signs, screens and decorations: tips per game hour
  seller    goods that raise the district's spending per served customer
  cashier   a queue where customers are served and pay the district's spending
  speed     shortens every queue of its district
  room      screening-room equipment: ticket price
  reservoir waiting places (capacity)
  fixed     machines and seats customers use for a while (interaction time); they add spending
  power     supplies power
Point kinds (used by the facility templates): Queue, Fixed, Area, or None for facilities nobody visits.
"""

from .enums import FACILITY_GROUPS

# Group prefix -> item -> (role, point kind, initial level, paid in, interaction seconds)
KINDS = {
    "EntranceSquare": {
        "MainBody": ("gate", "Fixed", 1, "cash", 0),
        "BusStation": ("arrival", "Fixed", 0, "cash", 0),
        "DropOffPoint": ("arrival", "Fixed", 0, "cash", 0),
        "UndergroundTunnel": ("arrival", "Fixed", 0, "cash", 0),
        "Signboard": ("tip", "None", 0, "cash", 0),
        "Doll": ("tip", "Fixed", 0, "cash", 3),
        "LED": ("tip", "None", 0, "cash", 0),
        "HotDog": ("cashier", "Queue", 0, "cash", 0),
    },
    "FoodCounter": {
        "MainBody": ("seller", "None", 0, "cash", 0),
        "Cashier": ("cashier", "Queue", 1, "cash", 0),
        "CandyRack": ("seller", "None", 0, "cash", 0),
        "Popcorn": ("seller", "None", 0, "cash", 0),
        "BeverageMachine": ("seller", "None", 0, "cash", 0),
        "HotDog": ("seller", "None", 0, "cash", 0),
        "LED": ("tip", "None", 0, "cash", 0),
        "Decorate": ("tip", "None", 0, "diamond", 0),
        "Counter": ("cashier", "Queue", 0, "cash", 0),
    },
    "TicketCenter": {
        "MainBody": ("seller", "None", 0, "cash", 0),
        "Cashier": ("cashier", "Queue", 1, "cash", 0),
        "TicketMachine": ("cashier", "Queue", 0, "cash", 0),
        "PC": ("speed", "None", 0, "cash", 0),
        "LED": ("tip", "None", 0, "cash", 0),
        "Counter": ("cashier", "Queue", 0, "cash", 0),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
    "Hall": {
        "MainBody": ("reservoir", "Area", 0, "cash", 0),
        "Seat": ("reservoir", "Fixed", 1, "cash", 8),
        "LED": ("tip", "Fixed", 0, "cash", 4),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
    "Restroom": {
        "MainBody": ("tip", "None", 0, "cash", 0),
        "Toilet": ("fixed", "Fixed", 1, "cash", 6),
        "Washbasin": ("fixed", "Fixed", 0, "cash", 3),
        "HandDryer": ("fixed", "Fixed", 0, "cash", 2),
        "PaperTowels": ("tip", "None", 0, "cash", 0),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
    "ScreeningRoom": {
        "MainBody": ("room", "Queue", 0, "cash", 0),
        "Seat": ("room", "Fixed", 1, "cash", 0),
        "Projector": ("room", "None", 0, "cash", 0),
        "Screen": ("room", "None", 0, "cash", 0),
        "AudioEquipment": ("room", "None", 0, "cash", 0),
        "AC": ("room", "None", 0, "cash", 0),
        "Soundproofing": ("room", "None", 0, "cash", 0),
        "OrdinaryDecorate": ("room", "None", 0, "cash", 0),
        "Decorate": ("room", "None", 0, "diamond", 0),
    },
    "ArcadeHall": {
        "MainBody": ("seller", "None", 0, "cash", 0),
        "ExchangeMachine": ("cashier", "Queue", 1, "cash", 0),
        "GameConsole": ("fixed", "Fixed", 1, "cash", 8),
        "Racing": ("fixed", "Fixed", 0, "cash", 8),
        "FPS": ("fixed", "Fixed", 0, "cash", 8),
        "Basketball": ("fixed", "Fixed", 0, "cash", 6),
        "Dancing": ("fixed", "Fixed", 0, "cash", 6),
        "Couch": ("fixed", "Fixed", 0, "cash", 5),
        "Prize": ("seller", "None", 0, "cash", 0),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
    "Lounge": {
        "MainBody": ("seller", "None", 0, "cash", 0),
        "MassageChair": ("fixed", "Fixed", 0, "cash", 10),
        "Bar": ("cashier", "Queue", 1, "cash", 0),
        "BeverageFreezer": ("seller", "None", 0, "cash", 0),
        "Couch": ("fixed", "Fixed", 1, "cash", 8),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
    "ElectricRoom": {
        "MainBody": ("power", "None", 0, "cash", 0),
        "Generator": ("power", "None", 1, "cash", 0),
        "BatteryPack": ("power", "None", 0, "cash", 0),
    },
    "SouvenirShop": {
        "MainBody": ("seller", "None", 0, "cash", 0),
        "Cashier": ("cashier", "Queue", 1, "cash", 0),
        "ToyCounter": ("seller", "Fixed", 0, "cash", 4),
        "SouvenirCounter": ("seller", "Fixed", 0, "cash", 4),
        "DollMachine": ("fixed", "Fixed", 0, "cash", 6),
        "DollCounter": ("seller", "None", 0, "cash", 0),
        "CoinMachine": ("fixed", "Fixed", 0, "cash", 5),
        "Counter": ("speed", "None", 0, "cash", 0),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
    "KTV": {
        "MainBody": ("seller", "None", 0, "cash", 0),
        "Compartment": ("fixed", "Fixed", 1, "cash", 12),
        "DanceFloor": ("fixed", "Fixed", 0, "cash", 8),
        "AudioEquipment": ("seller", "None", 0, "cash", 0),
        "Light": ("tip", "None", 0, "cash", 0),
        "Microphone": ("seller", "None", 0, "cash", 0),
        "Couch": ("fixed", "Fixed", 0, "cash", 6),
        "BeverageMachine": ("cashier", "Queue", 1, "cash", 0),
        "Decorate": ("tip", "None", 0, "diamond", 0),
    },
}


def group_items(prefix):
    for _group, name, items in FACILITY_GROUPS:
        if name == prefix:
            return items
    raise KeyError(prefix)


def kind(prefix, item):
    return KINDS[prefix][item]


def check_complete():
    for _group, prefix, items in FACILITY_GROUPS:
        if list(KINDS[prefix]) != items:
            raise ValueError(f"facility kinds of {prefix} do not match the enumeration")
