"""The real tarsolan program on a virtual screen, played through xdotool as a player would:
the pointer and the keyboard go through the X server's test extension to the window that
has the focus, exactly as a person's would.

Positions are the game's 800x600 coordinates (see frame.py); keys are X key names as
xdotool takes them ("Escape", "Return", "Up", "a").
"""

import glob
import os
import re
import subprocess
import time

from frame import Frame, Window, game_to_window
from saved_files import snapshot
from slowness import describe, factor, guard

WINDOW_TITLE = "Tarsolan!"
SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan_suppressions.txt")
# The lines that open a sanitizer's report on standard error.
_REPORT = re.compile(r"(ERROR|WARNING): \w+Sanitizer|: runtime error: ")
# The desktop behind the game's window: a colour no 5-6-5 pixel of the game's becomes on
# the screen (no 5-bit red or blue widens to 254 or 253, no 6-bit green to 1), so a pixel
# of it inside the window is one the game has not drawn.
DESKTOP = (254, 1, 253)
# On a US keyboard, the key (its X name) typed with Shift for each of these characters.
_SHIFTED_ON = dict(zip('~!@#$%^&*()_+{}|:"<>?', (
    "grave", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "minus", "equal",
    "bracketleft", "bracketright", "backslash", "semicolon", "apostrophe", "comma", "period",
    "slash")))
# How long a player holds Shift around the key, in a plain build.
_SHIFT_HOLD_SECONDS = 0.1


class Start:
    """How a journey's program is started where it differs from a fresh user dir, the
    build's data dir and the player's own account. Each part is a function of the journey's
    folders: `home(home)` fills the user dir first; `data(work_dir)` makes a data dir and
    returns it; `cwd(work_dir)` the folder the program starts in; `environment` sets
    variables (a value of None unsets one); `wrap(home)` the command the program is started
    under (one that ends in the program itself, so its status is the program's); and
    `finish(home)` runs once it has ended."""

    def __init__(self, home=None, data=None, cwd=None, environment=None, wrap=None,
                 finish=None):
        self.home = home or (lambda home: None)
        self.data = data
        self.cwd = cwd or (lambda work_dir: work_dir)
        self.environment = environment or {}
        self.wrap = wrap or (lambda home: [])
        self.finish = finish or (lambda home: None)


