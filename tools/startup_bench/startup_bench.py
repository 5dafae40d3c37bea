#!/usr/bin/env python3
"""Start-up benchmark: time from launch to the first drawn window, and peak
memory, of Windows programs run under Wine on an X display of our own.

usage: startup_bench.py RUNS NAME=COMMAND [NAME=COMMAND ...]

Each COMMAND (split at blanks) starts one program; the programs are started
in turn, RUNS times each after one warm-up start, and the medians printed,
each as a ratio to the first program's.

The first drawn window: the root window is cleared to a marker colour before
each start, so a window that is mapped but not yet painted still shows the
marker (or black); the clock stops when a top-level window of the started
process (_NET_WM_PID) is viewable and most of its sample points show
something else. The window must be at least 400 x 300 pixels: an error box
is not a start. Peak memory is the process's VmHWM, read once its window is
drawn and the program has had a second to settle (the peak so far), after
which it is ended.
"""
import ctypes
import ctypes.util
import os
import shlex
import signal
import statistics
import subprocess
import sys
import time

MARKER = 0x5A3C1E  # the root's colour: no program paints its window with it
TIMEOUT = 60.0
SETTLE = 1.0


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

IS_VIEWABLE = 2
ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class Display:
    def __init__(self):
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        x.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x = x
        # A window can go between the tree query and the next request on it
        # (a program's short-lived window): Xlib's own handler would end the
        # bench on that BadWindow. The failed request just answers nothing.
        self.error_handler = ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        x.XSetErrorHandler(self.error_handler)
        self.dpy = x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("startup_bench: cannot open the display")
        self.root = x.XDefaultRootWindow(self.dpy)
        self.pid_atom = x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)

    def clear_root(self):
        self.x.XSetWindowBackground(self.dpy, self.root, MARKER)
        self.x.XClearWindow(self.dpy, self.root)
        self.x.XSync(self.dpy, 0)

    def top_windows(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        result = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return result

    def window_pid(self, window):
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        items, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.dpy, window, self.pid_atom, 0, 1, 0, 0, ctypes.byref(kind),
                                     ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after),
                                     ctypes.byref(data)) != 0 or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if items.value == 1 else None
        self.x.XFree(data)
        return pid

    def attributes(self, window):
        a = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(a)):
            return None
        return a

    def screen_pixel(self, x, y):
        image = self.x.XGetImage(self.dpy, self.root, x, y, 1, 1, ALL_PLANES, ZPIXMAP)
        if not image:
            return None
        pixel = self.x.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x.XDestroyImage(image)
        return pixel

    def drawn_window(self, pids):
        """A viewable top-level window of one of pids, at least 400 x 300,
        whose sample points mostly show neither the marker nor black."""
        for window in self.top_windows():
            if self.window_pid(window) not in pids:
                continue
            a = self.attributes(window)
            if a is None or a.map_state != IS_VIEWABLE or a.width < 400 or a.height < 300:
                continue
            points = [(a.x + a.width * i // 4, a.y + a.height * j // 4) for i in (1, 2, 3) for j in (1, 3)]
            painted = sum(1 for (x, y) in points if self.screen_pixel(x, y) not in (MARKER, 0, None))
            if painted * 2 > len(points):
                return window
        return None


def descendants(pid):
    """pid and every process below it (wine-run's shell, setarch, Wine)."""
    found = {pid}
    changed = True
    while changed:
        changed = False
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) in found:
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            if parent in found:
                found.add(int(entry))
                changed = True
    return found


def peak_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def one_start(display, command):
    display.clear_root()
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    drawn_at, window_pid = None, None
    try:
        while time.monotonic() - start < TIMEOUT:
            if process.poll() is not None:
                raise RuntimeError(f"{command[-1]} ended (exit {process.returncode}) before drawing a window")
            pids = descendants(process.pid)
            window = display.drawn_window(pids)
            if window is not None:
                drawn_at = time.monotonic() - start
                window_pid = display.window_pid(window)
                break
            time.sleep(0.002)
        if drawn_at is None:
            raise RuntimeError(f"{command[-1]}: no window drawn within {TIMEOUT:.0f} s")
        time.sleep(SETTLE)
        return drawn_at, peak_kb(window_pid)
    finally:
        # The whole session started here: wine-run, setarch and the program.
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def main():
    if len(sys.argv) < 3 or not sys.argv[1].isdigit() or any("=" not in a for a in sys.argv[2:]):
        sys.exit(__doc__.split("\n\n")[1])
    runs = max(1, int(sys.argv[1]))
    programs = [(a.split("=", 1)[0], shlex.split(a.split("=", 1)[1])) for a in sys.argv[2:]]
    display = Display()
    times = {name: [] for name, _ in programs}
    peaks = {name: [] for name, _ in programs}
    for name, command in programs:
        one_start(display, command)  # warm-up: the prefix's files and the Wine server
    for _ in range(runs):
        for name, command in programs:
            t, kb = one_start(display, command)
            times[name].append(t)
            if kb:
                peaks[name].append(kb)
    base = programs[0][0]
    base_t = statistics.median(times[base])
    base_kb = statistics.median(peaks[base]) if peaks[base] else None
    print(f"{runs} starts each (median), to the first drawn window; peak memory VmHWM")
    for name, _ in programs:
        t = statistics.median(times[name])
        kb = statistics.median(peaks[name]) if peaks[name] else None
        line = f"  {name:12s} start-up {t * 1000:7.0f} ms ({t / base_t:.2f}x)"
        if kb and base_kb:
            line += f"   peak memory {kb / 1024:6.1f} MB ({kb / base_kb:.2f}x)"
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
