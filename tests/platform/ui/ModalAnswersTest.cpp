/*
 * Checks the helper that answers modal windows from queued handlers, so that a test can call
 * exec() without hanging. Answers are queued first and the window is opened afterwards; an
 * unexpected, missing or unclosed window becomes a test failure. The tests of those failures catch
 * them with CaughtFailures, which must be created before ModalAnswers and stopped after it is
 * destroyed, because its destructor can report as well.
 */
#include "support/ModalAnswers.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The failures a block of the test reports, kept from the test's own result.
class CaughtFailures {
public:
    CaughtFailures()
        : reporter_(std::make_unique<testing::ScopedFakeTestPartResultReporter>(
              testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results_))
    {
    }
    std::vector<std::string> Stop()
    {
        // Destroying the reporter puts the previous one back, so checks made after Stop() count
        // for the test again.
        reporter_.reset();
        std::vector<std::string> texts;
        for (int i = 0; i < results_.size(); ++i)
            texts.emplace_back(results_.GetTestPartResult(i).message());
        return texts;
    }

private:
    // Declared before reporter_, which holds its address: members are destroyed in reverse order,
    // so the array outlives the reporter.
    testing::TestPartResultArray results_;
    std::unique_ptr<testing::ScopedFakeTestPartResultReporter> reporter_;
};

// Q_OBJECT gives the class its own meta-object and name, so a plain QDialog does not match it.
// Being declared in a .cpp, it needs the .moc include at the end.
class NamedDialog : public QDialog {
    Q_OBJECT
};

} // namespace

TEST(ModalAnswers, AnswersTheExpectedWindowsInOrder)
{
    ModalAnswers modals;
    QDialog outer;
    modals.Next<QDialog>([](QDialog& d) {
        QMessageBox box(QMessageBox::Question, "Tessara Work", "Delete?", QMessageBox::Yes | QMessageBox::No,
                        &d);
        EXPECT_EQ(box.exec(), QMessageBox::No); // answered from inside this answer's nested loop
        d.accept();
    });
    // Meant for the box, not the outer dialog: the first answer goes to the dialog and then blocks
    // in box.exec() until this one is used.
    modals.NextBox(QMessageBox::No);
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_TRUE(modals.AllAnswered());
}

TEST(ModalAnswers, ClosesAndReportsAWindowItDidNotExpect)
{
    CaughtFailures failures;
    int result = -1;
    {
        ModalAnswers modals(std::chrono::milliseconds(2000));
        modals.Next<NamedDialog>([](NamedDialog& d) { d.accept(); });
        QDialog other;
        other.setWindowTitle("Other");
        result = other.exec();
    } // the unused answer is reported too
    const auto texts = failures.Stop();
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("unexpected modal QDialog \"Other\""), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("NamedDialog was expected"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("NamedDialog never came"), std::string::npos) << texts[1];
}

TEST(ModalAnswers, NeverWaitsForeverOnAWindowOrForOne)
{
    CaughtFailures failures;
    QElapsedTimer clock;
    clock.start();
    {
        ModalAnswers modals(std::chrono::milliseconds(200));
        modals.Next<QDialog>([](QDialog&) {}); // leaves the window open
        QDialog stuck;
        // The handler leaves the dialog open, so exec() can return only because the helper rejects
        // it after 200 ms.
        EXPECT_EQ(stuck.exec(), QDialog::Rejected);

        modals.Next<QDialog>([](QDialog& d) { d.accept(); });
        // Outlasts the 200 ms limit. The expired answer is reported and dropped, so the destructor
        // adds no third text.
        QTest::qWait(500); // nothing modal comes
        EXPECT_TRUE(modals.AllAnswered());
    }
    const auto texts = failures.Stop();
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("still open 200 ms after its answer"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("no modal QDialog came within 200 ms"), std::string::npos) << texts[1];
}

#include "ModalAnswersTest.moc"
