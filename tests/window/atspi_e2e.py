"""End-to-end tests of the zpk window against mrwsimd, driven through the accessibility bus
(AT-SPI) as a screen reader or a GUI test robot would. Each case runs in its own temporary
registry and runtime directory; every process it starts is stopped when it ends.

Usage: atspi_e2e.py CASE ZPK ZPKCTL MRWSIMD SOURCE_DIR SCREENSHOT_DIR
"""
import fnmatch
import importlib
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import pyatspi


GLOBAL_CONFIG_KEY = ("HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs"
                     "\\GlobalConfig")
REFRESH_SECONDS = 3.0
# What the simulator logs for each request its silent driver leaves unanswered.
HELD_REQUEST = "held without an answer"
WINDOW_TITLE = "Kestu Connection Manager"


class Failure(Exception):
    pass


class Skipped(Exception):
    """A case that cannot run here: ctest counts exit status 77 as skipped."""


SKIPPED = 77


def skip_allowed(source, name):
    """Whether a skip of the test `name` may stand: always, except under continuous integration
    (ZPK_CI), where tests/allowed_skips.txt must name it."""
    if not os.environ.get("ZPK_CI"):
        return True
    with open(os.path.join(source, "tests", "allowed_skips.txt")) as allowed:
        patterns = [line.split()[0] for line in allowed
                    if line.strip() and not line.lstrip().startswith("#")]
    return any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns)


def eventually(condition, limit, what):
    """Polls `condition` every 100 ms until it returns a true value; its value, or Failure."""
    deadline = time.monotonic() + limit
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under us while the window updates
            last_error = error
        time.sleep(0.1)
    raise Failure("timed out waiting for %s (%s)" % (what, last_error))


class Harness:
    def __init__(self, zpk, zpkctl, mrwsimd, source, shots):
        self.zpk, self.zpkctl, self.mrwsimd = zpk, zpkctl, mrwsimd
        self.source, self.shots = source, shots
        self.dir = tempfile.mkdtemp(prefix="zpk-atspi-")
        self.registry = os.path.join(self.dir, "registry.db")
        self.runtime = os.path.join(self.dir, "run")
        self.processes = []
        self.window = None

    # Processes -------------------------------------------------------------------------------

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=15)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def ctl(self, *args, check=True):
        result = subprocess.run([self.zpkctl, "--registry", self.registry, "--runtime-dir",
                                 self.runtime, *args], capture_output=True, text=True, timeout=60)
        if check and result.returncode != 0:
            raise Failure("zpkctl %s failed: %s" % (" ".join(args), result.stderr))
        return result

    def start_simulator(self):
        self.ctl("reg", "import", os.path.join(self.source, "sim/installer.reg"))
        self.ctl("reg", "import", os.path.join(self.source, "sim/office_profile.reg"))
        log = open(os.path.join(self.dir, "mrwsimd.log"), "w")
        self.processes.append(subprocess.Popen(
            [self.mrwsimd, "--registry", self.registry, "--runtime-dir", self.runtime, "--env",
             os.path.join(self.source, "sim/default_environment.json")],
            stdout=log, stderr=log))

        def connected():
            result = self.ctl("--json", "status", check=False)
            return result.returncode == 0 and json.loads(result.stdout)["cardState"] == 2
        eventually(connected, 30, "the simulator to connect to Office")

    def start_zpk(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        log = open(os.path.join(self.dir, "zpk-%d.log" % len(self.processes)), "w")
        process = subprocess.Popen([self.zpk, "--registry", self.registry, "--runtime-dir",
                                    self.runtime], stdout=log, stderr=log, env=env)
        self.processes.append(process)
        self.window = eventually(lambda: self.find_window(process.pid), 60, "the zpk window")
        return process

    def stop_zpk(self, process):
        process.send_signal(signal.SIGTERM)
        status = process.wait(timeout=30)
        if status != 0:
            raise Failure("zpk exited with %d after SIGTERM" % status)

    def quit_within(self, process, limit):
        """SIGTERM, whatever the window shows: zpk must exit 0 within `limit` seconds."""
        asked = time.monotonic()
        process.send_signal(signal.SIGTERM)
        try:
            status = process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise Failure("zpk still runs %s s after SIGTERM" % limit)
        print("zpk exited %.2f s after SIGTERM" % (time.monotonic() - asked))
        if status != 0:
            raise Failure("zpk exited with %d after SIGTERM" % status)

    def simulator_lines(self, fragment):
        """The lines of the simulator's log that hold `fragment`."""
        with open(os.path.join(self.dir, "mrwsimd.log"), errors="replace") as log:
            return [line for line in log if fragment in line]

    def wait_held_request(self):
        """Until the silent simulator holds a request of the window's without an answer: a refresh
        is then stuck on it. The window asks at least once per refresh period."""
        eventually(lambda: self.simulator_lines(HELD_REQUEST), 2 * REFRESH_SECONDS + 10,
                   "a request held by the silent simulator")

    def send_fault(self, fault):
        control = os.path.join(self.runtime, "sim", "control")
        with socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM) as sock:
            sock.sendto(("fault " + fault).encode(), control)

    # Accessibility tree ----------------------------------------------------------------------

    def find_window(self, pid):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            for child in app:
                if child is not None and child.name == WINDOW_TITLE:
                    return child
        return None

    def find_app_frames(self, pid):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return [child for child in app if child is not None]
        return []

    @staticmethod
    def descendants(node, limit=4000):
        queue, seen = [node], 0
        while queue and seen < limit:
            current = queue.pop(0)
            seen += 1
            yield current
            try:
                queue.extend(child for child in current if child is not None)
            except Exception:
                pass

    def find(self, root, predicate):
        for node in self.descendants(root):
            try:
                if predicate(node):
                    return node
            except Exception:
                continue
        return None

    def label_starting(self, root, prefix):
        node = self.find(root, lambda n: n.getRole() == pyatspi.ROLE_LABEL and
                         n.name.startswith(prefix) and
                         n.getState().contains(pyatspi.STATE_SHOWING))
        return node.name if node is not None else None

    def wait_label(self, prefix, limit, root=None):
        return eventually(lambda: self.label_starting(root or self.window, prefix), limit,
                          'a label "%s..."' % prefix)

    def select_tab(self, name, root=None):
        tabs = self.find(root or self.window, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
        if tabs is None:
            raise Failure("no tab list")
        for index, tab in enumerate(tabs):
            if tab.name == name:
                action = tab.queryAction()
                for i in range(action.nActions):
                    if action.getName(i) in ("press", "switch", "click", "Press", "SetFocus"):
                        action.doAction(i)
                        return tab
                action.doAction(0)
                return tab
        raise Failure('no tab "%s" among %s' % (name, [t.name for t in tabs]))

    def click(self, node):
        """Real pointer input: a button that opens a modal dialog answers its accessible action
        only when the dialog closes."""
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       check=True, timeout=30)

    def button(self, root, name):
        node = eventually(lambda: self.find(root, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                            and n.name == name), 20, 'button "%s"' % name)
        return node

    def dialog(self, pid, title):
        def found():
            for frame in self.find_app_frames(pid):
                if frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
                    return frame
            return None
        return eventually(found, 30, 'the dialog "%s"' % title)

    def screenshot(self, name):
        os.makedirs(self.shots, exist_ok=True)
        path = os.path.join(self.shots, "e2e_%s.png" % name)
        time.sleep(0.5)  # let the last paint reach the X server
        subprocess.run(["import", "-window", "root", path], check=True, timeout=60)
        print("screenshot:", path)


