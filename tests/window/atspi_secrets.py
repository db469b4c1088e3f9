"""Secrets in zpk's memory, end to end: after an administrator logs in and commits a profile with
a pass phrase, the memory of the running window (all that a core dump of it would hold) keeps
neither of them in clear, in UTF-8 or in UTF-16 (Qt's own text encoding). The simulator plays
the driver and keeps the pass phrase legitimately; only zpk is searched."""
import os
import re
import signal
import tempfile

import pyatspi

from atspi_e2e import Failure, eventually
from atspi_editor import commit_done, editor_page, new_office_profile
from atspi_globals import INSTALL_PASSWORD, keys, log_in, open_sheet, showing, shown_button, start
from atspi_mainpage import combo_entries, profile_combo

# Distinctive, so that a hit in the dump can only be the typed secret.
ADMIN_PASSWORD = "Zq7-admin-wipe-check"
PASSPHRASE = "Zq7-passphrase-wipe-check"
PROFILE = "Wipe Check"


def set_admin_password(h, password):
    """The administrator password, changed with zpkctl before the window starts."""
    with tempfile.NamedTemporaryFile("w", dir=h.dir, delete=False) as old, \
            tempfile.NamedTemporaryFile("w", dir=h.dir, delete=False) as new:
        old.write(INSTALL_PASSWORD)
        new.write(password)
    h.ctl("--admin-password-file", old.name, "global", "set",
          "--new-admin-password-file", new.name)
    os.remove(old.name)
    os.remove(new.name)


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
    """Where the memory of `pid`, stopped meanwhile, holds any of `secrets` in UTF-8 or UTF-16."""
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
                        hits.append("%s (%s) at %#x in %s" % (secret, encoding,
                                                              region["start"] + at,
                                                              region["name"]))
                        at = data.find(pattern, at + 1)
    finally:
        os.kill(pid, signal.SIGCONT)
    return hits


def show_first_profile(h, sheet, table):
    """Picks the first entry of the editor's profile drop-down (the upper of its two)."""
    combos = [n for n in h.descendants(sheet)
              if n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)]
    upper = min(combos, key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
    h.click(upper)
    eventually(lambda: combo_entries(h, upper, only_showing=True), 10, "the profile list open")
    keys("Home", "Return")
    eventually(lambda: not h.find(table, lambda n: n.name == PROFILE and showing(n)), 15,
               "another profile in the editor")


def case_secrets_in_memory(h):
    os.environ.pop("ZPK_DEFAULT_ADMIN_PASSWORD", None)
    process = start(h)
    set_admin_password(h, ADMIN_PASSWORD)
    sheet = open_sheet(h, process)
    log_in(h, sheet, ADMIN_PASSWORD)
    h.button(sheet, "Logout")
    table = editor_page(h, sheet)

    new_office_profile(h, process, sheet, table, PROFILE, PASSPHRASE)
    h.click(shown_button(h, sheet, "Commit"))
    commit_done(h, sheet)
    stored = h.ctl("profile", "show", PROFILE).stdout
    if "WPA2 PSK" not in stored:
        raise Failure("profile as stored:\n%s" % stored)
    # While the editor shows the profile it holds its secrets, which a second commit writes; they
    # go when it shows another one.
    show_first_profile(h, sheet, table)
    keys("Escape")
    eventually(lambda: not showing(sheet), 15, "the sheet to close")
    # The main page then reads every profile, secrets included, on a worker; the search starts
    # once the list it hands back shows.
    eventually(lambda: PROFILE in combo_entries(h, profile_combo(h)), 20,
               "the main page listing the new profile")

    hits = memory_hits(process.pid, [ADMIN_PASSWORD, PASSPHRASE])
    if hits:
        raise Failure("secrets left in zpk's memory:\n  " + "\n  ".join(hits))
    h.stop_zpk(process)

