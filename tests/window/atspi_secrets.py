"""Secrets in zpk's memory, end to end: each way a secret is typed into the window (the scan
dialog's password prompt, the login page, the profile editor's secret rows, the Globals page's
password row) is taken with a distinctive secret and committed, the page that held it is closed,
and then the memory of the running window (all that a core dump of it would hold) must keep none
of the secrets in clear, in UTF-8 or in UTF-16 (Qt's own text encoding). The simulator plays the
driver and keeps profile secrets legitimately; only zpk is searched."""
import os
import re
import signal
import tempfile

import pyatspi

from atspi_e2e import Failure, eventually
from atspi_editor import commit, editor_page, pick_entry, type_into_row
from atspi_globals import INSTALL_PASSWORD, PASSWORD_ROW, edit_row, globals_page, keys, log_in, \
    open_sheet, showing, shown_button, type_text
from atspi_mainpage import combo_entries, configure_network, profile_combo

# Distinctive, so that a hit in memory can only be the typed secret. Each administrator password
# is set with zpkctl before the window's path that types it.
PROMPT_PASSWORD = "Zq7-prompt-wipe-check"
LOGIN_PASSWORD = "Zq7-admin-wipe-check"
GLOBALS_PASSWORD = "Zq7-globals-wipe-check"


class EditorRows:
    """A profile made with zpkctl before the window starts, whose secret rows the editor fills in:
    `rows` as (row from the top, label, secret typed), `stored` the lines of `zpkctl profile show`
    that the commit must leave. The same commit renames the profile to `committed`, which the main
    page lists once it has read the profiles again after the sheet closed."""

    def __init__(self, profile, fields, rows, stored):
        self.profile, self.fields, self.rows, self.stored = profile, fields, rows, stored
        self.committed = profile + " wiped"


# Rows from the top: the profile's name, and the first credential row (they follow the
# Authentication and Fast Reauth rows).
NAME_ROW = 0
CREDENTIALS = 11
EDITOR_ROWS = [
    EditorRows("PSK", ["SSID=Office", "WEPType=WPA2 PSK"],
               [(CREDENTIALS, "Passphrase", "Zq7-passphrase-wipe-check")],
               ["Pass phrase: ******"]),
    EditorRows("WEP", ["SSID=Office", "WEPType=WEP"],
               [(CREDENTIALS + k, "WEP Key%d:" % (k + 1), "Zq7-wep-key-%d" % (k + 1))
                for k in range(4)],
               ["WEP key %d: ******" % (k + 1) for k in range(4)]),
    EditorRows("LEAP", ["SSID=Corp", "WEPType=WPA2 AES", "EAPType=LEAP", "--user", "bob"],
               [(CREDENTIALS + 1, "Password", "Zq7-leap-password-wipe")], ["Password: ******"]),
    EditorRows("PEAP", ["SSID=Corp", "WEPType=WPA2 AES", "EAPType=PEAP-MSCHAP", "--user",
                        "alice"],
               [(CREDENTIALS + 1, "Password", "Zq7-peap-password-wipe")], ["Password: ******"]),
    EditorRows("FAST", ["SSID=Corp", "WEPType=WPA2 AES", "EAPType=EAP-FAST", "--user", "carol",
                        "--pac-file", "carol.pac"],
               [(CREDENTIALS + 1, "Password", "Zq7-fast-password-wipe"),
                (CREDENTIALS + 3, "PAC Password", "Zq7-pac-password-wipe")],
               ["Password: ******", "PAC password: ******"]),
]


def password_file(h, password):
    """A file holding `password`, for zpkctl's options that read one."""
    with tempfile.NamedTemporaryFile("w", dir=h.dir, delete=False) as secret:
        secret.write(password)
    return secret.name


def set_admin_password(h, old, new):
    """The administrator password, changed from `old` to `new` with zpkctl."""
    files = [password_file(h, old), password_file(h, new)]
    h.ctl("--admin-password-file", files[0], "global", "set", "--new-admin-password-file", files[1])
    for name in files:
        os.remove(name)


def dumped_regions(pid):
    """The mappings a core dump of `pid` holds: readable, and not marked "don't dump" (dd), such as
    the sanitizer's terabytes of shadow memory. (gcore writes those too, so it cannot dump a
    sanitized zpk; the same regions are read from /proc/PID/mem instead.)"""
    regions, current = [], None
    with open("/proc/%d/smaps" % pid) as smaps:
        for line in smaps:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+$", fields[0]):
                start, end = (int(x, 16) for x in fields[0].split("-"))
                current = {"start": start, "end": end, "readable": fields[1][0] == "r",
                           "name": fields[5] if len(fields) > 5 else "[anonymous]"}
                regions.append(current)
            elif fields[0] == "VmFlags:" and "dd" in fields[1:]:
                current["readable"] = False
    return [r for r in regions if r["readable"]]


def memory_hits(pid, secrets):
    """Where the memory of `pid`, stopped meanwhile, holds any of `secrets` in UTF-8 or UTF-16:
    (secret, description) pairs."""
    patterns = [(secret, encoding, secret.encode(encoding))
                for secret in secrets for encoding in ("utf-8", "utf-16-le")]
    hits = []
    os.kill(pid, signal.SIGSTOP)
    try:
        with open("/proc/%d/mem" % pid, "rb", 0) as memory:
            for region in dumped_regions(pid):
                try:
                    data = os.pread(memory.fileno(), region["end"] - region["start"],
                                    region["start"])
                except OSError:
                    continue  # a mapping the kernel does not let be read, nor dumps
                for secret, encoding, pattern in patterns:
                    at = data.find(pattern)
                    while at >= 0:
                        hits.append((secret, "%s (%s) at %#x in %s" % (
                            secret, encoding, region["start"] + at, region["name"])))
                        at = data.find(pattern, at + 1)
    finally:
        os.kill(pid, signal.SIGCONT)
    return hits


