/*
 * Builds the adapter list that SystemNetworkAdapters::List returns by merging the machine's
 * interfaces from getifaddrs with simulated adapters read from entry files in the runtime
 * directory's adapter folder. PublishAdapterEntry writes each simulated entry to a ".tmp" file and
 * then renames it into place, and the reader skips ".tmp" files, so a listing sees either the old
 * entry or the complete new one. FormatAdapterEntry and ParseAdapterEntry define the two-line
 * entry text that the writer and the reader share.
 */
#include "platform/network_adapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"

namespace zpk::platform {

namespace {

constexpr std::string_view kAdapterDir = "adapter";
// Only this many bytes of each entry file are read; anything beyond is ignored before parsing.
constexpr size_t kMaxEntryBytes = 1024;

std::string EntryPath(const std::string& runtimeDir, std::string_view name) {
  return runtimeDir + "/" + std::string(kAdapterDir) + "/" + std::string(name);
}

bool IsDottedIpv4(const std::string& text) {
  in_addr address;
  return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

// getifaddrs yields one record per address, so an interface can appear several times. Records are
// merged by name into one adapter, and only the first IPv4 address seen is kept. Names already in
// the vector are matched too, so they are not duplicated.
bool ListInterfaces(std::vector<NetworkAdapter>* adapters) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0)
    return false;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name)
      continue;
    auto known = std::find_if(adapters->begin(), adapters->end(), [&](const NetworkAdapter& a) {
      return a.description == entry->ifa_name;
    });
    if (known == adapters->end()) {
      adapters->push_back({entry->ifa_name, {}});
      // Re-pointed at the new last element because push_back may have moved the storage.
      known = adapters->end() - 1;
    }
    if (known->firstIpv4.empty() && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
      char text[INET_ADDRSTRLEN] = {};
      auto* address = reinterpret_cast<sockaddr_in*>(entry->ifa_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)))
        known->firstIpv4 = text;
    }
  }
  freeifaddrs(list);
  return true;
}

// The error_code overload turns a missing or unreadable adapter folder into an empty iteration, so
// nothing is added and nothing fails.
void ListSimulated(const std::string& runtimeDir, std::vector<NetworkAdapter>* adapters) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(runtimeDir) / kAdapterDir, error)) {
    if (file.path().extension() != ".tmp")  // an entry being replaced
      files.push_back(file.path());
  }
  // Sorting by path makes simulated adapters appear in file-name order rather than directory
  // order.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxEntryBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // Files that do not parse are skipped silently.
    if (auto adapter = ParseAdapterEntry(text))
      adapters->push_back(*adapter);
  }
}

}  // namespace

bool SystemNetworkAdapters::List(std::vector<NetworkAdapter>* adapters) {
  // Interfaces come first and simulated adapters after them; only a getifaddrs failure makes the
  // call fail.
  adapters->clear();
  if (!ListInterfaces(adapters))
    return false;
  ListSimulated(runtimeDir_.empty() ? RuntimeDir() : runtimeDir_, adapters);
  return true;
}

std::string FormatAdapterEntry(const NetworkAdapter& adapter) {
  return adapter.description + "\n" + adapter.firstIpv4 + "\n";
}

std::optional<NetworkAdapter> ParseAdapterEntry(std::string_view text) {
  size_t end = text.find('\n');
  if (end == 0 || end == std::string_view::npos)
    return std::nullopt;
  NetworkAdapter adapter{std::string(text.substr(0, end)), {}};
  std::string_view rest = text.substr(end + 1);
  adapter.firstIpv4 = std::string(rest.substr(0, rest.find('\n')));
  if (!adapter.firstIpv4.empty() && !IsDottedIpv4(adapter.firstIpv4))
    return std::nullopt;
  return adapter;
}

bool PublishAdapterEntry(const std::string& runtimeDir, std::string_view name,
                         const NetworkAdapter& adapter) {
  if (!EnsureRuntimeDir(runtimeDir, kAdapterDir))
    return false;
  std::string path = EntryPath(runtimeDir, name);
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << FormatAdapterEntry(adapter);
    if (!out.flush())
      return false;
  }
  // The rename replaces the entry in one step, so readers never see a half-written file.
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

bool RemoveAdapterEntry(const std::string& runtimeDir, std::string_view name) {
  std::error_code error;
  // Removing an entry that does not exist returns false.
  return std::filesystem::remove(EntryPath(runtimeDir, name), error) && !error;
}

}  // namespace zpk::platform
