#pragma once

#include "platform/interaction/FormError.h"

#include <QDate>

#include <optional>
#include <string>
#include <utility>

// The period of a re-processing request, without a widget.

// The first and the last day of the month of `day`.
std::pair<QDate, QDate> MonthPeriod(const QDate& day);

// A period whose first day lies after its last is refused at the from picker.
std::optional<FormError> CheckReprocessPeriod(const QDate& from, const QDate& to);

// A day as the request carries it: "YYYYMMDD".
std::string ReprocessDayText(const QDate& day);
