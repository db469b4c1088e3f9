"""The window on a screen size fixed by preference ("screenWidth", "screenHeight"), end to end
through the accessibility bus: on a portrait screen (480x800) and on a small landscape one
(320x240) the main window, the Manage Profiles sheet's pages, the Diagnostics sheet's views and the
scan dialog take that size, and every control they show lies inside them. Each is saved as a
screenshot of the window alone, for review."""
import subprocess

import pyatspi

import atspi_diagnostics as diagnostics
from atspi_e2e import Failure, eventually
from atspi_globals import INSTALL_PASSWORD, log_in, open_sheet, showing
from atspi_mainpage import open_scan, wait_rows

PREFERENCES_KEY = "HKLM\\SOFTWARE\\Pelvar\\NQA"
# The controls whose place is checked; what stands inside a list or a table is the list's own.
CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LABEL,
                 pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TABLE,
                 pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST,
                 pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON}
CONTAINERS = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST,
              pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB_LIST}


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def shown_controls(node, pane=None):
    """The controls under `node` that show, each with the scroll pane it stands in (or None), not
    looking into lists, tables and drop-downs."""
    for child in node:
        if child is None or not showing(child):
            continue
        role = child.getRole()
        if role in CONTROL_ROLES:
            yield child, pane
        if role not in CONTAINERS:
            yield from shown_controls(child, child if scrolls(child) else pane)


def scrolls(node, depth=2):
    """Whether `node` is a scroll area showing a scroll bar (Qt names it no scroll pane; the bar
    stands in a container of its own)."""
    for child in node:
        if child is None or not showing(child):
            continue
        if child.getRole() == pyatspi.ROLE_SCROLL_BAR or (depth > 1 and scrolls(child, depth - 1)):
            return True
    return False


def expect_fits(window, width, height, what):
    """The window has the screen's size and every control it shows lies inside it. A view that
    scrolls up and down where the screen is too small for it keeps its controls inside its own
    width."""
    x, y, w, h = extents(window)
    if (w, h) != (width, height):
        raise Failure("%s is %dx%d on a %dx%d screen" % (what, w, h, width, height))
    outside = []
    for control, pane in shown_controls(window):
        cx, cy, cw, ch = extents(control)
        if pane is None:
            inside = x <= cx and y <= cy and cx + cw <= x + w and cy + ch <= y + h
        else:
            px, _, pw, _ = extents(pane)
            inside = px <= cx and cx + cw <= px + pw
        if not inside:
            outside.append("%s %r at %d,%d %dx%d" % (control.getRoleName(), control.name,
                                                      cx - x, cy - y, cw, ch))
    if outside:
        raise Failure("%s (%dx%d) shows controls outside it: %s" % (what, w, h, outside))


def shot(h, window, name):
    """A screenshot of `window` alone, ZPK's windows standing on a larger desktop; taken before
    the window's checks, so that it shows what they find."""
    h.screenshot(name)
    x, y, w, height = extents(window)
    path = "%s/e2e_%s.png" % (h.shots, name)
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, height, x, y), "+repage", path],
                   check=True, timeout=60)


def manage_profiles(h, process, width, height, prefix):
    sheet = open_sheet(h, process)
    log_in(h, sheet, INSTALL_PASSWORD)
    h.button(sheet, "Logout")
    for tab, table in (("Profile", "Profile"), ("Globals", "Globals")):
        h.select_tab(tab, sheet)
        eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_TABLE and
                                  n.name == table and showing(n)), 15, "the %s list" % tab)
        shot(h, sheet, "%s_%s" % (prefix, tab.lower()))
        expect_fits(sheet, width, height, "the %s page" % tab)
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=30)
    eventually(lambda: not showing(sheet), 15, "the sheet to close")


def diagnostics_sheet(h, process, width, height, prefix):
    # Not diagnostics.open_sheet: the status line is cut short on a narrow screen.
    h.select_tab("Diagnostics")
    h.click(h.button(h.window, "Advanced"))
    sheet = h.dialog(process.pid, "Diagnostics")
    h.wait_label("Profile: ", 15, sheet)
    shot(h, sheet, prefix + "_diagnostics_status")
    expect_fits(sheet, width, height, "the Diagnostics sheet")
    for view in ("Ping Tools", "Utilities"):
        diagnostics.choose_view(h, sheet, view)
        diagnostics.wait_view(h, sheet, view)
        shot(h, sheet, "%s_diagnostics_%s" % (prefix, view.split()[0].lower()))
        expect_fits(sheet, width, height, "the %s view" % view)
    h.click(h.button(sheet, "Cancel"))
    eventually(lambda: not showing(sheet), 15, "the Diagnostics sheet to close")


def scan_dialog(h, process, width, height, prefix):
    h.select_tab("Configuration")
    dialog = open_scan(h, process)
    wait_rows(h, dialog, 3)
    shot(h, dialog, prefix + "_scan")
    expect_fits(dialog, width, height, "the scan dialog")
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=30)
    eventually(lambda: not showing(dialog), 15, "the scan dialog to close")


def on_screen(h, width, height):
    for name, value in (("screenWidth", width), ("screenHeight", height)):
        h.ctl("reg", "add", PREFERENCES_KEY, name, "--type", "dword", "--data", str(value))
    h.start_simulator()
    process = h.start_zpk()
    h.wait_label("IP:", 30)
    prefix = "screen_%dx%d" % (width, height)
    shot(h, h.window, prefix + "_status")
    expect_fits(h.window, width, height, "the main window")
    diagnostics_sheet(h, process, width, height, prefix)
    scan_dialog(h, process, width, height, prefix)
    manage_profiles(h, process, width, height, prefix)
    h.stop_zpk(process)


def case_screen_portrait(h):
    on_screen(h, 480, 800)


def case_screen_small(h):
    on_screen(h, 320, 240)
