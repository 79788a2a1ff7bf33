#pragma once

#include "platform/interaction/FormError.h"
#include "protocol/records/workOutIn.h"
#include "reports/corrections/OutReturnRow.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The out/return correction of one outing, without its window.

// Whether a row of the out/return report opens the correction: only for an
// administrator who may change data (authority 1) and a row of a user.
bool OpensOutReturnCorrection(int adminAuthority, const OutReturnRow& row);

// A time as the report shows it ("YYYY-MM-DD hh:mm:ss") as its stamp
// YYYYMMDDhhmmss: every '-', ':' and blank removed. Empty stays empty.
QString OutReturnStamp(QStringView shownTime);

// What the administrator chose. `returnTime` is empty for an outing that
// keeps no return.
struct OutReturnCorrectionInput {
    QString recordStamp; // the record's key, YYYYMMDDhhmmss
    std::int32_t userNumber = -1;
    QDateTime outTime;
    std::optional<QDateTime> returnTime;
    QString remark;
};

// The correction record: the record stamp, the user, the out stamp, the
// return stamp (empty without a return) and the remark; every other byte
// zero. A return before the out time is refused with the focus on
// `returnControl`; a remark longer than 128 bytes or not storable with the
// focus on `remarkControl`.
std::optional<FormError> MakeOutReturnCorrection(const OutReturnCorrectionInput& input, int returnControl,
                                                 int remarkControl, kov_protocol::workOutIn& record);
// The record that deletes the outing: "0000" as both stamps, no remark.
kov_protocol::workOutIn MakeOutReturnDeletion(QStringView recordStamp, std::int32_t userNumber);