def close_sheet(h, sheet):
    keys("Escape")
    eventually(lambda: not showing(sheet), 15, "the sheet to close")


def wait_listed(h, profile):
    """The main page reads every profile, secrets included, on a worker once the sheet has closed;
    the search starts once the list it hands back shows `profile`."""
    eventually(lambda: profile in combo_entries(h, profile_combo(h)), 20,
               'the main page listing "%s"' % profile)


def show_profile(h, sheet, table, name):
    """Picks `name` from the editor's profile drop-down (the upper of its two)."""
    combos = [n for n in h.descendants(sheet)
              if n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)]
    pick_entry(h, min(combos, key=lambda n: n.queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS).y), name, "profile")
    eventually(lambda: h.find(table, lambda n: n.name == name and showing(n)), 15,
               'profile "%s" in the editor' % name)


def leave_editor(h, sheet, table):
    """While the editor shows a profile it holds its secrets, which a second commit writes; they go
    when it shows another one (the installed Office profile, not audited)."""
    show_profile(h, sheet, table, "Office")
    close_sheet(h, sheet)


def stored_lines(h, profile, expected):
    shown = h.ctl("profile", "show", profile).stdout
    missing = [line for line in expected if line not in shown.splitlines()]
    if missing:
        raise Failure("%s missing from the stored profile:\n%s" % (missing, shown))


def scan_prompt_path(h, process):
    """Configure on a secured network in the scan dialog asks for the administrator password."""
    h.select_tab("Configuration")
    box, _ = configure_network(h, process, "Corp", PROMPT_PASSWORD)
    h.click(h.button(box, "Yes"))
    sheet = h.dialog(process.pid, "Manage Profiles")
    stored_lines(h, "Corp", ["SSID: Corp"])
    close_sheet(h, sheet)
    wait_listed(h, "Corp")
    return [PROMPT_PASSWORD]


def login_page_path(h, process):
    """The check runs on a worker; "Logout" shows once it has handed back."""
    set_admin_password(h, PROMPT_PASSWORD, LOGIN_PASSWORD)
    sheet = open_sheet(h, process)
    h.select_tab("Admin Login", sheet)
    # The password prompt may have left the window in administrator mode.
    button = eventually(lambda: h.find(sheet, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                       and n.name in ("Login", "Logout") and showing(n)), 15,
                        "the login button")
    if button.name == "Logout":
        h.click(button)
        shown_button(h, sheet, "Login")
    log_in(h, sheet, LOGIN_PASSWORD)
    shown_button(h, sheet, "Logout")
    close_sheet(h, sheet)
    return [LOGIN_PASSWORD]


def editor_rows_path(entry):
    def path(h, process):
        sheet = open_sheet(h, process)
        table = editor_page(h, sheet)
        show_profile(h, sheet, table, entry.profile)
        type_into_row(h, sheet, table, NAME_ROW, "Profile Name", entry.committed)
        for row, label, secret in entry.rows:
            type_into_row(h, sheet, table, row, label, secret)
        commit(h, sheet)
        stored_lines(h, entry.committed, entry.stored)
        leave_editor(h, sheet, table)
        wait_listed(h, entry.committed)
        return [secret for _, _, secret in entry.rows]
    return path


def globals_password_path(h, process):
    """Commit is disabled again once the commit's worker has handed back."""
    sheet = open_sheet(h, process)
    table = globals_page(h, sheet)
    edit_row(h, sheet, table, PASSWORD_ROW, "Admin Password", GLOBALS_PASSWORD)
    commit(h, sheet)
    # zpkctl takes the new password. It stays the stored one: what holds the stored password in
    # clear is found too.
    set_admin_password(h, GLOBALS_PASSWORD, GLOBALS_PASSWORD)
    close_sheet(h, sheet)
    return [GLOBALS_PASSWORD]


# In this order: the prompt comes before anyone has logged in on the login page.
PATHS = [("the scan dialog's password prompt", scan_prompt_path),
         ("the login page", login_page_path)] + \
        [("the editor's rows of %s" % entry.profile, editor_rows_path(entry))
         for entry in EDITOR_ROWS] + \
        [("the Globals page's password row", globals_password_path)]


def case_secrets_in_memory(h):
    os.environ.pop("ZPK_DEFAULT_ADMIN_PASSWORD", None)
    h.start_simulator()
    installed = password_file(h, INSTALL_PASSWORD)
    for entry in EDITOR_ROWS:
        h.ctl("--admin-password-file", installed, "profile", "add", entry.profile, *entry.fields)
    # Stored before the window starts: what reads the stored password and keeps it shows too.
    set_admin_password(h, INSTALL_PASSWORD, PROMPT_PASSWORD)
    process = h.start_zpk()
    h.wait_label("Status: Connected to Office", 30)

    # Each path's secrets are searched for after it and after every later one; a secret found is
    # reported once, and the other paths still run.
    failures, audited = [], []
    for name, path in PATHS:
        audited += path(h, process)
        hits = memory_hits(process.pid, audited)
        if hits:
            failures.append("after %s:\n  %s" % (name, "\n  ".join(where for _, where in hits)))
            audited = [secret for secret in audited if secret not in {s for s, _ in hits}]
    h.stop_zpk(process)
    if failures:
        raise Failure("secrets left in zpk's memory " + "\n".join(failures))
