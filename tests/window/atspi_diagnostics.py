"""End-to-end cases of the Diagnostics sheet, driven through the accessibility bus: ping to the
loopback access point, Renew IP and Reconnect on their worker, the administrator gate of
Import/Export, and the report of "Dump Location..." against the command line's.
Pings go to loopback only (the simulated access point answers on 127.0.0.1)."""
import os
import re
import time

import pyatspi

import atspi_e2e as e2e

ADMIN_PASSWORD = "VIDOVU"


def open_view(h, name):
    """Starts the simulator and zpk, opens the Diagnostics sheet and shows the view `name`."""
    h.start_simulator()
    process = h.start_zpk()
    sheet = open_sheet(h, process)
    if name != "Status":
        choose_view(h, sheet, name)
        wait_view(h, sheet, name)
    return process, sheet


def open_sheet(h, process):
    h.wait_label("Status: Connected to Office", 30)
    h.select_tab("Diagnostics")
    h.click(h.button(h.window, "Advanced"))
    sheet = h.dialog(process.pid, "Diagnostics")
    h.wait_label("Profile: ", 15, sheet)
    return sheet


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def choose_view(h, sheet, name):
    """Opens the view selector with the pointer and clicks `name` in its list."""
    # Qt names a combo box by its accessible name or, on some versions, by its current entry.
    combo = e2e.eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX
                                          and showing(n) and
                                          (n.name == "View" or n.name in VIEW_MARKERS)),
                           15, "the view selector")
    h.click(combo)
    item = e2e.eventually(lambda: h.find(combo, lambda n: n.getRole() in (
        pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM) and n.name == name and showing(n)),
        15, "the entry %r" % name)
    h.click(item)


VIEW_MARKERS = {"Status": (pyatspi.ROLE_LABEL, "Profile: "),
                "Ping Tools": (pyatspi.ROLE_PUSH_BUTTON, "Renew IP"),
                "Utilities": (pyatspi.ROLE_PUSH_BUTTON, "Dump Location...")}


def view_marker_showing(h, sheet, name):
    role, prefix = VIEW_MARKERS[name]
    return h.find(sheet, lambda n: n.getRole() == role and n.name.startswith(prefix) and
                  showing(n))


def wait_view(h, sheet, name):
    return e2e.eventually(lambda: view_marker_showing(h, sheet, name), 15, "the %s view" % name)


def switch_view(h, sheet, name):
    """Shows the view `name`; the seconds it took."""
    start = time.monotonic()
    choose_view(h, sheet, name)
    wait_view(h, sheet, name)
    return time.monotonic() - start


def set_text(h, root, accessible_name, text):
    roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)
    edit = e2e.eventually(lambda: h.find(root, lambda n: n.getRole() in roles and
                                         n.name == accessible_name and showing(n)),
                          15, "the edit %r" % accessible_name)
    edit.queryEditableText().setTextContents(text)
    return edit


def output_lines(h, sheet):
    output = h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "Output")
    if output is None:
        return []
    return [item.name for item in output if item is not None]


def wait_line(h, sheet, text, limit):
    return e2e.eventually(lambda: [l for l in output_lines(h, sheet) if text in l], limit,
                          "an output line with %r" % text)


def case_ping(h):
    process, sheet = open_view(h, "Status")
    h.screenshot("diagnostics_status")
    choose_view(h, sheet, "Ping Tools")
    wait_view(h, sheet, "Ping Tools")
    set_text(h, sheet, "Destination", "127.0.0.1")
    set_text(h, sheet, "Delay (ms)", "200")
    h.click(h.button(sheet, "Start"))
    wait_line(h, sheet, "----Start Ping----", 15)
    wait_line(h, sheet, "(3) 127.0.0.1 success", 30)
    h.click(h.button(sheet, "Stop"))
    wait_line(h, sheet, "----End Ping----", 15)
    lines = output_lines(h, sheet)
    summary = [l for l in lines if " tries, " in l and " good " in l]
    if not summary or not [l for l in lines if l.startswith("Avg. Successful Ping time")]:
        raise e2e.Failure("no summary in %s" % lines)
    if [l for l in lines if " fail" in l]:
        raise e2e.Failure("failed echoes to loopback: %s" % lines)
    h.button(sheet, "Start")
    h.screenshot("diagnostics_ping")
    h.stop_zpk(process)


def case_renew(h):
    process, sheet = open_view(h, "Status")
    before = switch_view(h, sheet, "Ping Tools")
    h.click(h.button(sheet, "Renew IP"))
    wait_line(h, sheet, "---End Release/Renew---", 60)
    lines = output_lines(h, sheet)
    if "***Release/Renew***" not in lines or "Renew OS call success" not in lines:
        raise e2e.Failure("release/renew lines %s" % lines)
    # The reconnect's waits take seconds; meanwhile the window answers at once.
    h.click(h.button(sheet, "Reconnect"))
    wait_line(h, sheet, "disabling radio", 15)
    switched = switch_view(h, sheet, "Status")
    print("view switch before and during the reconnect: %.2f s, %.2f s" % (before, switched))
    if "---End Reconnect---" in output_lines(h, sheet):
        raise e2e.Failure("the reconnect ended before the view switch could be measured")
    # A reconnect on the window thread would block it for seconds.
    if switched > before + e2e.BLOCKED_MARGIN_SECONDS:
        raise e2e.Failure("the window took %.2f s to switch views during a reconnect, %.2f s "
                          "before" % (switched, before))
    choose_view(h, sheet, "Ping Tools")
    wait_line(h, sheet, "---End Reconnect---", 60)
    h.screenshot("diagnostics_renew")
    h.stop_zpk(process)


