#!/usr/bin/env bash
# A private wired 802.1X segment for end-to-end tests, torn down whatever happens.
#
# Usage: netns_harness.sh STATE_DIR
#
# Creates two network namespaces of its own: an authenticator namespace with hostapd (wired
# driver, internal EAP server: PEAP, TTLS, TLS and EAP-FAST with PAC provisioning) and dnsmasq,
# and a station namespace holding the other end of a veth pair. Nothing is created in or moved
# out of the caller's namespace. Certificates (a test CA, the server's, a client's, and an
# unrelated CA) are made with openssl in STATE_DIR/certs, laid out as the user's certificate
# stores (Root, MY). When everything runs it writes STATE_DIR/env and prints "ready", then waits
# until its standard input closes (the test ends, passes, fails or crashes) or a signal arrives,
# and removes every process and namespace it made.
set -euo pipefail

state=${1:?usage: netns_harness.sh STATE_DIR}
tag=$$
ns_ap=zpkap$tag
ns_sta=zpksta$tag
if_ap=ap0
if_sta=sta0
bridge=br0
subnet=10.213.77
pids=()

log() { echo "netns_harness: $*" >&2; }

# Namespaces left by an earlier harness that was killed outright (its pid is gone).
remove_stale() {
  local ns pid
  for ns in $(ip netns list 2>/dev/null | awk '{print $1}' | grep -E '^zpk(ap|sta)[0-9]+$' || true); do
    pid=${ns#zpkap}; pid=${pid#zpksta}
    if ! kill -0 "$pid" 2>/dev/null; then
      ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
      ip netns delete "$ns" 2>/dev/null || true
    fi
  done
}

cleanup() {
  trap - EXIT INT TERM HUP
  local ns
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Whatever the test started inside the namespaces (wpa_supplicant, dhclient).
  for ns in "$ns_sta" "$ns_ap"; do
    ip netns pids "$ns" 2>/dev/null | xargs -r kill 2>/dev/null || true
  done
  sleep 0.2
  for ns in "$ns_sta" "$ns_ap"; do
    ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
    ip netns delete "$ns" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

[ "$(id -u)" -eq 0 ] || { log "needs root"; exit 3; }
for tool in ip hostapd dnsmasq openssl; do
  command -v "$tool" >/dev/null || { log "missing $tool"; exit 3; }
done
remove_stale
mkdir -p "$state"
chmod 700 "$state"

make_certificates() {
  local d=$state/certs
  mkdir -p "$d/work" "$d/Root" "$d/MY" "$d/Other"
  (
    cd "$d/work"
    q() { "$@" >/dev/null 2>&1; }
    q openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ../Root/test-ca.pem \
      -subj "/O=ZPK Test/CN=ZPK Test CA" -days 2 -addext basicConstraints=critical,CA:TRUE
    q openssl req -new -newkey rsa:2048 -nodes -keyout ../server.key -out server.csr \
      -subj "/CN=radius.zpk.test"
    printf 'extendedKeyUsage=serverAuth\nsubjectAltName=DNS:radius.zpk.test\n' > server.ext
    q openssl x509 -req -in server.csr -CA ../Root/test-ca.pem -CAkey ca.key -CAcreateserial \
      -out ../server.pem -days 2 -extfile server.ext
    q openssl req -new -newkey rsa:2048 -nodes -keyout ../MY/client.key -out client.csr \
      -subj "/CN=tls-user"
    printf 'extendedKeyUsage=clientAuth\n' > client.ext
    q openssl x509 -req -in client.csr -CA ../Root/test-ca.pem -CAkey ca.key -CAcreateserial \
      -out ../MY/client.pem -days 2 -extfile client.ext
    q openssl req -x509 -newkey rsa:2048 -nodes -keyout other.key -out ../Other/other-ca.pem \
      -subj "/CN=Unrelated CA" -days 2
  )
}

write_hostapd_config() {
  cat > "$state/eap_users" <<'EOF'
"alice"     PEAP,TTLS,FAST
"tls-user"  TLS
"alice"     MSCHAPV2,GTC,TTLS-MSCHAPV2  "s3cret"  [2]
EOF
  cat > "$state/hostapd.conf" <<EOF
interface=$if_ap
bridge=$bridge
driver=wired
ctrl_interface=$state/hostapd
logger_stdout=-1
logger_stdout_level=1
ieee8021x=1
eapol_version=2
use_pae_group_addr=1
eap_server=1
eap_user_file=$state/eap_users
ca_cert=$state/certs/Root/test-ca.pem
server_cert=$state/certs/server.pem
private_key=$state/certs/server.key
pac_opaque_encr_key=000102030405060708090a0b0c0d0e0f
eap_fast_a_id=101112131415161718191a1b1c1d1e1f
eap_fast_a_id_info=zpk-test
eap_fast_prov=3
pac_key_lifetime=604800
pac_key_refresh_time=86400
EOF
}

make_segment() {
  ip netns add "$ns_ap"
  ip netns add "$ns_sta"
  ip link add "$if_sta" netns "$ns_sta" type veth peer name "$if_ap" netns "$ns_ap"
  # hostapd listens on the bridge's port itself: the bridge keeps 802.1X frames (group address
  # 01:80:c2:00:00:03) local to the port as long as its group_fwd_mask leaves them alone.
  ip -n "$ns_ap" link add "$bridge" type bridge
  ip -n "$ns_ap" link set "$if_ap" master "$bridge"
  ip -n "$ns_ap" addr add "$subnet.1/24" dev "$bridge"
  for l in lo "$if_ap" "$bridge"; do ip -n "$ns_ap" link set "$l" up; done
  ip -n "$ns_sta" link set lo up
  ip -n "$ns_sta" link set "$if_sta" up
}

start_daemons() {
  ip netns exec "$ns_ap" hostapd "$state/hostapd.conf" > "$state/hostapd.log" 2>&1 &
  pids+=($!)
  # The wired driver holds UDP port 67 on the port itself, so DHCP is served on the bridge.
  ip netns exec "$ns_ap" dnsmasq --no-daemon --conf-file=/dev/null --port=0 --bind-interfaces \
    --interface="$bridge" --except-interface=lo --dhcp-range="$subnet.10,$subnet.50,255.255.255.0,1h" \
    --dhcp-leasefile="$state/dnsmasq.leases" --dhcp-option=6 --log-dhcp \
    > "$state/dnsmasq.log" 2>&1 &
  pids+=($!)
  local i
  for i in $(seq 1 100); do
    if grep -q "ENABLED" "$state/hostapd.log" 2>/dev/null || [ -S "$state/hostapd/$if_ap" ]; then
      return 0
    fi
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
  done
  log "hostapd did not start:"; cat "$state/hostapd.log" >&2
  exit 4
}

make_certificates
write_hostapd_config
make_segment
start_daemons

cat > "$state/env" <<EOF
NS_AP=$ns_ap
NS_STA=$ns_sta
IF_STA=$if_sta
CERT_DIR=$state/certs
GATEWAY=$subnet.1
SUBNET=$subnet.0/24
EOF
echo ready
# Until the test closes our input (or dies, which closes it too). The reader runs in the
# background so that a signal ends the wait at once and runs the cleanup; a background job's
# input would be /dev/null, so it reads a copy of ours.
exec 3<&0
cat <&3 > /dev/null &
pids+=($!)
wait "$!" || true