# Cases -----------------------------------------------------------------------------------------

def window_ids(name):
    """X window ids whose name is `name`."""
    result = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(name)],
                            capture_output=True, text=True, timeout=30)
    return result.stdout.split()


def above(window_ids_below_root, other_id):
    """True when one of the windows stands above `other_id` among the root's children (xwininfo
    lists them top to bottom)."""
    listing = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True,
                             timeout=30).stdout
    order = [int(m.group(1), 16) for m in re.finditer(r"^\s+(0x[0-9a-f]+) ", listing, re.M)]
    if other_id not in order:
        return False
    mine = [order.index(i) for i in window_ids_below_root if i in order]
    return bool(mine) and min(mine) < order.index(other_id)


IP_LINE = re.compile(r"^IP: {7}\d+\.\d+\.\d+\.\d+$")


def pages_and_dialogs(h, process, texts, language):
    """Status page, summary page, About box and login page, each saved as a screenshot."""
    status = h.wait_label(texts["connected"], 30)
    if status != texts["connected"]:
        raise Failure("status line %r" % status)
    ip = h.wait_label("IP:", 10)
    if not IP_LINE.match(ip):
        raise Failure("IP line %r" % ip)
    h.screenshot("status_" + language)

    h.select_tab(texts["summary_tab"])
    h.wait_label(texts["summary_line"], 15)
    h.screenshot("summary_" + language)

    h.click(h.button(h.window, texts["about"]))
    about = h.dialog(process.pid, texts["about"])
    h.wait_label("ZPK: 48.3.2.33", 10, about)
    h.screenshot("about_" + language)
    h.click(h.button(about, texts["ok"]))
    eventually(lambda: not about.getState().contains(pyatspi.STATE_SHOWING), 15, "About to close")

    h.select_tab(texts["configuration_tab"])
    h.click(h.button(h.window, texts["manage"]))
    sheet = h.dialog(process.pid, texts["manage"])
    h.select_tab(texts["login_tab"], sheet)
    h.button(sheet, texts["login"])
    h.screenshot("login_" + language)


