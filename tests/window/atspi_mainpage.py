"""End-to-end cases of the Configuration tab and the scan dialog, driven through the
accessibility bus against mrwsimd with its default environment (see atspi_e2e.py)."""
import json
import subprocess

import pyatspi

from atspi_e2e import BLOCKED_MARGIN_SECONDS, Failure, eventually, tab_switch_seconds

CONFIGS_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs"
ADMIN_PASSWORD = "VIDOVU"
# What the simulator logs for each switch of its radio.
RADIO_SWITCHED = "radio switched"


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True, timeout=30)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def scan_rows(h, dialog):
    """The scan list's rows as (SSID, RSSI, Security), top to bottom."""
    table_node = h.find(dialog, lambda n: n.name == "Networks" and n.getRole() in (
        pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST))
    if table_node is None:
        return None
    table = table_node.queryTable()
    return [tuple(table.getAccessibleAt(r, c).name for c in range(3)) for r in range(table.nRows)]


# The Security cells of the networks in sim/default_environment.json that a scan lists (the
# hidden Backroom shows no SSID and no row), written from the beacons' elements and the scan
# rules' labels rather than from any classification of the product's: "None" without privacy,
# else the name-table label of the security type the last element gives.
EXPECTED_SECURITY = {
    "Office": "WPA2 PSK",   # wpa2-psk: RSN, PSK, CCMP -> 5
    "Guest": "None",        # open: no privacy
    "Corp": "WPA2 AES",     # wpa2-eap: RSN, 802.1X, CCMP -> 6
    "Cafe-Weak": "WPA2 PSK",  # wpa-psk-tkip+wpa2-psk: WPA TKIP PSK (3), then RSN PSK CCMP -> 5
}


def open_configuration(h, process):
    h.wait_label("Status: Connected to Office", 30)
    h.select_tab("Configuration")
    return h.button(h.window, "Scan")


def open_scan(h, process):
    """Clicks "Scan" on the Configuration tab, which shows."""
    scan = h.button(h.window, "Scan")
    eventually(lambda: scan.getState().contains(pyatspi.STATE_ENABLED), 20, "Scan enabled")
    h.click(scan)
    return h.dialog(process.pid, "Scan")


def wait_rows(h, dialog, count):
    return eventually(lambda: (lambda rows: rows if rows and len(rows) >= count else None)(
        scan_rows(h, dialog)), 40, "%d rows in the scan list" % count)


def case_scan_list(h):
    h.start_simulator()
    process = h.start_zpk()
    open_configuration(h, process)
    h.screenshot("mainpage")
    before = max(tab_switch_seconds(h, ["Diagnostics", "Configuration"]))
    dialog = open_scan(h, process)
    # The window answers as fast as before while the first scan waits for its results.
    during = max(tab_switch_seconds(h, ["Diagnostics", "Configuration"]))
    print("tab switches before and during the scan (s): %.3f, %.3f" % (before, during))
    if during > before + BLOCKED_MARGIN_SECONDS:
        raise Failure("a tab switch took %.3f s during the scan, %.3f s before" % (during, before))
    rows = wait_rows(h, dialog, len(EXPECTED_SECURITY))
    print("scan rows:", rows)
    if rows[0][0] != "Office":
        raise Failure("the active network is not on top: %s" % rows)
    shown = {ssid: security for ssid, _, security in rows}
    if shown != EXPECTED_SECURITY or len(rows) != len(EXPECTED_SECURITY):
        raise Failure("rows %s, expected %s" % (rows, EXPECTED_SECURITY))
    if any(not rssi.lstrip("-").isdigit() for _, rssi, _ in rows):
        raise Failure("RSSI cells %s" % rows)
    h.screenshot("scan")
    h.stop_zpk(process)


def case_configure_guest(h):
    h.start_simulator()
    process = h.start_zpk()
    open_configuration(h, process)
    dialog = open_scan(h, process)
    rows = wait_rows(h, dialog, 3)
    guest = [i for i, row in enumerate(rows) if row[0] == "Guest"]
    if not guest:
        raise Failure("no Guest row in %s" % rows)
    table = h.find(dialog, lambda n: n.name == "Networks").queryTable()
    h.click(table.getAccessibleAt(guest[0], 0))
    configure = h.button(dialog, "Configure")
    eventually(lambda: configure.getState().contains(pyatspi.STATE_ENABLED), 10,
               "Configure enabled")
    h.click(configure)
    h.dialog(process.pid, "Admin Login")
    subprocess.run(["xdotool", "type", "--delay", "50", ADMIN_PASSWORD], check=True, timeout=30)
    key("Return")
    def question_box():
        for frame in h.find_app_frames(process.pid):
            text = h.label_starting(frame, "Create a new profile?")
            if text:
                return frame, text
        return None
    box, question = eventually(question_box, 20, "the question")
    if "SSID: Guest" not in question or "Encryption: None" not in question:
        raise Failure("question %r" % question)
    h.click(h.button(box, "Yes"))
    h.dialog(process.pid, "Manage Profiles")
    listing = h.ctl("profile", "list").stdout
    if "Guest" not in listing:
        raise Failure("no profile Guest after Configure: %s" % listing)
    h.screenshot("configure_guest")
    h.stop_zpk(process)


