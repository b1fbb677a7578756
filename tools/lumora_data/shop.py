"""Store products (gift-pack rows), assistants and the growth fund."""

from .enums import GIFT_PACK_REWARD_TYPES as R

# Product id -> (rewards as (kind, amount), discount %, price, purchases, refreshed daily)
# Cash amounts are minutes of the cinema's profit.
PRODUCTS = [
    ("SeasonPass", [], 0, 9.99, 1, 0),
    ("Dailypack1", [(R["Diamond"], 60), (R["KeyNormal"], 2)], 50, 0.99, 1, 1),
    ("Dailypack2", [(R["Diamond"], 150), (R["Cash"], 120), (R["KeyRare"], 1)], 60, 2.99, 1, 1),
    ("MoviesPack", [(R["MovieB"], 3), (R["MovieA"], 1)], 40, 4.99, 3, 1),
    ("OnlySoldOnce", [(R["Diamond"], 300), (R["Cash"], 240)], 80, 1.99, 1, 0),
    ("BeginnerPack", [(R["Diamond"], 200), (R["Cash"], 180), (R["Assistant"], 1), (R["MovieB"], 1)], 70, 2.99, 1, 0),
    ("PremiumPack", [(R["Diamond"], 600), (R["Assistant"], 3), (R["KeyRare"], 3)], 65, 9.99, 1, 0),
    ("MasterPack", [(R["Diamond"], 1500), (R["Assistant"], 2), (R["KeySuperRare"], 2), (R["MovieA"], 1)], 60, 19.99, 1, 0),
    ("RoyalPack", [(R["Diamond"], 3000), (R["Assistant"], 4), (R["KeySuperRare"], 5), (R["MovieS"], 1)], 55, 49.99, 1, 0),
    ("Noads", [], 0, 4.99, 1, 0),
    ("Fund", [], 0, 9.99, 1, 0),
    ("Assistant1", [(R["Assistant"], 1)], 0, 2.99, 1, 0),
    ("Assistant2", [(R["Assistant"], 2)], 0, 7.99, 1, 0),
    ("Assistant3", [(R["Assistant"], 3)], 0, 4.99, 1, 0),
    ("Assistant4", [(R["Assistant"], 4)], 0, 14.99, 1, 0),
    ("Diamond80", [(R["Diamond"], 80)], 0, 0.99, 9999, 0),
    ("Diamond500", [(R["Diamond"], 500)], 0, 4.99, 9999, 0),
    ("Diamond1200", [(R["Diamond"], 1200)], 0, 9.99, 9999, 0),
    ("Diamond2500", [(R["Diamond"], 2500)], 0, 19.99, 9999, 0),
    ("Diamond6500", [(R["Diamond"], 6500)], 0, 49.99, 9999, 0),
    ("Diamond14000", [(R["Diamond"], 14000)], 0, 99.99, 9999, 0),
]

MAIN_PAGE_GIFTS = ["BeginnerPack", "PremiumPack", "MasterPack", "RoyalPack"]

# Assistant id -> (effect kind, amount, worth in diamonds); kind 1 adds offline hours, 2 profit percent.
ASSISTANTS = [(1, (1, 2), 200), (2, (1, 6), 600), (3, (2, 20), 400), (4, (2, 50), 1000)]

FUND_TOTAL_DIAMOND = 9600
# Diamonds of each fund step; the ranks are set from the cinema's rating curve.
FUND_DIAMONDS = [300, 400, 500, 600, 700, 800, 900, 1000, 1000, 1100, 1100, 1200]
# The first step opens at the fund's rating gate, the last at this share of the cinema's top rating.
FUND_LAST_SHARE = 0.85


def gift_pack_rows():
    rows = []
    for number, (iap, rewards, discount, price, purchases, refresh) in enumerate(PRODUCTS, start=1):
        rows.append({
            "id": number,
            "iap_id": iap,
            "rewards": [{"x": float(kind), "y": float(amount)} for kind, amount in rewards],
            "discount": discount,
            "price": price,
            "purchase_time": purchases,
            "refresh": refresh,
        })
    return rows


def assistant_rows():
    return [{"id": aid, "effect": {"x": float(kind), "y": float(amount)}, "diamond": worth}
            for aid, (kind, amount), worth in ASSISTANTS]


def fund_rows(max_rating, first_rank):
    """Steps whose ratings grow geometrically from the fund's gate to most of the top rating."""
    if sum(FUND_DIAMONDS) != FUND_TOTAL_DIAMOND:
        raise ValueError("fund steps do not add up to the advertised total")
    last_rank = max_rating * FUND_LAST_SHARE
    ratio = (last_rank / first_rank) ** (1.0 / (len(FUND_DIAMONDS) - 1))
    rows = []
    for number, diamond in enumerate(FUND_DIAMONDS, start=1):
        rank = int(round(first_rank * ratio ** (number - 1) / 10.0)) * 10
        rows.append({"id": number, "rank": rank, "diamond": diamond})
    return rows