def case_export_admin(h):
    process, sheet = open_view(h, "Utilities")
    h.click(h.button(sheet, "Import/Export"))
    dialog = h.dialog(process.pid, "Import/Export")
    export_to = e2e.eventually(lambda: h.find(dialog, lambda n: n.getRole() ==
                                              pyatspi.ROLE_RADIO_BUTTON and n.name == "Export to:"),
                               15, "Export to:")
    export_to.queryAction().doAction(0)
    path = os.path.join(h.dir, "exported.mrw")
    set_text(h, dialog, "Settings file", path)
    h.screenshot("diagnostics_import_export")
    h.click(h.button(dialog, "Export"))
    prompt = h.dialog(process.pid, "Admin Login")
    h.screenshot("diagnostics_export_password")
    if os.path.exists(path):
        raise e2e.Failure("exported before the password was given")
    set_text(h, prompt, "Password", ADMIN_PASSWORD)
    h.click(h.button(prompt, "OK"))
    e2e.eventually(lambda: os.path.exists(path), 30, "the exported file")
    info = h.ctl("fileinfo", path).stdout
    if "Profiles: [1 in file]" not in info:
        raise e2e.Failure("fileinfo of the export: %s" % info)
    h.stop_zpk(process)


def case_reopen(h):
    """A sheet closed on another view opens again on "Status"."""
    process, sheet = open_view(h, "Utilities")
    h.click(h.button(sheet, "Cancel"))
    e2e.eventually(lambda: not showing(sheet), 15, "the sheet to close")
    h.click(h.button(h.window, "Advanced"))
    sheet = h.dialog(process.pid, "Diagnostics")
    wait_view(h, sheet, "Status")
    if view_marker_showing(h, sheet, "Utilities"):
        raise e2e.Failure("the sheet reopened on Utilities")
    h.stop_zpk(process)


def report_lines(path):
    with open(path, "rb") as report:
        data = report.read()
    if not data.endswith(b"\r\n"):
        raise e2e.Failure("%s does not end with CR LF" % path)
    return data.split(b"\r\n")


def comparable(lines):
    """The live rssi moves between two reads; every other line must agree byte for byte."""
    return [l.split(b", rssi ")[0] if l.startswith(b"channel ") else l for l in lines]


# Report lines known from sim/default_environment.json (the Office network and the adapter), so
# that a fault shared by the window and zpkctl, which build the report alike, still shows.
KNOWN_REPORT_LINES = [
    rb"ZPK v[0-9.]+ Driver v3\.04\.17",                 # driverVersion 3.4.17
    rb"channel 36, rssi -[0-9]+ ",
    rb"Client Name:.* IP: 127\.20\.0\.[0-9]+",         # leased from the Office subnet
    rb"Client MAC: 00\.17\.23\.0a\.0b\.0c",
    rb" AP Name:AP-3F-East IP: 127\.20\.0\.1",
    rb"AP MAC: 00\.11\.22\.33\.44\.55",
    rb"Profile Name: Office",
]


def case_report(h):
    process, sheet = open_view(h, "Utilities")
    h.click(h.button(sheet, "Dump Location..."))
    chooser = h.dialog(process.pid, "Dump Location...")
    path = os.path.join(h.dir, "window_report.txt")
    name = e2e.eventually(lambda: h.find(chooser, lambda n: n.getRole() == pyatspi.ROLE_TEXT and
                                         showing(n) and "mrw_diags" in
                                         n.queryText().getText(0, -1)),
                          15, "the file name edit with mrw_diags.txt")
    name.queryEditableText().setTextContents(path)
    h.click(h.button(chooser, "Save"))
    e2e.eventually(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 30,
                   "the window's report")
    # The button stays disabled until the worker has written and closed the file.
    dump = h.button(sheet, "Dump Location...")
    e2e.eventually(lambda: dump.getState().contains(pyatspi.STATE_ENABLED), 30,
                   "Dump Location... enabled again")
    command_path = os.path.join(h.dir, "command_report.txt")
    h.ctl("report", command_path)
    window, command = report_lines(path), report_lines(command_path)
    if comparable(window) != comparable(command):
        raise e2e.Failure("the reports differ:\n%s\n----\n%s" % (window, command))
    if window[0] != b"***Diagnostics***" or b"---End Diagnostics---" not in window:
        raise e2e.Failure("report %s" % window)
    missing = [known for known in KNOWN_REPORT_LINES
               if not [line for line in window if re.fullmatch(known, line)]]
    if missing:
        raise e2e.Failure("the report lacks %s:\n%s" % (missing, window))
    h.stop_zpk(process)