ENGLISH = {"connected": "Status: Connected to Office", "summary_tab": "Diagnostics",
           "summary_line": "Status:  Connected to Office", "about": "About", "ok": "OK",
           "configuration_tab": "Configuration", "manage": "Manage Profiles", "login": "Login",
           "login_tab": "Admin Login"}
SPANISH = {"connected": "Estado: Conectado a Office", "summary_tab": "Diagnóstico",
           "summary_line": "Estado:  Conectado a Office", "about": "Acerca de", "ok": "Aceptar",
           "configuration_tab": "Configuración", "manage": "Administrar perfiles",
           "login": "Iniciar sesión", "login_tab": "Inicio de sesión de administrador"}
JAPANESE = {"connected": "状態: 接続済み: Office", "summary_tab": "診断",
            "summary_line": "状態:  接続済み: Office", "about": "バージョン情報", "ok": "OK",
            "configuration_tab": "構成", "manage": "プロファイルの管理", "login": "ログイン",
            "login_tab": "管理者ログイン"}
RUSSIAN = {"connected": "Состояние: подключено к Office", "summary_tab": "Диагностика",
           "summary_line": "Состояние:  подключено к Office", "about": "О программе",
           "ok": "ОК", "configuration_tab": "Настройка", "manage": "Управление профилями",
           "login": "Войти", "login_tab": "Вход администратора"}


def case_connected(h):
    h.start_simulator()
    process = h.start_zpk()
    pages_and_dialogs(h, process, ENGLISH, "en")
    h.stop_zpk(process)


def in_language(h, language_id, texts, language):
    h.start_simulator()
    h.ctl("reg", "add", GLOBAL_CONFIG_KEY, "MUILanguage", "--type", "dword", "--data",
          str(language_id))
    process = h.start_zpk()
    pages_and_dialogs(h, process, texts, language)
    h.stop_zpk(process)


def case_spanish(h):
    in_language(h, 3082, SPANISH, "es")


def case_japanese(h):
    in_language(h, 1041, JAPANESE, "ja")


def case_russian(h):
    in_language(h, 1049, RUSSIAN, "ru")


def case_radio(h):
    h.start_simulator()
    process = h.start_zpk()
    h.wait_label("Status: Connected to Office", 30)
    h.ctl("radio", "off")
    switched = time.monotonic()
    h.wait_label("Status: Radio Disabled", 2 * REFRESH_SECONDS + 5)
    print("radio off shown after %.1f s" % (time.monotonic() - switched))
    ip = h.wait_label("IP:", 5)
    if not ip.endswith("---.---.---.---"):
        raise Failure("IP line %r with the radio off" % ip)
    h.stop_zpk(process)


# What a blocked window thread may add to a switch of tab or view and still pass: well below the
# second and a half and more that work on the window thread costs, well above the noise of a
# loaded machine. Each bound adds it to the same switch measured before the fault.
BLOCKED_MARGIN_SECONDS = 1.0

# Each tab is done when something of its page shows.
TAB_MARKERS = {"Diagnostics": (pyatspi.ROLE_PUSH_BUTTON, "About"),
               "Configuration": (pyatspi.ROLE_PUSH_BUTTON, "Manage Profiles"),
               "Status": (pyatspi.ROLE_LABEL, "IP:")}


def tab_switch_seconds(h, names):
    """Selects the tabs `names` in turn; the seconds each took, sorted."""
    timings = []
    for name in names:
        role, prefix = TAB_MARKERS[name]
        start = time.monotonic()
        h.select_tab(name)
        eventually(lambda: h.find(h.window, lambda n: n.getRole() == role and
                                  n.name.startswith(prefix) and
                                  n.getState().contains(pyatspi.STATE_SHOWING)),
                   5, name + " page")
        timings.append(time.monotonic() - start)
    return sorted(timings)


def case_silent(h):
    h.start_simulator()
    process = h.start_zpk()
    h.wait_label("Status: Connected to Office", 30)
    tabs = ["Diagnostics", "Configuration", "Status", "Diagnostics", "Status"]
    before = tab_switch_seconds(h, tabs)
    h.send_fault("silent")
    h.wait_held_request()
    during = tab_switch_seconds(h, tabs)
    print("tab switches before and while the adapter is silent (s):", before, during)
    median = len(tabs) // 2
    if during[median] > before[median] + BLOCKED_MARGIN_SECONDS:
        raise Failure("tab switches took %s s while the adapter is silent, %s s before" %
                      (during, before))
    h.stop_zpk(process)


