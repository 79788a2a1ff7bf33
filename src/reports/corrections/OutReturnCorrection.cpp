/*
 * Decides which outings can be corrected and builds the records that change or delete one.
 * OutReturnStamp only strips separators and leaves it to StampDateTime to judge whether the result
 * is a real time. A change is checked first and written to the caller's record only once nothing
 * is refused, while a deletion is built without checks.
 */
#include "reports/corrections/OutReturnCorrection.h"

#include "reports/corrections/DayCorrection.h"
#include "text/TextConversion.h"

namespace {

std::string Narrow(QStringView text, std::size_t maxBytes)
{
    std::string narrow = ToNarrow(text.toString());
    if (narrow.size() > maxBytes)
        narrow.resize(maxBytes);
    return narrow;
}

} // namespace

bool OpensOutReturnCorrection(int adminAuthority, const OutReturnRow& row)
{
    return adminAuthority == 1 && row.userNumber > 0 && !row.recordTime.isEmpty();
}

QString OutReturnStamp(QStringView shownTime)
{
    QString stamp;
    stamp.reserve(shownTime.size());
    for (const QChar c : shownTime)
        if (c != u'-' && c != u':' && c != u' ')
            stamp += c;
    return stamp;
}

// Equal times pass: for an out time of 18:30:00, a return at 18:30:00 is accepted and one at
// 18:29:59 refused. This is checked before the remark, so it is reported first when both are
// wrong.
std::optional<FormError> MakeOutReturnCorrection(const OutReturnCorrectionInput& input, int returnControl,
                                                 int remarkControl, kov_protocol::workOutIn& record)
{
    // Seconds count: the pickers show them and the stamps carry them.
    if (input.returnTime && *input.returnTime < input.outTime)
        return FormError{"IDS_S_RETURN_BEFORE_OUT", {}, returnControl};
    std::string remark;
    try {
        remark = ToNarrow(input.remark);
    } catch (const TextConversionError& e) {
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, remarkControl, e.offending()};
    }
    if (remark.size() > kCorrectionRemarkBytes)
        return FormError{
            "IDS_S_DIGIT_REMARK",
            {static_cast<long long>(kCorrectionRemarkBytes), static_cast<long long>(remark.size())},
            remarkControl};
    record = kov_protocol::workOutIn();
    record.record_stamp = Narrow(input.recordStamp, 14);
    record.user_number = input.userNumber;
    record.out_stamp = Narrow(StampText(input.outTime), 14);
    // Without a return the stamp stays empty, which differs from the "0000" of a deletion.
    if (input.returnTime)
        record.return_stamp = Narrow(StampText(*input.returnTime), 14);
    record.remark = remark;
    return std::nullopt;
}

kov_protocol::workOutIn MakeOutReturnDeletion(QStringView recordStamp, std::int32_t userNumber)
{
    kov_protocol::workOutIn record;
    record.record_stamp = Narrow(recordStamp, 14);
    record.user_number = userNumber;
    // The mark has to be written out here: unlike in a day correction, an empty return stamp means
    // an outing without a return, not a deletion.
    record.out_stamp = std::string_view("0000");
    record.return_stamp = std::string_view("0000");
    return record;
}
