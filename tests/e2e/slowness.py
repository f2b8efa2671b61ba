"""How much slower this build runs the game than a plain build on an idle machine, and the
waits scaled by it.

A wait in real time only guards against a hang, so it is written as what a plain build
needs and scaled here. The factor is the environment variable TARSOLAN_TEST_SLOWNESS,
which CTest sets for every test from the build's sanitizer (see tests/e2e/CMakeLists.txt),
the same figure the in-process tests use; a slower machine can set it higher by hand.
In a slowed build no wait is shorter than 10 s.
"""

import os

_SLOWED_FLOOR = 10.0


def factor():
    try:
        value = float(os.environ.get("TARSOLAN_TEST_SLOWNESS", "1"))
    except ValueError:
        return 1.0
    return value if value >= 1.0 else 1.0


def guard(plain_seconds):
    """A wait of `plain_seconds` on a plain build, in this build's seconds."""
    scaled = plain_seconds * factor()
    return max(scaled, _SLOWED_FLOOR) if factor() > 1.0 else scaled


def describe(plain_seconds):
    """For failure messages: "10.0 s (1 s scaled by this build's slowness, 4)"."""
    return f"{guard(plain_seconds):.1f} s ({plain_seconds} s scaled by this build's slowness, " \
           f"{factor():g})"
