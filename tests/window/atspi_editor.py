"""The "Profile" page of the Manage Profiles sheet, end to end through the accessibility bus: a
WPA2-PSK profile made for the simulator's "Office" network and then used, the question about an
edit left uncommitted, and the refused delete of the active profile."""
import json
import subprocess
import time

import pyatspi

from atspi_e2e import Failure, eventually
from atspi_globals import INSTALL_PASSWORD, keys, log_in, message, open_sheet, showing, \
    shown_button, start, type_text
from atspi_mainpage import active_config, pick_next_profile, wait_connected

NEW_PROFILE = "Office WPA2"
OFFICE_PASSPHRASE = "correct horse battery"
QUESTION = "Changes NOT saved. Commit Changes?"
# Rows of the profile view, from the top.
SSID_ROW = 1
WPA_ROW = 7
ENCRYPTION_ROW = 8
AUTHENTICATION_ROW = 9
PASSPHRASE_ROW = 11
USER_NAME_ROW = 11
CA_CERT_ROW = 13


def editor_page(h, sheet):
    h.select_tab("Profile", sheet)
    return eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_TABLE and
                                     n.name == "Profile" and showing(n)), 15, "the property list")


def click_tab(h, sheet, name):
    """A real click: the tab's accessible action would wait for the question it raises."""
    h.click(h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == name))


def select_row(h, table, row):
    """Selects a row with the keyboard from the top of the list."""
    cells = table.queryTable()
    visible = next(cells.getAccessibleAt(r, 1) for r in range(cells.nRows)
                   if showing(cells.getAccessibleAt(r, 1)))
    h.click(visible)
    keys("ctrl+Home", *(["Down"] * row))


def value_box(h, sheet, label):
    return eventually(lambda: h.find(sheet, lambda n: n.name == label and showing(n) and n.getRole()
                                     in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)),
                      15, 'the value box of "%s"' % label)


def type_into_row(h, sheet, table, row, label, text):
    select_row(h, table, row)
    h.click(value_box(h, sheet, label))
    keys("ctrl+a", "BackSpace")
    type_text(text)


def value_combo(h, sheet):
    """The value drop-down: below the profile drop-down in the same column. (A drop-down is named
    by its current entry.)"""
    combos = [n for n in h.descendants(sheet)
              if n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)]
    if len(combos) != 2:
        return None
    return max(combos, key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)


def pick_entry(h, combo, entry, label):
    """Opens the drop-down with a click, as a user does, and picks `entry` with the keys."""
    entries = eventually(lambda: [item.name for item in h.descendants(combo)
                                  if item.getRole() == pyatspi.ROLE_LIST_ITEM] or None, 15,
                         'the entries of "%s"' % label)
    if entry not in entries:
        raise Failure('no "%s" among %s' % (entry, entries))
    h.click(combo)
    eventually(lambda: [item for item in h.descendants(combo)
                        if item.getRole() == pyatspi.ROLE_LIST_ITEM and showing(item)], 15,
               'the list of "%s" open' % label)
    keys("Home", *(["Down"] * entries.index(entry)), "Return")


def choose_in_row(h, sheet, table, row, label, entry, opens_dialog=False):
    """Selects a row and picks `entry` from its value drop-down, as a user does with the popup;
    unless the entry opens a dialog, waits for the row to show it."""
    select_row(h, table, row)
    combo = eventually(lambda: value_combo(h, sheet), 15, 'the drop-down of "%s"' % label)
    pick_entry(h, combo, entry, label)
    if opens_dialog:
        return
    eventually(lambda: h.find(table, lambda n: n.name == entry and showing(n)), 15,
               '"%s" in the list' % entry)


def commit_done(h, sheet):
    button = shown_button(h, sheet, "Commit")
    eventually(lambda: not button.getState().contains(pyatspi.STATE_ENABLED), 15,
               "the commit to finish")


def commit(h, sheet):
    """Clicks Commit on the page in front and waits until the commit has finished."""
    h.click(shown_button(h, sheet, "Commit"))
    commit_done(h, sheet)


def logged_in_editor(h):
    process = start(h)
    sheet = open_sheet(h, process)
    log_in(h, sheet, INSTALL_PASSWORD)
    h.button(sheet, "Logout")
    return process, sheet, editor_page(h, sheet)


def profile_fields(h, name):
    """The profile as `zpkctl profile show` prints it: field name -> text."""
    lines = h.ctl("profile", "show", name).stdout.splitlines()
    return dict(line.split(": ", 1) for line in lines if ": " in line)


