#pragma once

#include "platform/interaction/FormError.h"
#include "protocol/records/workResult.h"
#include "protocol/records/workResultUowt.h"
#include "reports/day/DayResultRow.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

class DayRowReferences;

// The check-in/out correction of one user's day, without its window: which
// report rows open it, the day result it shows, and the record it sends.

// A remark travels in 128 bytes (CP949).
inline constexpr std::size_t kCorrectionRemarkBytes = 128;

// Whether a report row opens the correction: only for an administrator who
// may change data (authority 1), and only on one user's day: a summary row
// has no day, a cleared or summary row no user number above 0.
bool OpensDayCorrection(int adminAuthority, QStringView day, std::int32_t userNumber);
bool OpensDayCorrection(int adminAuthority, const DayResultRow& row);

// The day as the correction keeps it: the report's text with every '-'
// removed (YYYY-MM-DD becomes YYYYMMDD).
QString CorrectionDay(QStringView shownDay);

// The date and time of a stamp YYYYMMDDhhmmss (exactly fourteen characters
// of a real date and time), or of a day YYYYMMDD at 00:00:00; nothing else.
std::optional<QDateTime> StampDateTime(QStringView stamp);
std::optional<QDateTime> DayDateTime(QStringView day);
// "%.04d%.02d%.02d%.02d%.02d%.02d" of a date and time, seconds included.
QString StampText(const QDateTime& value);

// The fields the correction shows of a day result: the day as received
// (YYYYMMDD), the user with name and department, the work code with name
// and kind, the punches, schedule and window stamps, the remark and the
// terminals. Every other field stays cleared.
void FillCorrectionRow(const kov_protocol::workResultUowt& result, const DayRowReferences& references,
                       DayResultRow& row);

// What the administrator chose. A ticked delete wins over update.
struct DayCorrectionInput {
    QString day; // YYYYMMDD
    std::int32_t userNumber = -1;
    bool updateCheckIn = false;
    bool updateCheckOut = false;
    bool deleteCheckIn = false;
    bool deleteCheckOut = false;
    QDateTime checkIn;
    QDateTime checkOut;
    QString remark;
};

// The correction record: the day, the user, each punch as its new stamp,
// "9999" to keep it or empty to delete it, and the remark; every other byte
// zero. A remark longer than 128 bytes or not storable is refused with the
// focus on `remarkControl`.
std::optional<FormError> MakeDayCorrection(const DayCorrectionInput& input, int remarkControl,
                                           kov_protocol::workResult& record);
// The record that deletes both punches and the remark of the day.
kov_protocol::workResult MakeDayDeletion(QStringView day, std::int32_t userNumber);
