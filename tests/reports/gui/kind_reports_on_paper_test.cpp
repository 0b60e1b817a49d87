// Each kind's report printed as it opens: the user asks for it on the report screen, the viewer
// opens, and the print key prints the page to a PDF without a change. The widest amounts and
// names the columns hold must reach the paper, every row's amount and the total.
#include "support/gui/print_samples.h"
#include "support/gui/widget_helpers.h"
#include "support/pdf_text.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/gui/single_windows.h"
#include "core/params.h"
#include "documents/budget_payment/bpln_record.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/counter_documents/raz_record.h"
#include "documents/counter_documents/vnos_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/direct_debit/isk_record.h"
#include "platform/gui/fonts.h"
#include "platform/print/printer_choice.h"
#include "reports/frm_tn_spravki.h"
#include "reports/gui/frm_show_spravki.h"
#include "reports/march_payments.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using storage::Currency;

constexpr int kRows = 12;
const QString kPartyKey = QStringLiteral("BG80BNBG96611020345678");
const QString kOtherKey = QStringLiteral("BG18RZBB91550123456789");
// A name longer than its column: the report cuts it there.
const QString kLongName = QString(85, QChar(u'Ш'));

// Twelve distinct amounts that fill the amount column (nine digits of leva), whose total,
// 9 600 000 089.88, still fits the total's column of thirteen characters.
Currency widestAmount(int n) {
    return Currency::fromUnits(800000000 + n, 9900);
}

QString longDate(int n) {
    return QStringLiteral("%1 март 2008 г.").arg(n, 2, 10, QChar(u'0'));
}

// Twelve copies for reports in the store, numbered from 1, with the widest amounts; `parties`
// fills the date and the parties of copy n.
template <class Document>
void writeTwelve(documents::DocumentStore<Document>& store,
                 const std::function<void(Document&, int)>& parties) {
    for (int n = 1; n <= kRows; ++n) {
        Document d;
        d.Kod = n;
        d.suma = widestAmount(n);
        parties(d, n);
        store.writeSpr(d);
    }
}

// Twelve copies for reports of the kind, all of the one party the test picks; every name is
// longer than its column.
void writeCopies(ReportKind kind) {
    switch (kind) {
    case ReportKind::PlnB:
        writeTwelve<documents::PlnBDocument>(documents::PlnBDocuments(), [](auto& d, int n) {
            d.pDate = longDate(n);
            d.Poluchatel = d.nareditel = kLongName;
            d.IBANp = kPartyKey;
            d.IBANn = kOtherKey;
        });
        break;
    case ReportKind::BPln:
        writeTwelve<documents::BPlnDocument>(documents::BPlnDocuments(), [](auto& d, int n) {
            d.pDate = QDate(2008, 3, n);
            d.Poluchatel = d.nareditel = kLongName;
            d.IBANp = kPartyKey;
            d.budjetKod = QStringLiteral("123456789012345");
        });
        break;
    case ReportKind::Pln:
        writeTwelve<documents::PlnDocument>(documents::PlnDocuments(), [](auto& d, int n) {
            d.pDate = longDate(n);
            d.Poluchatel = d.nareditel = kLongName;
            d.IBANp = kPartyKey;
            d.IBANn = kOtherKey;
        });
        break;
    case ReportKind::Isk:
        writeTwelve<documents::IskDocument>(documents::IskDocuments(), [](auto& d, int n) {
            d.pDate = longDate(n);
            d.Poluchatel = d.Platec = kLongName;
            d.IBANn = kPartyKey;
            d.IBANp = kOtherKey;
        });
        break;
    case ReportKind::Vnos:
        writeTwelve<documents::VnosDocument>(documents::VnosDocuments(), [](auto& d, int n) {
            d.pDate = QDate(2008, 3, n);
            d.nareditel = d.Bankap = kLongName;
            d.IBANp = kPartyKey;
        });
        break;
    case ReportKind::Raz:
        writeTwelve<documents::RazDocument>(documents::RazDocuments(), [](auto& d, int n) {
            d.pDate = QDate(2008, 3, n);
            d.nareditel = d.Poluchatel = kLongName;
            d.IBANn = kPartyKey;
        });
        break;
    case ReportKind::PlnB4:
        break;
    }
}