def case_quit_silent(h):
    h.start_simulator()
    process = h.start_zpk()
    h.wait_label("Status: Connected to Office", 30)
    h.send_fault("silent")
    # The Status page asks for a refresh as it comes to the front; it is stuck on the silent
    # device for seconds.
    h.select_tab("Configuration")
    h.select_tab("Status")
    h.wait_held_request()
    h.quit_within(process, 1)


def case_second(h):
    h.start_simulator()
    first = h.start_zpk()
    h.wait_label("Status: Connected to Office", 30)
    # Another window covers the first one, so that the raise is seen in the stacking order.
    other = subprocess.Popen(["xmessage", "-geometry", "600x400+200+150", "another window"])
    h.processes.append(other)
    other_id = int(eventually(lambda: window_ids("xmessage"), 15, "the other window")[0])
    zpk_ids = set(int(i) for i in window_ids(WINDOW_TITLE))
    subprocess.run(["xdotool", "windowraise", str(other_id)], check=True, timeout=30)
    eventually(lambda: not above(zpk_ids, other_id), 15, "the other window on top")
    log = open(os.path.join(h.dir, "zpk-second.log"), "w")
    second = subprocess.run([h.zpk, "--registry", h.registry, "--runtime-dir", h.runtime],
                            stdout=log, stderr=log, timeout=60,
                            env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    if second.returncode != 0:
        raise Failure("the second zpk exited with %d" % second.returncode)
    if first.poll() is not None:
        raise Failure("the first zpk ended")
    eventually(lambda: above(zpk_ids, other_id), 15, "the first window raised above the other")
    h.stop_zpk(first)


def area_case(module, name):
    """A case kept in an area's own module (atspi_<area>.py), loaded when it runs."""
    return lambda h: getattr(importlib.import_module(module), name)(h)


CASES = {"connected": case_connected, "spanish": case_spanish, "japanese": case_japanese,
         "russian": case_russian, "radio": case_radio,
         "silent": case_silent, "quit_silent": case_quit_silent, "second": case_second,
         "scan_list": area_case("atspi_mainpage", "case_scan_list"),
         "configure_guest": area_case("atspi_mainpage", "case_configure_guest"),
         "quit_scan_login": area_case("atspi_mainpage", "case_quit_scan_login"),
         "choose_profile": area_case("atspi_mainpage", "case_choose_profile"),
         "radio_clicks": area_case("atspi_mainpage", "case_radio_clicks"),
         "globals_ranges": area_case("atspi_globals", "case_globals_ranges"),
         "globals_password": area_case("atspi_globals", "case_globals_password"),
         "diag_ping": area_case("atspi_diagnostics", "case_ping"),
         "diag_renew": area_case("atspi_diagnostics", "case_renew"),
         "diag_export_admin": area_case("atspi_diagnostics", "case_export_admin"),
         "diag_report": area_case("atspi_diagnostics", "case_report"),
         "diag_reopen": area_case("atspi_diagnostics", "case_reopen"),
         "editor_office": area_case("atspi_editor", "case_editor_office"),
         "editor_unsaved": area_case("atspi_editor", "case_editor_unsaved"),
         "editor_delete_active": area_case("atspi_editor", "case_editor_delete_active"),
         "quit_editor_message": area_case("atspi_editor", "case_quit_editor_message"),
         "editor_certificate": area_case("atspi_editor", "case_editor_certificate"),
         "editor_keyboard": area_case("atspi_editor", "case_editor_keyboard"),
         "secrets_in_memory": area_case("atspi_secrets", "case_secrets_in_memory"),
         "screen_portrait": area_case("atspi_screens", "case_screen_portrait"),
         "screen_small": area_case("atspi_screens", "case_screen_small"),
         "mrwd_connected": area_case("atspi_mrwd", "case_mrwd_connected")}


def main():
    case, zpk, zpkctl, mrwsimd, source, shots = sys.argv[1:7]
    harness = Harness(zpk, zpkctl, mrwsimd, source, shots)
    try:
        CASES[case](harness)
    except Skipped as reason:
        name = "window_atspi." + case
        if skip_allowed(source, name):
            print("skipped:", reason)
            return SKIPPED
        print("FAILED: %s skipped under ZPK_CI and is not in tests/allowed_skips.txt: %s" %
              (name, reason))
        return 1
    except (Failure, Exception) as failure:
        print("FAILED: %s: %s" % (type(failure).__name__, failure))
        for name in sorted(os.listdir(harness.dir)):
            if name.endswith(".log"):
                print("--- %s" % name)
                print(open(os.path.join(harness.dir, name), errors="replace").read()[-4000:])
        return 1
    finally:
        harness.close()
    print("passed:", case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
