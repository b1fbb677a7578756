"""Terms the game names itself (not through a table or asset), with their texts."""

def register(terms):
    pass