// Opens the list and clicks its first line, as the user does.
void clickFirstLine(QComboBox* list) {
    list->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = list->view();
    ASSERT_GT(list->count(), 0);
    const QRect line = view->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
    QApplication::processEvents();
}

class KindReportsOnPaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        saved = print::printerChoice();
    }
    void TearDown() override {
        if (QWidget* open = core::OpenSingle(QStringLiteral("frmShowSpravki"))) {
            open->close();
        }
        QApplication::processEvents();
        print::printerChoice() = saved;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    print::PrinterTarget saved;
};

TEST_F(KindReportsOnPaperTest, EachKindsReportPrintedAsItOpensHoldsEveryAmountAndTheTotal) {
    struct Case {
        ReportKind kind;
        bool payeeList; // the party is picked from the payee list, else the orderer list
    };
    const Case cases[] = {
        {ReportKind::PlnB, true}, {ReportKind::BPln, true}, {ReportKind::Pln, true},
        {ReportKind::Isk, true},  {ReportKind::Vnos, true}, {ReportKind::Raz, false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        writeCopies(c.kind);
        door.clear();

        auto* screen = new frmTnSpravki;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(test::showActive(screen));
        screen->Option(c.kind)->click();
        (c.payeeList ? screen->mode2() : screen->mode3())->click();
        test::retype(screen->Date1(), QStringLiteral("01.03.2008"));
        test::retype(screen->Date2(), QStringLiteral("31.03.2008"));
        clickFirstLine(c.payeeList ? screen->Poluchatel() : screen->nareditel());
        QTest::mouseClick(screen->cmdStart(), Qt::LeftButton);
        QApplication::processEvents();

        auto* viewer =
            dynamic_cast<frmShowSpravki*>(core::OpenSingle(QStringLiteral("frmShowSpravki")));
        ASSERT_NE(viewer, nullptr);
        const QString pdf = dir.filePath(QStringLiteral("report-%1.pdf").arg(int(c.kind)));
        print::printerChoice().outputFile = pdf;
        print::printerChoice().orientation = QPageLayout::Portrait;
        test::whenModal([](QWidget* choice) {
            ASSERT_NE(choice, nullptr);
            choice->findChild<QPushButton*>(QStringLiteral("cmdPrint1"))->click();
        });
        QTest::mouseClick(viewer->cmdPrint(), Qt::LeftButton);
        QApplication::processEvents();

        // Nothing to warn of: the report fits the sheet as it opened.
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        const QString text = test::pdfText(pdf);
        ASSERT_FALSE(text.isEmpty());
        // The digits are written out here rather than by the report's own formatter, so that
        // a total the column cannot hold shows as a failure, not as the same overflow twice.
        for (int n = 1; n <= kRows; ++n) {
            const QRegularExpression amount(
                QStringLiteral("\\b8000000%1[.,]99\\b").arg(n, 2, 10, QChar(u'0')));
            EXPECT_TRUE(text.contains(amount)) << n << "\n" << text.toStdString();
        }
        EXPECT_TRUE(
            text.contains(QRegularExpression(QStringLiteral("Всичко:\\s*9600000089[.,]88\\b"))))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Препълва"))) << text.toStdString();
        viewer->close();
        QApplication::processEvents();
    }
}

// docs/print: a firm's payments of March asked for on the report screen, the firm picked as the
// orderer, and printed from the viewer as it opens by "Печата всичко": each page on a sheet.
TEST_F(KindReportsOnPaperTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    ui::installFontSubstitutions();
    test::WriteMarchPayments(110);
    auto* screen = new frmTnSpravki;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(test::showActive(screen));
    screen->Option(ReportKind::Pln)->click();
    screen->mode3()->click();
    test::retype(screen->Date1(), QStringLiteral("01.03.2008"));
    test::retype(screen->Date2(), QStringLiteral("31.03.2008"));
    clickFirstLine(screen->nareditel());
    QTest::mouseClick(screen->cmdStart(), Qt::LeftButton);
    QApplication::processEvents();
    auto* viewer =
        dynamic_cast<frmShowSpravki*>(core::OpenSingle(QStringLiteral("frmShowSpravki")));
    ASSERT_NE(viewer, nullptr);
    test::whenModal([](QWidget* choice) {
        choice->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"))->click();
    });
    test::printSampleByKey(QStringLiteral("report-two-pages"), viewer->cmdPrint());
}

} // namespace
} // namespace tandril::reports
