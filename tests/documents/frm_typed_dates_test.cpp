// Dates typed into the entry screens as a user types them: the bare digits the captions ask
// for ("ддммгггг", "ддммгг") reach the box, the stored order and the printed cells; a text that
// reads as no date is told once, naming the box, and left in its box for correction, its field
// keeps what it held until the text reads, and Save stores nothing while it stands; an emptied box
// is the zero date without a word.
#include "support/fixed_clock.h"
#include "support/gui/screen_fixture.h"
#include "support/print_layout_checks.h"

#include "documents/budget_payment/bpln_print.h"
#include "documents/budget_payment/frm_bpln.h"
#include "documents/budget_transfer/frm_plnb.h"
#include "documents/budget_transfer/plnb_print.h"
#include "documents/common/gui/document_print.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril {
namespace {

using documents::BPlnDocument;
using documents::PlnBDocument;

const QDate kFirstDecember(2026, 12, 1);
const QDate kStoredBefore(2008, 3, 5);

// Leaving the box tells what Save would: the box named by its caption.
QString refusalOf(const QString& caption, const QString& typed) {
    return QStringLiteral("Полето „") + caption + QStringLiteral("“ съдържа „") + typed +
           QStringLiteral("“, което не е дата.\r\nВъведете датата във вида дд.мм.гггг.");
}

// One date box: what is typed, the record's field, and the printed cells with the digits the
// cells show of 01.12.2026.
template <class Doc> struct TypedDateBox {
    const char* box;
    QString typed;
    QDate Doc::*field;
    std::vector<const char*> cells;
    QString digits;
};

template <class Screen, class Doc> class TypedDatesFixture : public test::ScreenFixture<Screen> {
protected:
    using Base = test::ScreenFixture<Screen>;

    void typeAndTab(const char* name, const QString& text) {
        test::typeOverAndTab(this->box(name), text);
    }

    // Each case typed and left: the box shows the date; Save stores it; the print of the
    // saved order writes its digits into the date's cells.
    void expectDatesReachBoxRecordAndPaper(const std::vector<TypedDateBox<Doc>>& cases, Doc& record,
                                           documents::DocumentStore<Doc>& store,
                                           const documents::DocumentPrint& print) {
        for (const auto& c : cases) {
            typeAndTab(c.box, c.typed);
            EXPECT_EQ(this->text(c.box), QStringLiteral("01.12.2026"))
                << c.box << " " << c.typed.toStdString();
        }
        this->click("cmdSave");
        EXPECT_TRUE(this->door.messages().empty()) << this->door.texts().join(u'|').toStdString();
        ASSERT_EQ(record.Kod, 1);
        const auto stored = store.read(1);
        ASSERT_TRUE(stored);
        const auto page = documents::FillDocument(print, this->screen->boxTexts(), {}).front();
        for (const auto& c : cases) {
            EXPECT_EQ((*stored).*(c.field), kFirstDecember) << c.box;
            QString printed;
            for (const char* cell : c.cells) {
                printed += test::elementOf(page, QString::fromLatin1(cell)).text;
            }
            EXPECT_EQ(printed, c.digits) << c.box;
        }
    }

    // Each case typed over a stored date and left: one message naming the text, the text
    // kept in the box and the field kept; leaving another box tells nothing more, and Save
    // stops with one message naming the first such box on the screen, the case `first`, by
    // `firstCaption`, storing nothing.
    void expectUnreadDatesToldAndKept(const std::vector<TypedDateBox<Doc>>& cases, Doc& record,
                                      documents::DocumentStore<Doc>& store, const char* otherBox,
                                      std::size_t first, const QString& firstCaption) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
            this->door.clear();
            typeAndTab(c.box, c.typed);
            const auto& screen = *this->screen;
            const QString caption =
                screen.boxSpec(screen.indexOf(QString::fromLatin1(c.box))).label;
            EXPECT_EQ(this->door.texts(), QStringList{refusalOf(caption, c.typed)});
            EXPECT_EQ(this->text(c.box), c.typed);
            EXPECT_EQ(record.*(c.field), kStoredBefore);

            typeAndTab(otherBox, QStringLiteral("X"));
            EXPECT_EQ(this->door.texts().size(), 1);
            EXPECT_EQ(this->text(c.box), c.typed);
            EXPECT_EQ(record.*(c.field), kStoredBefore);
        }
        this->door.clear();
        this->choice = 1; // "Презапис"
        this->click("cmdSave");
        EXPECT_EQ(this->door.texts(),
                  QStringList{QStringLiteral("Полето „") + firstCaption +
                              QStringLiteral("“ съдържа „") + cases.at(first).typed +
                              QStringLiteral("“, което не е дата.\r\nВъведете датата във вида "
                                             "дд.мм.гггг.")});
        EXPECT_EQ(this->asked, 0);
        EXPECT_EQ(QApplication::focusWidget(), this->box(cases.at(first).box));
        this->door.clear();
        const auto stored = store.read(1);
        ASSERT_TRUE(stored);
        for (const auto& c : cases) {
            EXPECT_EQ((*stored).*(c.field), kStoredBefore) << c.box;
            EXPECT_EQ(this->text(c.box), c.typed) << c.box;
        }
        // Corrected, the text is read; emptied, the box is the zero date; neither is told.
        for (const auto& c : cases) {
            typeAndTab(c.box, QStringLiteral("01122026"));
            EXPECT_EQ(record.*(c.field), kFirstDecember) << c.box;
            EXPECT_EQ(this->text(c.box), QStringLiteral("01.12.2026")) << c.box;
            typeAndTab(c.box, QString());
            EXPECT_EQ(record.*(c.field), storage::zeroDate()) << c.box;
        }
        EXPECT_TRUE(this->door.messages().empty()) << this->door.texts().join(u'|').toStdString();
    }

    test::FixedClock clock{QDateTime(QDate(2026, 12, 16), QTime(9, 0))};
};

