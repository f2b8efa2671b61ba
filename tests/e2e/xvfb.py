"""A virtual X server of the journey's own: Xvfb on a display number it picks itself from
the free ones (-displayfd), so journeys running side by side, or anyone else's Xvfb on the
machine, never meet."""

import os
import select
import subprocess

from slowness import guard


class Xvfb:
    def __init__(self, width, height, log_path):
        self.width = width
        self.height = height
        read_end, write_end = os.pipe()
        with open(log_path, "wb") as log:
            self._process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end),
                 "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT)
        os.close(write_end)
        try:
            self.display = f":{self._read_display_number(read_end, log_path)}"
        except Exception:
            self.stop()
            raise
        finally:
            os.close(read_end)

    def _read_display_number(self, read_end, log_path):
        # Xvfb writes the number once it accepts clients.
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], guard(5))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                raise RuntimeError(f"Xvfb did not start; its output is in {log_path}")
            text += chunk
        return int(text)

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(guard(5))
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
