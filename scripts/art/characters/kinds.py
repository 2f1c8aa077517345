"""Animal kinds: the parts that make a kind, before coat colours and accent."""

from animal import Look

WHITE = "#fbf6ee"
CREAM = "#f3e3c6"
GINGER = "#f2a65a"
BROWN = "#a9754f"
DARK = "#5a4a4e"
GREY = "#b9b4b8"
PINK = "#f7c1c4"

KINDS = {
    "cat": dict(ears="cat", tail="cat", nose="cat", whiskers=True),
    "shiba": dict(ears="pointy", tail="curl", nose="dog", inner="#fbe3cf"),
    "floppydog": dict(ears="floppy", tail="short", nose="dog"),
    "poodle": dict(ears="puffy", tail="puff", nose="dog", back="puff"),
    "corgi": dict(ears="pointy", tail="puff", nose="dog", inner="#fbe3cf"),
    "rabbit": dict(ears="long", tail="puff", nose="cat", mouth="w", whiskers=True),
    "bear": dict(ears="round", tail="puff", nose="dog", inner="#d9a88a"),
    "panda": dict(ears="round", tail="puff", nose="dog", markings=("patches",), eye_ring="#ffffff"),
    "fox": dict(ears="pointy", tail="fluffy", nose="dog", inner="#5a4a4e"),
    "raccoon": dict(ears="round", tail="tuft", nose="dog", markings=("mask",), eye_ring="#ffffff"),
    "hamster": dict(ears="small", tail=None, nose="cat", whiskers=True),
    "sheep": dict(ears="side", tail="puff", nose="dog", mouth="smile", back="wool",
                  markings=("wooltuft",)),
    "pig": dict(ears="pig", tail="pig", nose="snout", mouth="smile"),
    "frog": dict(ears="frog", tail=None, nose=None, mouth="wide", eyes_y=64, eyes_dx=28),
    "penguin": dict(ears="none", tail=None, nose="beak", mouth=None, markings=("heart",)),
    "duck": dict(ears="none", tail="short", nose="duck", mouth=None, extras=("tuft",)),
    "owl": dict(ears="tufts", tail=None, nose="beak", mouth=None, markings=("heart",)),
    "deer": dict(ears="deer", tail="puff", nose="dog", markings=("bodyspots",)),
    "koala": dict(ears="fluffy", tail=None, nose="big", mouth="smile"),
    "otter": dict(ears="tiny", tail="thin", nose="dog", whiskers=True, markings=("lowerface",)),
    "hedgehog": dict(ears="small", tail=None, nose="dot", back="spikes"),
    "mouse": dict(ears="big", tail="thin", nose="cat", whiskers=True),
    "cow": dict(ears="side", tail="tuft", nose="cow", mouth="smile", markings=("spots",), extras=("horns",)),
    "lion": dict(ears="round", tail="tuft", nose="cat", back="mane"),
    "tiger": dict(ears="round", tail="cat", nose="cat", markings=("stripes", "bodystripes"), whiskers=True),
    "monkey": dict(ears="monkey", tail="thin", nose="dot", mouth="smile", markings=("heart",)),
    "squirrel": dict(ears="tufted", tail="squirrel", nose="dot"),
    "seal": dict(ears="none", tail=None, nose="dog", whiskers=True),
}


def look(kind, **colours):
    """A Look of the given kind; colours and accent given by name."""
    parts = dict(KINDS[kind])
    parts.update(colours)
    return Look(**parts)
