/*
 * Answers station, interface and regulatory questions by sending one generic-netlink request to
 * the nl80211 family and handing each reply's attribute bytes to a parser, returning the first
 * reply that parses. Open must succeed first: it allocates the socket and resolves the family id,
 * and until then Ask returns nothing. For each request, a Collected record lives on the stack and
 * is shared with three libnl callbacks. They append reply payloads, mark the end on a finish or
 * acknowledgement, and record a netlink error.
 */
#include "mrwd/nl80211_client.h"

#include <linux/nl80211.h>
#include <netlink/genl/ctrl.h>
#include <netlink/genl/genl.h>
#include <netlink/netlink.h>

namespace zpk::mrwd {
namespace {

// State of one Ask: payloads in arrival order, the error code from a netlink error message, and
// whether the exchange has ended.
struct Collected {
  std::vector<std::vector<uint8_t>> replies;
  int error = 0;
  bool done = false;
};

// Copies the attributes that follow the generic-netlink header (no family header, hence 0); a
// message without attributes adds nothing.
int OnValid(nl_msg* message, void* context) {
  auto* collected = static_cast<Collected*>(context);
  auto* header = static_cast<genlmsghdr*>(nlmsg_data(nlmsg_hdr(message)));
  auto* data = reinterpret_cast<const uint8_t*>(genlmsg_attrdata(header, 0));
  int length = genlmsg_attrlen(header, 0);
  if (length > 0)
    collected->replies.emplace_back(data, data + length);
  return NL_OK;
}

int OnFinish(nl_msg*, void* context) {
  static_cast<Collected*>(context)->done = true;
  return NL_SKIP;
}

// A netlink error ends the exchange, and Ask then throws away any replies already collected.
int OnError(sockaddr_nl*, nlmsgerr* error, void* context) {
  auto* collected = static_cast<Collected*>(context);
  collected->error = error->error;
  collected->done = true;
  return NL_STOP;
}

}  // namespace

Nl80211Client::~Nl80211Client() {
  if (socket_ != nullptr)
    nl_socket_free(socket_);
}

// A second call on an open client returns true at once; on failure the socket is freed and reset,
// so a later call can retry.
bool Nl80211Client::Open(std::string* error) {
  if (socket_ != nullptr)
    return true;
  socket_ = nl_socket_alloc();
  if (socket_ == nullptr) {
    *error = "cannot allocate a netlink socket";
    return false;
  }
  // Short-circuit: family_ is resolved only after the connect succeeds.
  if (genl_connect(socket_) < 0 || (family_ = genl_ctrl_resolve(socket_, "nl80211")) < 0) {
    *error = "nl80211 is not available (no wireless stack)";
    nl_socket_free(socket_);
    socket_ = nullptr;
    return false;
  }
  return true;
}

std::vector<std::vector<uint8_t>> Nl80211Client::Ask(uint8_t command, bool dump, uint16_t attribute,
                                                     uint32_t value) {
  Collected collected;
  if (socket_ == nullptr)
    return {};
  nl_msg* message = nlmsg_alloc();
  if (message == nullptr)
    return {};
  // A dump asks for every matching object in a multi-part reply; an attribute of 0 means the
  // request carries no u32 attribute.
  bool built = genlmsg_put(message, NL_AUTO_PORT, NL_AUTO_SEQ, family_, 0, dump ? NLM_F_DUMP : 0,
                           command, 0) != nullptr &&
               (attribute == 0 || nla_put_u32(message, attribute, value) == 0);
  nl_cb* callbacks = nl_cb_alloc(NL_CB_DEFAULT);
  if (built && callbacks != nullptr) {
    nl_cb_set(callbacks, NL_CB_VALID, NL_CB_CUSTOM, OnValid, &collected);
    nl_cb_set(callbacks, NL_CB_FINISH, NL_CB_CUSTOM, OnFinish, &collected);
    // An acknowledgement also ends the exchange, so a request that is not a dump stops after its
    // reply.
    nl_cb_set(callbacks, NL_CB_ACK, NL_CB_CUSTOM, OnFinish, &collected);
    nl_cb_err(callbacks, NL_CB_CUSTOM, OnError, &collected);
    if (nl_send_auto(socket_, message) >= 0) {
      // Receives until a callback marks the end; a receive failure also leaves the loop, with
      // whatever was collected.
      while (!collected.done && nl_recvmsgs(socket_, callbacks) >= 0) {
      }
    }
  }
  if (callbacks != nullptr)
    nl_cb_put(callbacks);
  nlmsg_free(message);
  // Any netlink error gives the same empty result as no replies, so the lookups return nullopt.
  if (collected.error != 0)
    return {};
  return std::move(collected.replies);
}

std::optional<StationInfo> Nl80211Client::Station(uint32_t ifindex) {
  for (const auto& reply : Ask(NL80211_CMD_GET_STATION, true, NL80211_ATTR_IFINDEX, ifindex)) {
    if (auto station = ParseStationAttributes(reply))
      return station;
  }
  return std::nullopt;
}

std::optional<InterfaceInfo> Nl80211Client::Interface(uint32_t ifindex) {
  for (const auto& reply : Ask(NL80211_CMD_GET_INTERFACE, false, NL80211_ATTR_IFINDEX, ifindex)) {
    if (auto info = ParseInterfaceAttributes(reply))
      return info;
  }
  return std::nullopt;
}

// Without a wiphy no attribute is sent, which asks for the global domain.
std::optional<RegulatoryInfo> Nl80211Client::Regulatory(std::optional<uint32_t> wiphy) {
  auto replies = wiphy ? Ask(NL80211_CMD_GET_REG, false, NL80211_ATTR_WIPHY, *wiphy)
                       : Ask(NL80211_CMD_GET_REG, false, 0, 0);
  for (const auto& reply : replies) {
    if (auto info = ParseRegulatoryAttributes(reply))
      return info;
  }
  return std::nullopt;
}

}  // namespace zpk::mrwd
