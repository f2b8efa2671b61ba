"""The manual page as a reader gets it: neither groff's warnings nor mandoc's lint find
anything in it; it has the sections a game's page has; its OPTIONS are the flags --help
prints, in the same order and with the same words; and it carries the version --version
prints.

    man_page.py PROGRAM PAGE          the page a build wrote (rendered with man -l)
    man_page.py PROGRAM --installed   the page `man tarsolan` finds
"""

import gzip
import os
import re
import subprocess
import sys

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT",
            "CONTROLS", "EXIT STATUS"]
# Wide enough that no line of the page wraps: an entry's text stays on one line.
WIDTH = "250"
# --help's flag lines: two spaces, the flag (or "-h, --help"), the name of its value when it
# takes one ("--replay FILE"), two or more spaces, the text.
HELP_LINE = re.compile(r"^  (-\S*(?:, -\S+)*(?: [A-Z]+)?) {2,}(\S.*)$")
# The page's entries: the tag indented 7, its text on the same line after two or more
# spaces when the tag is short, else on the next line indented 14.
TAG_LINE = re.compile(r"^ {7}(-\S*(?:, -\S+)*(?: [A-Z]+)?)(?: {2,}(\S.*))?$")
TEXT_LINE = re.compile(r"^ {14}(\S.*)$")


def run(command, **kwargs):
    env = dict(os.environ, MANWIDTH=WIDTH, MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    env.pop("MANPAGER", None)
    env.pop("PAGER", None)
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=60,
                          **kwargs)


def page_source(page):
    if page is None:
        found = run(["man", "-w", "tarsolan"])
        if found.returncode != 0:
            sys.exit(f"FAIL: man -w tarsolan finds no page: {found.stderr.strip()}")
        page = found.stdout.strip()
        print(f"man tarsolan reads {page}")
    opener = gzip.open if page.endswith(".gz") else open
    with opener(page, "rt", encoding="utf-8") as f:
        return f.read()


def rendered(page):
    shown = run(["man", "tarsolan"] if page is None else ["man", "-l", page])
    if shown.returncode != 0 or shown.stderr.strip():
        sys.exit(f"FAIL: man renders the page with status {shown.returncode}:\n{shown.stderr}")
    # No bold or underlining by backspaces, whatever the pager settings.
    return re.sub(r".\x08", "", shown.stdout).splitlines()


def sections(lines):
    """The page's sections by heading: the heading lines stand at the left margin."""
    found = {}
    current = None
    for line in lines[1:-1]:  # the header and the footer
        if line and not line.startswith(" "):
            current = line.strip()
            found[current] = []
        elif current is not None:
            found[current].append(line)
    return found


def options_entries(lines):
    entries = []
    for line in lines:
        tag = TAG_LINE.match(line)
        text = TEXT_LINE.match(line)
        if tag:
            entries.append([tag.group(1), tag.group(2)])
        elif text and entries and entries[-1][1] is None:
            entries[-1][1] = text.group(1)
    return [tuple(entry) for entry in entries]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program = sys.argv[1]
    page = None if sys.argv[2] == "--installed" else sys.argv[2]
    failed = False

    def fail(message):
        nonlocal failed
        print(f"FAIL: {message}")
        failed = True

    source = page_source(page)
    for lint in (["groff", "-man", "-ww", "-z"], ["mandoc", "-T", "lint"]):
        checked = run(lint, input=source)
        if checked.returncode != 0 or checked.stdout.strip() or checked.stderr.strip():
            fail(f"{' '.join(lint)} (status {checked.returncode}):\n"
                 f"{checked.stdout}{checked.stderr}")

    lines = rendered(page)
    found = sections(lines)
    if list(found) != SECTIONS:
        fail(f"the page's sections are {list(found)}, not {SECTIONS}")

    helped = run([program, "--help"])
    flags = [m.groups() for m in map(HELP_LINE.match, helped.stdout.splitlines()) if m]
    if helped.returncode != 0 or not flags:
        fail(f"{program} --help: status {helped.returncode}, flags {flags}")
    listed = options_entries(found.get("OPTIONS", []))
    if listed != flags:
        fail("the page's OPTIONS differ from --help:\n"
             + "\n".join(f"  page {a}\n  help {b}" for a, b in zip(listed, flags) if a != b)
             + f"\n  ({len(listed)} on the page, {len(flags)} in --help)")

    version = run([program, "--version"]).stdout.strip()
    if not version or version not in lines[-1]:
        fail(f"the page's footer {lines[-1].strip()!r} does not carry {version!r}")

    if not failed:
        print(f"the page lints clean, has its {len(SECTIONS)} sections, lists the "
              f"{len(flags)} flags of --help and carries {version!r}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
