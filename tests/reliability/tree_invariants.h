#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/registry.h"

// The invariants of a configuration tree that no crash, concurrent writer or hostile file may
// break: the profile count matches the profile keys, every profile and GlobalConfig key is whole,
// names are unique and valid, ActiveConfig and autoProfile stay in range, and every secret
// unscrambles to a text the writer stored.

namespace zpk::reliability {

// The texts a harness stores as secrets (pass phrases, EAP user names and passwords, administrator
// passwords). A secret that unscrambles to anything else is corrupt.
using KnownSecrets = std::set<std::string>;

// One line per broken invariant, naming the key and value; empty when the tree is consistent.
std::vector<std::string> CheckTree(platform::Registry& registry, const KnownSecrets& secrets);

}  // namespace zpk::reliability
