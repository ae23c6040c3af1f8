#pragma once
// The region list's search: a node matches when the query is part of its name, its id name, its country
// code or the English name of its country, ignoring case and accents ("zur" finds "Zürich", "DE" finds
// "Germany - Frankfurt"). A blank query matches every node.

#include "api/models/vpn_node.h"

#include <QString>

namespace ostrel {

bool matchesNodeSearch(const VpnNode &node, const QString &query);

} // namespace ostrel