def new_office_profile(h, process, sheet, table, name, passphrase):
    """A new WPA2-PSK profile for "Office", entered in the editor and not yet committed."""
    h.click(h.button(sheet, "New"))
    name_dialog = h.dialog(process.pid, "Profile Name")
    h.click(value_box(h, name_dialog, "Profile name"))
    keys("ctrl+a", "BackSpace")
    type_text(name)
    keys("Return")
    eventually(lambda: h.find(table, lambda n: n.name == name and showing(n)), 15,
               "the new profile in the editor")

    type_into_row(h, sheet, table, SSID_ROW, "SSID", "Office")
    choose_in_row(h, sheet, table, WPA_ROW, "WPA", "WPA2")
    choose_in_row(h, sheet, table, ENCRYPTION_ROW, "Encryption", "AES-CCMP")
    choose_in_row(h, sheet, table, AUTHENTICATION_ROW, "Authentication", "PSK")
    type_into_row(h, sheet, table, PASSPHRASE_ROW, "Passphrase", passphrase)


def case_editor_office(h):
    process, sheet, table = logged_in_editor(h)
    new_office_profile(h, process, sheet, table, NEW_PROFILE, OFFICE_PASSPHRASE)
    h.screenshot("editor")
    commit(h, sheet)

    shown = profile_fields(h, NEW_PROFILE)
    if shown.get("SSID") != "Office" or "WPA2 PSK" not in shown.get("WEPType", ""):
        raise Failure("profile as stored: %s" % shown)
    keys("Escape")
    eventually(lambda: not showing(sheet), 15, "the sheet to close")

    # The main page's profile drop-down: the new profile is the next one.
    pick_next_profile(h, eventually(lambda: h.find(h.window, lambda n: n.getRole() ==
                                                    pyatspi.ROLE_COMBO_BOX and showing(n)),
                                    20, "the profile combo box"))
    eventually(lambda: active_config(h) == 2, 20, "the new profile active")
    wait_connected(h, NEW_PROFILE)
    if json.loads(h.ctl("--json", "status").stdout).get("ssid") != "Office":
        raise Failure("not connected to Office")
    h.stop_zpk(process)


def case_editor_unsaved(h):
    process, sheet, table = logged_in_editor(h)
    type_into_row(h, sheet, table, SSID_ROW, "SSID", "Elsewhere")
    click_tab(h, sheet, "Globals")
    question = h.dialog(process.pid, QUESTION)
    h.click(h.button(question, "Cancel"))
    eventually(lambda: not showing(question), 15, "the question to close")
    # Cancel keeps the page in front with the edit.
    eventually(lambda: showing(table) and
               h.find(table, lambda n: n.name == "Elsewhere" and showing(n)), 15,
               "the editor with its edit")
    click_tab(h, sheet, "Globals")
    question = h.dialog(process.pid, QUESTION)
    h.click(h.button(question, "No"))
    eventually(lambda: not showing(table), 15, "the Globals page")
    shown = profile_fields(h, "Office")
    if shown.get("SSID") != "Office":
        raise Failure("an uncommitted edit was stored: %s" % shown)
    h.stop_zpk(process)


def case_editor_delete_active(h):
    process, sheet, table = logged_in_editor(h)
    eventually(lambda: h.find(table, lambda n: n.name == "Office" and showing(n)), 15,
               "the active profile in the editor")
    h.click(h.button(sheet, "Delete"))
    message(h, process, "Can't delete, active profile")
    if "Office" not in h.ctl("profile", "list").stdout:
        raise Failure("the active profile was deleted")
    h.stop_zpk(process)


def case_quit_editor_message(h):
    """The quit arrives while the editor's worker waits for its message to close."""
    process, sheet, table = logged_in_editor(h)
    eventually(lambda: h.find(table, lambda n: n.name == "Office" and showing(n)), 15,
               "the active profile in the editor")
    h.click(h.button(sheet, "Delete"))
    h.dialog(process.pid, "Can't delete, active profile")
    h.quit_within(process, 5)


def case_editor_certificate(h):
    process, sheet, table = logged_in_editor(h)
    choose_in_row(h, sheet, table, AUTHENTICATION_ROW, "Authentication", "EAP-TLS")
    type_into_row(h, sheet, table, USER_NAME_ROW, "User Name", "carol")
    choose_in_row(h, sheet, table, CA_CERT_ROW, "CA Cert", "File Name", opens_dialog=True)
    chooser = h.dialog(process.pid, "Certificates")
    h.click(value_box(h, chooser, "Input File"))
    type_text("root.pem")
    h.screenshot("editor_chooser")
    h.click(h.button(chooser, "OK"))
    eventually(lambda: h.find(table, lambda n: n.name == "root.pem" and showing(n)), 15,
               "the file name in the CA Cert row")
    commit(h, sheet)
    shown = profile_fields(h, "Office")
    if shown.get("User name") != "carol" or shown.get("CA certificate") != "root.pem":
        raise Failure("profile as stored: %s" % shown)
    h.stop_zpk(process)


def focused(h, root):
    """The control of `root` that has the keyboard focus, or None."""
    return h.find(root, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED) and
                  n.getRole() not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM,
                                      pyatspi.ROLE_PAGE_TAB))


