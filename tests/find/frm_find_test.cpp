// The find-list window and the caller's protocol: keys, choosing, cancelling, the title, and
// the modal pick through clsFind and the directories' choose procedures.
#include "find_fixture.h"

#include "find/cls_find.h"
#include "find/frm_find.h"
#include "find/gui/find_list_box.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "support/gui/captions.h"
#include "support/gui/widget_helpers.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

using namespace tandril;
using test::FindTest;

namespace {

// Runs `act` on the find list once it is shown modally.
void whenShown(std::function<void(find::frmFind&)> act) {
    // This only arranges for `act` to run later, so it has to come before the call that opens the
    // window: that call does not return until the window is closed.
    test::whenModal([act](QWidget* modal) {
        auto* w = qobject_cast<find::frmFind*>(modal);
        ASSERT_NE(w, nullptr);
        act(*w);
    });
}

class FrmFindTest : public FindTest {
protected:
    void SetUp() override {
        FindTest::SetUp();
        fillKlients(30);
    }
};

TEST_F(FrmFindTest, ShowsTheListHeaderAndCount) {
    // The kind is set before the window is made, and load() then fills it without a modal loop. No
    // caption was set for this showing, so the title is the program's own name.
    find::FindKind = find::kFindKlient;
    find::frmFind w;
    w.load();
    EXPECT_EQ(w.Spisak()->lineCount(), 30);
    EXPECT_EQ(w.Label(1)->text(), QStringLiteral("Прочетени 30 записа."));
    EXPECT_EQ(w.Label(2)->text(), QStringLiteral("Име на контрагента"));
    EXPECT_EQ(w.cmdOK()->text(), QStringLiteral("Избор"));
    EXPECT_EQ(w.cmdExit()->text(), QStringLiteral("Отказ"));
    EXPECT_EQ(w.cmdNext()->toolTip(), QStringLiteral("Следваща страница"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tandril"));
}

TEST_F(FrmFindTest, EscapeCancelsFromTheListOrAKey) {
    // Escape has to reach the window whether the list or a button has the focus. Cancelling sets
    // FindKind back to kFindNone, so each pass chooses the kind again.
    for (bool onKey : {false, true}) {
        find::FindKind = find::kFindKlient;
        find::frmFind w;
        w.load();
        w.show();
        QWidget* target = onKey ? static_cast<QWidget*>(w.cmdNext()) : w.Spisak();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_TRUE(w.cancelled());
        EXPECT_EQ(w.Name(), QString());
        EXPECT_EQ(find::FindKind, find::kFindNone);
    }
}

TEST_F(FrmFindTest, EnterInTheListChoosesTheSelectedLine) {
    find::FindKind = find::kFindKlient;
    find::frmFind w;
    w.load();
    w.show();
    QTest::mouseClick(w.cmdNext(), Qt::LeftButton); // from line 0 to 22
    EXPECT_EQ(w.Spisak()->selectedLine(), 22);
    QTest::keyClick(w.Spisak(), Qt::Key_Down); // the user's own move
    QTest::keyClick(w.Spisak(), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(find::LineKey(w.Name()), 24);
    EXPECT_EQ(find::FindWindow.CurrentLine, 22);
}

// The counterparty list always has a line selected when it has lines: a line left beyond it
// by an earlier use (a longer list) gives way to the first. Only an empty list has none, and
// choosing from it gives nothing.
TEST_F(FrmFindTest, TheCounterpartyListSelectsItsFirstLineWhenTheLastOneUsedIsNotThere) {
    find::FindWindow.CurrentLine = 99; // beyond the list
    find::FindKind = find::kFindKlient;
    find::frmFind w;
    w.load();
    w.show();
    EXPECT_EQ(w.Spisak()->selectedLine(), 0);
    QTest::keyClick(w.Spisak(), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(find::LineKey(w.Name()), 1);

    // A filter that no name matches gives an empty list. Pressing the choose button still ends in
    // Accepted, so the result alone does not tell that something was picked; the empty Name does.
    core::SearchText = QStringLiteral("няма такава");
    find::FindWindow.CurrentLine = 5;
    find::FindKind = find::kFindKlient;
    find::frmFind none;
    none.load();
    none.show();
    EXPECT_EQ(none.Spisak()->selectedLine(), -1);
    QTest::mouseClick(none.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(none.result(), QDialog::Accepted);
    EXPECT_EQ(none.Name(), QString());
    core::SearchText.clear();
}

TEST_F(FrmFindTest, TheListBoxMovesByKeysAndPicksByDoubleClick) {
    struct Case {
        std::vector<Qt::Key> keys;
        int key; // the counterparty picked by Enter
    };
    const Case cases[] = {
        {{Qt::Key_End}, 30},
        {{Qt::Key_End, Qt::Key_Up, Qt::Key_Up}, 28},
        {{Qt::Key_Home, Qt::Key_Down}, 2},
        {{Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp}, 1},
        {{Qt::Key_Home, Qt::Key_Up}, 1},
    };
    for (const Case& c : cases) {
        find::FindKind = find::kFindKlient;
        find::frmFind w;
        w.load();
        w.show();
        for (Qt::Key key : c.keys) {
            QTest::keyClick(w.Spisak(), key);
        }
        QTest::keyClick(w.Spisak(), Qt::Key_Return);
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(find::LineKey(w.Name()), c.key);
    }
    find::FindKind = find::kFindKlient;
    find::frmFind w;
    w.load();
    w.show();
    QTest::keyClick(w.Spisak(), Qt::Key_Home);
    // The rectangle is that of the third line in the viewport, which is where a scroll area takes
    // its mouse events. Home brings the top of the list into view first; an empty rectangle would
    // give the double click no line to hit.
    const QRect third = w.Spisak()->lineRect(2);
    ASSERT_FALSE(third.isEmpty());
    QTest::mouseDClick(w.Spisak()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(find::LineKey(w.Name()), 3);
}

TEST_F(FrmFindTest, APickThroughClsFindHandsBackTheLineAndClearsFindKind) {
    find::FindKind = find::kFindKlient;
    find::SetFindCaption(QStringLiteral("Контрагенти"));
    QString title;
    whenShown([&](find::frmFind& w) {
        title = w.windowTitle();
        ASSERT_FALSE(w.Spisak()->lineRect(4).isEmpty());
        QTest::mouseClick(w.Spisak()->viewport(), Qt::LeftButton, {},
                          w.Spisak()->lineRect(4).center());
        QTest::mouseClick(w.cmdOK(), Qt::LeftButton);
    });
    const QString line = reference::ChooseKlient();
    EXPECT_EQ(title, QStringLiteral("Контрагенти"));
    EXPECT_EQ(find::LineKey(line), 5);
    EXPECT_TRUE(line.startsWith(QStringLiteral("    5 | ФИРМА 5")));
    EXPECT_EQ(find::FindKind, find::kFindNone);

    // The title served one showing only.
    find::FindKind = find::kFindKlient;
    whenShown([&](find::frmFind& w) {
        title = w.windowTitle();
        QTest::mouseClick(w.cmdExit(), Qt::LeftButton);
    });
    EXPECT_EQ(reference::ChooseKlient(), QString());
    EXPECT_EQ(title, QStringLiteral("Tandril"));
    EXPECT_EQ(find::FindKind, find::kFindNone);
}

TEST_F(FrmFindTest, CancelledParagraphPickGivesNothing) {
    reference::ParagrafRow p;
    p.row = 1;
    // Twelve characters fill the code column of the list to its last place, so ParagrafCodeOfLine
    // has to read the code back without losing its end.
    p.kod = QStringLiteral("999-12-34-56");
    p.ime = QStringLiteral("Текст");
    reference::ParagrafTable().write(p);
    find::FindKind = find::kFindParagraf;
    whenShown([](find::frmFind& w) { QTest::keyClick(w.Spisak(), Qt::Key_Escape); });
    EXPECT_EQ(reference::ChooseParagraf(), QString());

    find::FindKind = find::kFindParagraf;
    whenShown([](find::frmFind& w) { QTest::keyClick(w.Spisak(), Qt::Key_Return); });
    EXPECT_EQ(reference::ParagrafCodeOfLine(reference::ChooseParagraf()),
              QStringLiteral("999-12-34-56"));
}

// Writes the screenshot of the find list when TANDRIL_SCREENS_DIR names a folder
// (scripts/screens.sh).
TEST_F(FrmFindTest, NoCaptionIsClipped) {
    // The substitutions go in before the window is made, so that its captions are measured in the
    // fonts they will be shown in.
    ui::installFontSubstitutions();
    find::FindKind = find::kFindKlient;
    find::frmFind w;
    w.setWindowTitle(QStringLiteral("Контрагенти"));
    w.load();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QStringList clipped = test::clippedCaptions(w);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

TEST_F(FrmFindTest, Screenshot) {
    const QString folder = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    // The fixture's thirty numbered rows give way to a short list of realistic names.
    reference::KlientTable().dropTable();
    const char16_t* names[][3] = {
        {u"Агро Трейд ООД", u"Обединена българска банка", u"с договор 12/2008"},
        {u"Булстрой АД", u"Банка ДСК", u""},
        {u"Валентина Петрова", u"Пощенска банка", u"пенсия"},
        {u"Витоша Консулт ЕООД", u"УниКредит Булбанк", u"консултации"},
        {u"Енергоснабдяване ЕАД", u"Райфайзенбанк", u"ток за офиса"},
        {u"Златен лъв ООД", u"Централна кооперативна банка", u""},
        {u"Иванов и синове", u"Първа инвестиционна банка", u"наем"},
    };
    std::int32_t n = 1;
    for (const auto& row : names) {
        auto k = Klient(n, QString::fromUtf16(row[0]));
        k.BankIme = QString::fromUtf16(row[1]);
        // The remainder lies between 0 and 89, so the check digits are always two: n = 1 gives 17,
        // and n = 19 gives 10 + 133 % 90 = 53.
        k.IBAN = QStringLiteral("BG%1BNBG96611020345678").arg(10 + (n * 7) % 90);
        k.Phone = QString::fromUtf16(row[2]);
        reference::KlientTable().write(k);
        // The numbers run 1, 2, 3, 7, 11, 15, 19, so the picture shows gaps and both one and two
        // digits.
        n += n < 3 ? 1 : 4;
    }
    find::FindWindow.CurrentLine = 2;
    find::FindKind = find::kFindKlient;
    find::frmFind w;
    w.setWindowTitle(QStringLiteral("Контрагенти"));
    w.load();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("find-list.png"))));
}

} // namespace
