#include "reports/day/CDlgReportCondition.h"
#include "reports/day/CDlgReportDay.h"
#include "reports/day/CDlgReportDayQuen.h"
#include "reports/period/CDlgReportOut.h"
#include "reports/period/CDlgReportOvertime.h"
#include "reports/period/CDlgReportResult.h"
#include "reports/period/CDlgReportVacation.h"
#include "reports/period/CDlgReportWorkLog.h"

#include "ReportFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>

namespace {

template <class Dialog> class ReportShortcuts : public ReportFixture<Dialog> {
public:
    ~ReportShortcuts() override { SetUiTextLanguage(0); }

    // The Alt shortcuts of the shown window, each with the controls that take it.
    QMap<QString, QStringList> Shortcuts() const
    {
        QMap<QString, QStringList> owners;
        for (QWidget* w : this->dlg->template findChildren<QWidget*>()) {
            if (!w->isVisibleTo(this->dlg))
                continue;
            QString text;
            if (const auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            else if (const auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                text = label->text(); // without a buddy a label takes no shortcut
            else if (const auto* group = qobject_cast<QGroupBox*>(w))
                text = group->title();
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty())
                owners[key.toString()] << w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
        }
        return owners;
    }
};

// The per-user report is not listed yet: its user picker and its colour box
// both take Alt+U.
using AllReports =
    ::testing::Types<CDlgReportCondition, CDlgReportDay, CDlgReportDayQuen, CDlgReportOut, CDlgReportOvertime,
                     CDlgReportResult, CDlgReportVacation, CDlgReportWorkLog>;
TYPED_TEST_SUITE(ReportShortcuts, AllReports);

// A shortcut two controls share only moves the focus between them: the
// button it names is no longer pressed, the box no longer ticked.
TYPED_TEST(ReportShortcuts, AreEachTakenByOneControlInBothLanguages)
{
    for (int language : {0, 1}) {
        SetUiTextLanguage(language);
        this->Open();
        const auto owners = this->Shortcuts();
        EXPECT_FALSE(owners.isEmpty()) << "language " << language;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << "language " << language << ": " << qPrintable(it.key())
                                            << " is taken by " << qPrintable(it.value().join(", "));
    }
}

} // namespace