class Game:
    def __init__(self, xvfb, x_display, binary, data_dir, work_dir, args=(), home_files=None,
                 start=None):
        self.xvfb = xvfb
        self.x_display = x_display
        self.start = start or Start()
        self.binary = binary
        self.args = args
        self.home = os.path.join(work_dir, "home")
        os.makedirs(self.home)
        # What the player's user dir holds before the game starts (name -> text).
        for name, text in (home_files or {}).items():
            with open(os.path.join(self.home, name), "w") as f:
                f.write(text)
        self.start.home(self.home)
        self.data_dir = self.start.data(work_dir) if self.start.data else data_dir
        self.cwd = self.start.cwd(work_dir)
        # What the two folders held as the program started, to find what it changed.
        self.home_before = snapshot(self.home)
        self.data_before = snapshot(self.data_dir) if self.start.data else None
        self.cwd_before = snapshot(self.cwd)
        self.stderr_path = os.path.join(work_dir, "stderr.txt")
        self.last_frame = None
        self.status = None
        self.expected_status = 0  # what the journey wants the program to end with
        self._closed_at = None
        x_display.paint_root(DESKTOP)
        self._process = self.start_copy(self.stderr_path)
        try:
            self.wait_for(lambda frame: set(frame.window_colours()) != {DESKTOP}, 10,
                          "the game's window drawn")
            # No window manager runs: give the window the focus as one would.
            self._on_window(lambda window_id: self._xdotool("windowfocus", window_id))
        except BaseException:
            self.stop()
            raise

    def start_copy(self, stderr_path, environment=None, append=False):
        """The program started as the journey's start says, its output into the file (after
        what it holds, with `append`); `environment` changes it further (a value of None
        unsets a variable). The journey starts its game with this, and may start another
        copy beside it."""
        env = self._environment()
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        with open(stderr_path, "ab" if append else "wb") as err:
            return subprocess.Popen(
                [*self.start.wrap(self.home), self.binary, *self.args],
                env=env, cwd=self.cwd, stdin=subprocess.DEVNULL, stdout=err,
                stderr=subprocess.STDOUT)

    def start_again(self, args=()):
        """The program started once more on the same user dir, with `args`, once the last
        run ended; its output goes on in the same file."""
        if self.running():
            raise AssertionError("the program still runs")
        self._closed_at = None
        self.status = None
        self.args = args
        self.x_display.paint_root(DESKTOP)
        self._process = self.start_copy(self.stderr_path, append=True)
        self.wait_for(lambda frame: set(frame.window_colours()) != {DESKTOP}, 10,
                      "the game's window drawn again")
        self._on_window(lambda window_id: self._xdotool("windowfocus", window_id))

    def _environment(self):
        env = dict(os.environ)
        for name in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.update(DISPLAY=self.xvfb.display, TARSOLAN_HOME=self.home,
                   # The journeys never play through the speakers of the machine they run on.
                   SDL_AUDIODRIVER="dummy")
        # An installed program is given no data dir: it finds its own.
        if self.data_dir:
            env["TARSOLAN_DATA"] = self.data_dir
        else:
            env.pop("TARSOLAN_DATA", None)
        _add_options(env, "LSAN_OPTIONS", f"suppressions={SUPPRESSIONS}")
        _add_options(env, "UBSAN_OPTIONS", "print_stacktrace=1")
        _keep_gl_driver_loaded(self.binary, env)
        for name, value in self.start.environment.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env

    # --- the window -------------------------------------------------------------------

    def _window_id(self):
        """The game's window as it is now, or None. SDL replaces its first window when the
        renderer starts; the newer one has the higher id."""
        found = subprocess.run(["xdotool", "search", "--name", f"^{WINDOW_TITLE}$"],
                               env=self._x_env(), capture_output=True, text=True,
                               timeout=guard(5))
        ids = [int(i) for i in found.stdout.split()]
        return max(ids) if found.returncode == 0 and ids else None

    def _on_window(self, action):
        """`action(window_id)` on the game's window; tried again when the window went
        between being found and being used."""
        deadline = time.monotonic() + guard(10)
        while True:
            window_id = self._window_id()
            if window_id is not None:
                try:
                    return action(window_id)
                except WindowGone:
                    pass
            if not self.running():
                raise AssertionError(f"the game ended (status {self.status}) while its "
                                     f"window was wanted:\n{self.stderr_tail()}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no window titled {WINDOW_TITLE!r} within {describe(10)}")
            time.sleep(0.05)

    def window(self):
        """Where the game's window is on the screen, and its size."""
        def geometry(window_id):
            lines = self._xdotool("getwindowgeometry", "--shell", window_id).splitlines()
            values = dict(line.split("=", 1) for line in lines if "=" in line)
            return Window(int(values["X"]), int(values["Y"]),
                          int(values["WIDTH"]), int(values["HEIGHT"]))
        return self._on_window(geometry)

    def resize(self, width, height):
        """As the player drags the window's edge (no window manager: the size is set)."""
        self._on_window(lambda window_id: self._xdotool("windowsize", "--sync", window_id,
                                                        width, height))

    def home_file(self, name):
        """A file of the player's user dir, as text ("" when it is not there)."""
        try:
            with open(os.path.join(self.home, name)) as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def screen_point(self, x, y):
        """The screen pixel that shows game pixel (x, y), and that a click there hits."""
        window = self.window()
        wx, wy = game_to_window(x, y, window.width, window.height)
        return window.x + wx, window.y + wy

    # --- the player's hands -----------------------------------------------------------

    def move(self, x, y):
        sx, sy = self.screen_point(x, y)
        self._xdotool("mousemove", "--sync", sx, sy)

    def click(self, x, y):
        # A person's click holds the button down for a moment.
        sx, sy = self.screen_point(x, y)
        self._xdotool("mousemove", "--sync", sx, sy, "mousedown", 1, "sleep", 0.05, "mouseup", 1)

    def drag(self, x, y, to_x, to_y):
        """The button held down at (x, y), the pointer taken to (to_x, to_y) and the button
        let go there, as a player drags a slider's knob."""
        sx, sy = self.screen_point(x, y)
        tx, ty = self.screen_point(to_x, to_y)
        self._xdotool("mousemove", "--sync", sx, sy, "mousedown", 1, "sleep", 0.1,
                      "mousemove", "--sync", tx, ty, "sleep", 0.1, "mouseup", 1)

    def press(self, *keys):
        self._xdotool("key", "--delay", 50, *keys)

    def key_down(self, key):
        self._xdotool("keydown", key)

    def key_up(self, key):
        self._xdotool("keyup", key)

    def type_text(self, text):
        """A key at a time, as a player types: Shift held down a moment before and after
        the key of a character that needs it (the game reads Shift as it is when it takes
        the key, which a burst of events could leave behind)."""
        hold = _SHIFT_HOLD_SECONDS * factor()
        for character in text:
            key = character.lower() if character.isupper() else _SHIFTED_ON.get(character)
            if key is None:
                self._xdotool("type", "--delay", 50, "--", character)
            else:
                self._xdotool("keydown", "shift", "sleep", hold, "key", key, "sleep", hold,
                              "keyup", "shift", "sleep", 0.05)

    def close_window(self):
        """The window manager's close request, as the window's close box or Alt+F4 sends."""
        def ask(window_id):
            if not self.x_display.ask_to_close(window_id):
                raise WindowGone()
        self._closed_at = time.monotonic()
        self._on_window(ask)

    # --- the player's eyes ------------------------------------------------------------

    def capture(self):
        self.last_frame = Frame(self.x_display.screenshot(self.xvfb.width, self.xvfb.height),
                                self.window())
        return self.last_frame

    def wait_for(self, check, plain_seconds, what):
        """Captures frames until `check(frame)` holds; the frame that passed."""
        deadline = time.monotonic() + guard(plain_seconds)
        while True:
            if not self.running():
                raise AssertionError(f"the game ended (status {self.status}) before showing "
                                     f"{what}:\n{self.stderr_tail()}")
            frame = self.capture()
            if check(frame):
                return frame
            if time.monotonic() > deadline:
                raise AssertionError(f"never saw {what} within {describe(plain_seconds)}")
            time.sleep(0.1)

    # --- the end ----------------------------------------------------------------------

    @property
    def pid(self):
        """The program's process id (what it has open is listed in /proc/<pid>/fd)."""
        return self._process.pid

    def running(self):
        self.status = self._process.poll()
        return self.status is None

    def wait_exit(self, plain_seconds):
        """Waits for the program to end: its status, and the seconds it took from the close
        request (or from now, when nothing asked it to close)."""
        closed = self._closed_at is not None
        started = self._closed_at if closed else time.monotonic()
        try:
            self.status = self._process.wait(max(0.0, started + guard(plain_seconds)
                                                 - time.monotonic()))
        except subprocess.TimeoutExpired:
            since = "the close request" if closed else "the wait began"
            raise AssertionError(f"still running {describe(plain_seconds)} after {since}") \
                from None
        return self.status, time.monotonic() - started

    def stop(self):
        """Ends the program however it stands: a close request, then a kill."""
        if self.running():
            try:
                self.close_window()
                self._process.wait(guard(3))
            except Exception:
                self._process.kill()
                self._process.wait()
            self.status = self._process.poll()
        self.start.finish(self.home)

    def output(self):
        """What the program wrote, on standard output and standard error, so far."""
        with open(self.stderr_path, errors="replace") as out:
            return out.read()

    def stderr_tail(self, lines=60):
        with open(self.stderr_path, errors="replace") as err:
            return "".join(err.readlines()[-lines:])

    def stderr_lines(self):
        with open(self.stderr_path, errors="replace") as err:
            return err.read().splitlines()

    def sanitizer_report(self):
        """The first sanitizer report the program wrote, or None."""
        with open(self.stderr_path, errors="replace") as err:
            text = err.read().splitlines()
        for i, line in enumerate(text):
            if _REPORT.search(line):
                return "\n".join(text[max(0, i - 1):i + 60])
        return None

    # --- plumbing ---------------------------------------------------------------------

    def _x_env(self):
        return dict(os.environ, DISPLAY=self.xvfb.display)

    def _xdotool(self, *args):
        done = subprocess.run(["xdotool", *map(str, args)], env=self._x_env(),
                              capture_output=True, text=True, timeout=guard(5))
        if "BadWindow" in done.stderr:
            raise WindowGone()
        if done.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(map(str, args))} failed: {done.stderr}")
        return done.stdout