def tab_to(h, root, what, predicate, key="Tab", limit=12):
    """Presses `key` until the focused control of `root` is the one `predicate` accepts."""
    for _ in range(limit):
        node = eventually(lambda: focused(h, root), 10, "a focused control")
        if predicate(node):
            return node
        keys(key)
        time.sleep(0.3)
    raise Failure("Tab never reached %s" % what)


def pick_with_keys(h, sheet, table, entry):
    """Opens the focused value drop-down with Alt+Down and picks `entry` with the arrow keys."""
    combo = eventually(lambda: value_combo(h, sheet), 15, "the value drop-down")
    entries = [item.name for item in h.descendants(combo)
               if item.getRole() == pyatspi.ROLE_LIST_ITEM]
    if entry not in entries:
        raise Failure('no "%s" among %s' % (entry, entries))
    keys("alt+Down")
    eventually(lambda: [item for item in h.descendants(combo)
                        if item.getRole() == pyatspi.ROLE_LIST_ITEM and showing(item)], 15,
               'the list with "%s" open' % entry)
    keys("Home", *(["Down"] * entries.index(entry)), "Return")
    eventually(lambda: h.find(table, lambda n: n.name == entry and showing(n)), 15,
               '"%s" in the list' % entry)


def items(h, root, roles):
    found = [n for n in h.descendants(root, limit=20000) if n.getRole() in roles]
    if not found:
        raise Failure("no items of roles %s under %r" % (roles, root.name))
    return found


def check_hidden_items(h, sheet, table):
    """With another page in front: no cell of `table` shows, nor any entry of a closed drop-down."""
    cells = [n for n in items(h, table, (pyatspi.ROLE_TABLE_CELL,)) if showing(n)]
    if cells:
        raise Failure("cells of the hidden list report showing: %s" % [c.name for c in cells[:5]])
    entries = [n for n in items(h, sheet, (pyatspi.ROLE_LIST_ITEM,)) if showing(n)]
    if entries:
        raise Failure("entries of closed drop-downs report showing: %s" %
                      [e.name for e in entries[:5]])


def case_editor_keyboard(h):
    """A new profile made, filled in and committed with the keyboard alone."""
    process = start(h)
    sheet = open_sheet(h, process)
    log_in(h, sheet, INSTALL_PASSWORD)
    h.button(sheet, "Logout")
    # From "Admin Login", Ctrl+Tab wraps round to the first page.
    keys("ctrl+Tab")
    table = eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_TABLE and
                                      n.name == "Profile" and showing(n)), 15, "the Profile page")

    tab_to(h, sheet, "the property list", lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    # Ctrl+Tab leaves the list for the next page; what is behind it no longer shows.
    keys("ctrl+Tab")
    eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_TABLE and
                              n.name == "Globals" and showing(n)), 15, "the Globals page")
    check_hidden_items(h, sheet, table)
    keys("ctrl+shift+Tab")
    eventually(lambda: showing(table), 15, "the Profile page again")

    tab_to(h, sheet, "New", lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "New",
           key="shift+Tab")
    keys("space")
    name_dialog = h.dialog(process.pid, "Profile Name")
    eventually(lambda: focused(h, name_dialog), 10, "the focus in the name dialog")
    type_text(NEW_PROFILE)
    keys("Return")
    eventually(lambda: h.find(table, lambda n: n.name == NEW_PROFILE and showing(n)), 15,
               "the new profile in the editor")
    # A window manager gives the focus back to the sheet when the dialog closes; the test's bare
    # X server has none, so the test does.
    subprocess.run(["xdotool", "search", "--name", "^Manage Profiles$", "windowfocus"],
                   check=True, timeout=30)
    tab_to(h, sheet, "the property list", lambda n: n.getRole() == pyatspi.ROLE_TABLE)

    # SSID: typing in the list starts editing the selected row's value.
    keys("ctrl+Home", *(["Down"] * SSID_ROW))
    type_text("Office")
    eventually(lambda: h.find(table, lambda n: n.name == "Office" and showing(n)), 15,
               "the SSID in the list")
    # Tab steps from the value editor to the next row's.
    keys(*(["Tab"] * (WPA_ROW - SSID_ROW)))
    pick_with_keys(h, sheet, table, "WPA2")
    keys("Tab")
    pick_with_keys(h, sheet, table, "AES-CCMP")
    keys("Tab")
    pick_with_keys(h, sheet, table, "PSK")
    keys(*(["Tab"] * (PASSPHRASE_ROW - AUTHENTICATION_ROW)))
    value_box(h, sheet, "Passphrase")
    type_text(OFFICE_PASSPHRASE)
    h.screenshot("editor_keyboard")
    keys("Return")
    commit_done(h, sheet)
    shown = profile_fields(h, NEW_PROFILE)
    if shown.get("SSID") != "Office" or "WPA2 PSK" not in shown.get("WEPType", ""):
        raise Failure("profile as stored: %s" % shown)
    if not showing(sheet):
        raise Failure("Enter closed the sheet")
    h.stop_zpk(process)
