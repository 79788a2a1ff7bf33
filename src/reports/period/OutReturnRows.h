#pragma once

#include "reports/common/ReportFrameRules.h"
#include "reports/corrections/OutReturnRow.h"

#include <list>
#include <vector>

// The out/return report's rows: each outing with the names of its user,
// department and terminals and its duration.

using OutInList = std::list<boost::shared_ptr<kov_protocol::workOutIn>>;

// One row per record, in the server's order. Names come from the lists (the
// last entry with the key wins; none gives an empty text); the duration is
// the return minus the out time, across midnight, only when both exist.
std::vector<OutReturnRow> BuildOutReturnRows(const OutInList& records, const UserList& users,
                                             const DepartmentList& departments, const DeviceList& terminals);