class PlnBTypedDatesTest : public TypedDatesFixture<documents::frmPlnB, PlnBDocument> {
protected:
    void SetUp() override {
        Base::SetUp();
        documents::PlnBRecord = PlnBDocument{};
        documents::PlnBFromArchive = 0;
    }
};

class BPlnTypedDatesTest : public TypedDatesFixture<documents::frmBPln, BPlnDocument> {
protected:
    void SetUp() override {
        Base::SetUp();
        documents::BPlnRecord = BPlnDocument{};
        documents::BPlnFromArchive = 0;
    }
};

TEST_F(PlnBTypedDatesTest, BareDigitsAsTheCaptionsAskReachTheBoxTheStoredOrderAndThePaper) {
    open();
    using D = PlnBDocument;
    expectDatesReachBoxRecordAndPaper(
        {
            {"period1",
             QStringLiteral("01122026"),
             &D::period1,
             {"otD1", "otD2", "otM1", "otM2", "otG1", "otG2", "otG3", "otG4"},
             QStringLiteral("01122026")},
            {"period2",
             QStringLiteral("011226"),
             &D::period2,
             {"doD1", "doD2", "doM1", "doM2", "doG1", "doG2", "doG3", "doG4"},
             QStringLiteral("01122026")},
            {"DocDate",
             QStringLiteral("011226"),
             &D::DocDate,
             {"DD1", "DD2", "DM1", "DM2", "DG1", "DG2", "DG3", "DG4"},
             QStringLiteral("01122026")},
            {"WorkDate",
             QStringLiteral("01122026"),
             &D::WorkDate,
             {"di1", "di2", "mi1", "mi2", "gi3", "gi4"},
             QStringLiteral("011226")},
        },
        documents::PlnBRecord, documents::PlnBDocuments(), documents::PlnBPrint());
}