def case_quit_scan_login(h):
    """The quit arrives while Configure's worker waits for the administrator's password."""
    h.start_simulator()
    process = h.start_zpk()
    open_configuration(h, process)
    dialog = open_scan(h, process)
    wait_rows(h, dialog, 3)
    table = h.find(dialog, lambda n: n.name == "Networks").queryTable()
    h.click(table.getAccessibleAt(0, 0))
    configure = h.button(dialog, "Configure")
    eventually(lambda: configure.getState().contains(pyatspi.STATE_ENABLED), 10,
               "Configure enabled")
    h.click(configure)
    h.dialog(process.pid, "Admin Login")
    h.quit_within(process, 5)


def active_config(h):
    output = h.ctl("reg", "query", CONFIGS_KEY, "ActiveConfig").stdout
    return int(output.split()[-1], 16)


def profile_combo(h):
    """The profile drop-down of the main window's Configuration page."""
    return h.find(h.window, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n))


def combo_entries(h, combo, only_showing=False):
    """The entries of a combo box's list, in order (only those on screen: the list is open)."""
    return [n.name for n in h.descendants(combo)
            if n.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM) and
            (showing(n) or not only_showing)]


def pick_next_profile(h, combo):
    """The arrow at the right edge of the main page's profile drop-down opens the list; Down and
    Enter pick the profile after the active one."""
    extents = combo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(extents.x + extents.width - 8),
                    str(extents.y + extents.height // 2), "click", "1"], check=True, timeout=30)
    eventually(lambda: combo_entries(h, combo, only_showing=True), 10, "the profile list open")
    key("Down", "Return")


def wait_connected(h, profile):
    """Until `zpkctl status` shows the adapter connected with `profile`."""
    def connected():
        status = json.loads(h.ctl("--json", "status", check=False).stdout or "{}")
        return status.get("cardState") == 2 and status.get("configName") == profile
    eventually(connected, 40, "zpkctl status connected with %s" % profile)


def case_choose_profile(h):
    h.start_simulator()
    with open(h.dir + "/admin", "w") as secret:
        secret.write(ADMIN_PASSWORD)
    h.ctl("--admin-password-file", h.dir + "/admin", "profile", "add", "Guest", "SSID=Guest")
    process = h.start_zpk()
    open_configuration(h, process)
    combo = eventually(lambda: profile_combo(h), 20, "the profile combo box")
    eventually(lambda: combo_entries(h, combo) == ["Office", "Guest"], 20,
               "the combo box listing Office and Guest")
    before = active_config(h)
    pick_next_profile(h, combo)
    eventually(lambda: active_config(h) == 2, 20, "ActiveConfig 2 (was %d)" % before)
    wait_connected(h, "Guest")
    h.stop_zpk(process)


def case_radio_clicks(h):
    h.start_simulator()
    process = h.start_zpk()
    open_configuration(h, process)
    box = eventually(lambda: h.find(h.window, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX and
                                    n.name == "Wi-Fi" and showing(n)), 20, "the Wi-Fi box")
    eventually(lambda: box.getState().contains(pyatspi.STATE_CHECKED), 20, "the Wi-Fi box checked")
    switches_before = len(h.simulator_lines(RADIO_SWITCHED))
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(extents.x + 8),
                    str(extents.y + extents.height // 2), "click", "--repeat", "2", "--delay",
                    "60", "1"], check=True, timeout=30)
    eventually(lambda: len(h.simulator_lines(RADIO_SWITCHED)) > switches_before, 30,
               "the switch to reach the simulator")
    # The window takes both clicks long before the switch hands back (it settles for seconds);
    # the box is unlocked only by that hand-back.
    eventually(lambda: box.getState().contains(pyatspi.STATE_ENABLED) and
               not box.getState().contains(pyatspi.STATE_CHECKED), 30,
               "the switch to end with the box unchecked")
    h.stop_zpk(process)
    # Once the window is gone, no further switch can come from it.
    switches = h.simulator_lines(RADIO_SWITCHED)[switches_before:]
    if len(switches) != 1 or RADIO_SWITCHED + " off" not in switches[0]:
        raise Failure("the simulator saw %r after two fast clicks" % switches)
    shown = h.ctl("radio", "show").stdout.lower()
    if "off" not in shown:
        raise Failure("radio after two fast clicks: %r" % shown)