class WindowGone(Exception):
    """The window asked for no longer exists."""


def _add_options(env, name, option):
    env[name] = f"{env[name]}:{option}" if env.get(name) else option


def _keep_gl_driver_loaded(binary, env):
    """Mesa's software GL driver (what Xvfb offers) is loaded by the GL library when the
    window's renderer starts and unloaded again before the program ends. Once unloaded,
    the memory its globals still point at looks leaked to the leak checker, and its frames
    can no longer be named, so no suppression can match them. Loaded from the start, it
    stays until the end, and the leak checker sees it as any other library."""
    asan = _linked_library(binary, "libasan.so")
    driver = _software_gl_driver()
    if asan is None or driver is None:
        return
    # The sanitizer's runtime must still come first.
    preload = [asan, driver] + env.get("LD_PRELOAD", "").split()
    env["LD_PRELOAD"] = " ".join(preload)


def _linked_library(binary, prefix):
    listed = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout
    for line in listed.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0].startswith(prefix) and parts[1] == "=>":
            return parts[2]
    return None


def _software_gl_driver():
    dirs = os.environ.get("LIBGL_DRIVERS_PATH", "").split(":")
    dirs += glob.glob("/usr/lib/*/dri") + ["/usr/lib64/dri", "/usr/lib/dri"]
    for d in dirs:
        path = os.path.join(d, "swrast_dri.so")
        if d and os.path.exists(path):
            return path
    return None