TEST_F(BPlnTypedDatesTest, BareDigitsAsTheCaptionsAskReachTheBoxTheStoredOrderAndThePaper) {
    open();
    using D = BPlnDocument;
    expectDatesReachBoxRecordAndPaper(
        {
            {"period1",
             QStringLiteral("011226"),
             &D::period1,
             {"otM1", "otM2", "otG1", "otG2"},
             QStringLiteral("1226")},
            {"period2",
             QStringLiteral("01122026"),
             &D::period2,
             {"doM1", "doM2", "doG1", "doG2"},
             QStringLiteral("1226")},
            {"DocDate",
             QStringLiteral("01122026"),
             &D::DocDate,
             {"DD1", "DD2", "DM1", "DM2", "DG1", "DG2"},
             QStringLiteral("011226")},
            {"WorkDate",
             QStringLiteral("011226"),
             &D::WorkDate,
             {"di1", "di2", "mi1", "mi2", "gi3", "gi4"},
             QStringLiteral("011226")},
        },
        documents::BPlnRecord, documents::BPlnDocuments(), documents::BPlnPrint());
}

TEST_F(PlnBTypedDatesTest, ATextThatIsNoDateIsToldOnceAndLeftForCorrection) {
    using D = PlnBDocument;
    D stored;
    stored.Kod = 1;
    stored.period1 = stored.period2 = stored.DocDate = stored.WorkDate = kStoredBefore;
    documents::PlnBDocuments().write(stored);
    documents::PlnBRecord = stored;
    open();
    expectUnreadDatesToldAndKept(
        {
            {"period1", QStringLiteral("31.02.2008"), &D::period1, {}, {}},
            {"period2", QStringLiteral("31022008"), &D::period2, {}, {}},
            {"DocDate", QStringLiteral("5.3"), &D::DocDate, {}, {}},
            {"WorkDate", QStringLiteral("abc"), &D::WorkDate, {}, {}},
        },
        documents::PlnBRecord, documents::PlnBDocuments(), "osnovanie", 2,
        QStringLiteral("Дата на документа"));
}

TEST_F(PlnBTypedDatesTest, ADateKeyWritesItsBoxesAndLeavesAnotherBoxsTextForCorrection) {
    using D = PlnBDocument;
    D& r = documents::PlnBRecord;
    r.period1 = r.period2 = r.WorkDate = kStoredBefore;
    open();
    typeAndTab("period1", QStringLiteral("abc"));
    typeAndTab("WorkDate", QStringLiteral("xyz"));
    ASSERT_EQ(door.texts().size(), 2);
    // The picked day is the one period1 already holds: the box shows it all the same.
    dialogs.runDate = [](QDate& d) {
        d = kStoredBefore;
        return true;
    };
    QTest::mouseClick(screen->key(QStringLiteral("cmdM1")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(text("period1"), QStringLiteral("05.03.2008"));
    EXPECT_EQ(text("period2"), QStringLiteral("31.03.2008"));
    EXPECT_EQ(r.period2, QDate(2008, 3, 31));
    EXPECT_EQ(text("WorkDate"), QStringLiteral("xyz"));
    EXPECT_EQ(r.WorkDate, kStoredBefore);
    EXPECT_EQ(door.texts().size(), 2);
}

TEST_F(BPlnTypedDatesTest, ATextThatIsNoDateIsToldOnceAndLeftForCorrection) {
    using D = BPlnDocument;
    D stored;
    stored.Kod = 1;
    stored.pDate = stored.period1 = stored.period2 = stored.DocDate = stored.WorkDate =
        kStoredBefore;
    documents::BPlnDocuments().write(stored);
    documents::BPlnRecord = stored;
    open();
    expectUnreadDatesToldAndKept(
        {
            {"pDate", QStringLiteral("31.02.2008"), &D::pDate, {}, {}},
            {"period1", QStringLiteral("011326"), &D::period1, {}, {}},
            {"DocDate", QStringLiteral("31.02.2008"), &D::DocDate, {}, {}},
        },
        documents::BPlnRecord, documents::BPlnDocuments(), "osnovanie", 0,
        QStringLiteral("Номер и дата на подаване"));
}

} // namespace
} // namespace tandril
