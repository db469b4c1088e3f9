"""The "Globals" page of the Manage Profiles sheet, end to end through the accessibility bus:
range messages on Commit, and a changed administrator password."""
import os
import subprocess

import pyatspi

from atspi_e2e import GLOBAL_CONFIG_KEY, Failure, eventually

INSTALL_PASSWORD = "VIDOVU"
# Longer than the 32 characters a typed password used to be cut to.
NEW_PASSWORD = "Kestrel-Harbour-7-Lighthouse-Keeper-Admin"
# Rows of the property list, from the top.
FRAG_ROW = 15
RTS_ROW = 16
PASSWORD_ROW = 19


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=30)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True, timeout=60)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_button(h, root, name):
    """The button of the page in front: the sheet's pages each have their own "Commit"."""
    return eventually(lambda: h.find(root, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                     n.name == name and showing(n)), 20, 'button "%s"' % name)


def open_sheet(h, process):
    h.select_tab("Configuration")
    h.click(h.button(h.window, "Manage Profiles"))
    return h.dialog(process.pid, "Manage Profiles")


def log_in(h, sheet, password):
    h.select_tab("Admin Login", sheet)
    box = eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_PASSWORD_TEXT
                                    and showing(n)), 15, "the password box")
    h.click(box)
    keys("ctrl+a", "BackSpace")
    type_text(password)
    h.click(h.button(sheet, "Login"))


def message(h, process, text):
    """Waits for the message box showing `text` and closes it with OK."""
    box = h.dialog(process.pid, text)
    h.click(h.button(box, "OK"))
    eventually(lambda: not showing(box), 15, 'the message "%s" to close' % text)


def globals_page(h, sheet):
    h.select_tab("Globals", sheet)
    return eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_TABLE and
                                     n.name == "Globals" and showing(n)), 15, "the property list")


def edit_row(h, sheet, table, row, label, text):
    """Selects a row with the keyboard from the top of the list and types `text` into its box."""
    cells = table.queryTable()
    visible = next(cells.getAccessibleAt(r, 1) for r in range(cells.nRows)
                   if showing(cells.getAccessibleAt(r, 1)))
    h.click(visible)
    keys("ctrl+Home", *(["Down"] * row))
    box = eventually(lambda: h.find(sheet, lambda n: n.name == label and showing(n) and n.getRole()
                                    in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)),
                     15, 'the value box of "%s"' % label)
    h.click(box)
    keys("ctrl+a", "BackSpace")
    type_text(text)


def start(h):
    os.environ.pop("ZPK_DEFAULT_ADMIN_PASSWORD", None)  # the store's own default applies
    h.start_simulator()
    process = h.start_zpk()
    h.wait_label("Status: Connected to Office", 30)
    return process


def case_globals_ranges(h):
    process = start(h)
    before = h.ctl("reg", "query", GLOBAL_CONFIG_KEY).stdout
    sheet = open_sheet(h, process)
    log_in(h, sheet, INSTALL_PASSWORD)
    h.button(sheet, "Logout")
    table = globals_page(h, sheet)
    h.screenshot("globals_en")
    edit_row(h, sheet, table, FRAG_ROW, "Frag Thresh", "100")
    edit_row(h, sheet, table, RTS_ROW, "RTS Thresh", "3000")
    h.click(shown_button(h, sheet, "Commit"))
    for text in ["Error saving global settings.",
                 "Fragmentation Threshold must be between 256 and 2346.",
                 "RTS Threshold must be between 0 and 2347."]:
        message(h, process, text)
    after = h.ctl("reg", "query", GLOBAL_CONFIG_KEY).stdout
    if after != before:
        raise Failure("GlobalConfig changed by a refused commit:\n%s\n---\n%s" % (before, after))
    h.stop_zpk(process)


def case_globals_password(h):
    process = start(h)
    sheet = open_sheet(h, process)
    log_in(h, sheet, INSTALL_PASSWORD)
    h.button(sheet, "Logout")
    table = globals_page(h, sheet)
    edit_row(h, sheet, table, PASSWORD_ROW, "Admin Password", NEW_PASSWORD)
    h.click(shown_button(h, sheet, "Commit"))
    eventually(lambda: not shown_button(h, sheet, "Commit").getState().contains(pyatspi.STATE_ENABLED),
               15, "the commit to finish")

    h.select_tab("Admin Login", sheet)
    h.click(h.button(sheet, "Logout"))
    log_in(h, sheet, NEW_PASSWORD)
    h.button(sheet, "Logout")
    h.click(h.button(sheet, "Logout"))
    log_in(h, sheet, INSTALL_PASSWORD)
    message(h, process, "Incorrect Password")
    h.button(sheet, "Login")
    h.stop_zpk(process)
