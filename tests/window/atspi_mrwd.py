"""The window against mrwd: a wired port in network namespaces of the case's own (the namespace
harness of tests/mrwd), DHCP from dnsmasq, and the status page showing the profile and the leased
address. Needs root for the namespaces; without it the case is skipped."""
import os
import subprocess

from atspi_e2e import Failure, Skipped, eventually


def skip(reason):
    raise Skipped(reason)


def start_segment(h):
    state = os.path.join(h.dir, "segment")
    segment = subprocess.Popen(
        ["bash", os.path.join(h.source, "tests/mrwd/netns_harness.sh"), state],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    h.processes.append(segment)
    if segment.stdout.readline().strip() != "ready":
        skip("the namespace harness did not start")
    values = {}
    with open(os.path.join(state, "env")) as env:
        for line in env:
            key, _, value = line.strip().partition("=")
            values[key] = value
    return values


def case_mrwd_connected(h):
    if os.geteuid() != 0:
        skip("needs root to make network namespaces")
    segment = start_segment(h)
    admin = os.path.join(h.dir, "admin")
    with open(admin, "w") as file:
        file.write("VIDOVU\n")
    h.ctl("reg", "import", os.path.join(h.source, "sim/installer.reg"))
    # On a wired port the SSID plays no part; it names the connection on the status page.
    h.ctl("profile", "add", "Wired", "SSID=Wired", "--admin-password-file", admin)
    h.ctl("profile", "activate", "Wired", "--admin-password-file", admin)
    log = open(os.path.join(h.dir, "mrwd.log"), "w")
    h.processes.append(subprocess.Popen(
        ["ip", "netns", "exec", segment["NS_STA"], os.environ["ZPK_MRWD"], "--interface",
         segment["IF_STA"], "--registry", h.registry, "--runtime-dir", h.runtime],
        stdout=log, stderr=log))
    subnet = segment["GATEWAY"].rsplit(".", 1)[0] + "."
    h.start_zpk()
    status = h.wait_label("Status: Connected to Wired", 60)
    if status != "Status: Connected to Wired":
        raise Failure("status line %r" % status)
    ip = eventually(lambda: (h.label_starting(h.window, "IP:") or "").startswith(
        "IP:       " + subnet) and h.label_starting(h.window, "IP:"), 60, "the leased address")
    print("status page:", status, "/", ip)
    h.screenshot("mrwd_connected")
