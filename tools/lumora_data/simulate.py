"""Balance simulation (filled in below)."""


def run(tables):
    return {}


def report(result):
    pass
