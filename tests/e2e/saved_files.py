"""The files the game writes in its user dir, and what it takes for them to be whole: no
new version of one left half written beside it, options.dat of its 32 bytes, the three
high-score copies of 360 bytes each and agreeing (or none of them there), registry.ini
made of lines the game writes, each ended, and tarsolan.ini of comments and settings. The game replaces each file in one rename, and
saves nothing it does not finish before it ends, so after a clean exit all of it holds."""

import os
import re
import stat

OPTIONS = "options.dat"
OPTIONS_BYTES = 32
HIGH_SCORE_COPIES = ("drive_c/zotqe.dat", "hs.dat", "windows/hbrk.dat")
HIGH_SCORE_BYTES = 360
REGISTRY = "registry.ini"
DESKTOP = "tarsolan.ini"
_DESKTOP_LINE = re.compile(rb"#[^\n]*|[a-z_]+ = [0-9a-z]+")
# "[key]" or "name=type:data": printable ASCII, with '\\', '[' and '=' written as \xx, as
# are the bytes outside it.
_CHAR = rb"([\x20-\x3c\x3e-\x5a\x5d-\x7e]|\\[0-9a-f]{2})"
_REGISTRY_LINE = re.compile(rb"\[" + _CHAR + rb"*\]|" + _CHAR + rb"+=(sz|dword):" + _CHAR + rb"*")
_LEFT_BESIDE = re.compile(r"\.tmp-[A-Za-z0-9]{6}$")


def not_whole(home):
    """What in the user dir `home` is not whole, one sentence each; empty when all is."""
    problems = []
    for folder, _, names in os.walk(home):
        for name in names:
            if _LEFT_BESIDE.search(name):
                path = os.path.relpath(os.path.join(folder, name), home)
                problems.append(f"{path} is a new version left half written beside its file")
    options = _read(home, OPTIONS)
    if options is not None and len(options) != OPTIONS_BYTES:
        problems.append(f"{OPTIONS} holds {len(options)} bytes, not {OPTIONS_BYTES}")
    copies = [_read(home, copy) for copy in HIGH_SCORE_COPIES]
    for copy, contents in zip(HIGH_SCORE_COPIES, copies):
        if contents is not None and len(contents) != HIGH_SCORE_BYTES:
            problems.append(f"{copy} holds {len(contents)} bytes, not {HIGH_SCORE_BYTES}")
    if any(contents is not None for contents in copies) and len(set(copies)) != 1:
        problems.append("the three high-score copies do not agree")
    for name, line in ((REGISTRY, _REGISTRY_LINE), (DESKTOP, _DESKTOP_LINE)):
        text = _read(home, name)
        if text and not text.endswith(b"\n"):
            problems.append(f"{name} ends inside a line")
        for number, written in enumerate((text or b"").splitlines(), 1):
            if not line.fullmatch(written):
                problems.append(f"{name} line {number} is not one the game writes: {written!r}")
    return problems


def _read(home, name):
    try:
        with open(os.path.join(home, name), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def snapshot(folder):
    """What stands in `folder` and below, by relative name: a regular file's permissions
    and bytes, and for anything else what it is (a link's target, a folder, a FIFO, a
    device), found without opening it: a FIFO would wait, a device read for ever."""
    found = {}
    for below, folders, names in os.walk(folder):
        for name in folders + names:
            path = os.path.join(below, name)
            found[os.path.relpath(path, folder)] = _what_stands(path)
    return found


def _what_stands(path):
    mode = os.lstat(path).st_mode
    if stat.S_ISLNK(mode):
        return f"a link to {os.readlink(path)}"
    if stat.S_ISDIR(mode):
        return "a folder"
    if stat.S_ISFIFO(mode):
        return "a FIFO"
    if not stat.S_ISREG(mode):
        return "something else"
    permissions = f"mode {stat.S_IMODE(mode):o}"
    try:
        with open(path, "rb") as f:
            return permissions, f.read()
    except PermissionError:
        # Unreadable to whoever runs the tests too: a file replaced is a new file.
        return permissions, f"unreadable, file {os.lstat(path).st_ino}".encode()


def changes(before, after, allowed_new=()):
    """How `after` (a snapshot) differs from `before`, one sentence each: what changed, went
    or came (but for the names in `allowed_new`)."""
    found = []
    for name in sorted(set(before) | set(after)):
        if name not in after:
            found.append(f"{name} is gone")
        elif name not in before:
            if name not in allowed_new:
                found.append(f"{name} came")
        elif before[name] != after[name]:
            was, now = (_short(before[name]), _short(after[name]))
            found.append(f"{name} changed from {was} to {now}")
    return found


def _short(what):
    if isinstance(what, str):
        return what
    mode, content = what
    return f"{len(content)} bytes {content[:40]!r} ({mode})"
