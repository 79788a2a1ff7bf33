#pragma once

#include <QDate>

namespace peer {
class Store;
}

// Fills a store with an installation a person can look at: a company with
// a few levels of departments, about fifty users with Korean and English
// names, the default time code and codes of each kind, terminals, schedules,
// and a month of day results, terminal logs and out/return records up to
// `today`. The same `today` gives the same data.
void SeedDemoData(peer::Store& store, const QDate& today);
