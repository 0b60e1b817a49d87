// The cash book screen under the offscreen platform: what a repaint shows and never writes,
// the row write on leaving a row, the keys, delete, the copy from the row above, the date key
// and the posting that reaches the open screen.
#include "support/fixed_clock.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "cash_desk/cash_order.h"
#include "cash_desk/frm_oborot.h"
#include "cash_desk/gui/frm_kasa.h"
#include "core/database.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;

class FrmKasaTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        KasaPage.fill(KasaRow{});
        core::CalendarDate = QDate(2008, 3, 5);
    }
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        QApplication::processEvents();
    }
    void open() {
        screen = new frmKasa();
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    static KasaRow row(std::int32_t kod, const QString& note, Currency in = {}) {
        KasaRow r;
        r.Kod = kod;
        r.DocNo = QString::number(kod);
        r.DocDate = QDateTime(QDate(2008, 3, kod), QTime(0, 0));
        r.Note = note;
        r.Prihod = in;
        return r;
    }
    QLineEdit* cell(int r, KasaColumn c) { return screen->cell(r, c); }
    void focus(int r, KasaColumn c) {
        cell(r, c)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void type(int r, KasaColumn c, const QString& text) {
        focus(r, c);
        cell(r, c)->selectAll();
        test::typeText(cell(r, c), text);
    }
    void key(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<frmKasa> screen;
};

TEST_F(FrmKasaTest, ARepaintShowsAmountsRoundedAndNeverWritesThemBack) {
    KasaTable().write(row(1, QStringLiteral("с четири знака"), Currency::fromRaw(123456)));
    KasaTable().write(row(2, QStringLiteral("прекалено"), Currency::fromUnits(1'000'000'000)));
    open();
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 2 "));
    EXPECT_EQ(cell(0, KasaColumn::Prihod)->text(), QStringLiteral("12.35"));
    EXPECT_EQ(cell(0, KasaColumn::DocDate)->text(), QStringLiteral("01.03.2008"));
    EXPECT_EQ(cell(1, KasaColumn::Prihod)->text(), QStringLiteral("Препълва"));
    // Walking through both rows writes each of them: the amounts stay as stored.
    focus(0, KasaColumn::Note);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(KasaTable().read(1)->Prihod, Currency::fromRaw(123456));
    EXPECT_EQ(KasaTable().read(2)->Prihod, Currency::fromUnits(1'000'000'000));
    EXPECT_EQ(screen->CurrentRow, 2);
    EXPECT_EQ(cell(2, KasaColumn::Note)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(cell(2, KasaColumn::DocNo)->palette().color(QPalette::Base), QColor(211, 211, 211));
}

TEST_F(FrmKasaTest, EnterWalksTheRowWritesItAndGoesOnToTheNextRow) {
    open();
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 0 "));
    type(0, KasaColumn::Prihod, QStringLiteral("15,5"));
    key(Qt::Key_Return);
    EXPECT_EQ(KasaTable().count(), 0); // an amount alone is not written
    type(0, KasaColumn::DocNo, QStringLiteral("ПКО 1"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cell(0, KasaColumn::DocDate));
    test::typeText(cell(0, KasaColumn::DocDate), QStringLiteral("7-3-2008"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(0, KasaColumn::DocDate)->text(), QStringLiteral("07.03.2008"));
    focus(0, KasaColumn::Razhod);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::DocNo));
    const auto stored = KasaTable().read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Prihod, Currency::fromUnits(15, 5000));
    EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 7));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 1 "));
}

TEST_F(FrmKasaTest, ADateThatReadsAsNoDateIsToldOnceAndLeftInItsCellForCorrection) {
    KasaTable().write(row(1, QStringLiteral("наем")));
    open();
    auto typeDateAndTab = [&](QLineEdit* date, const QString& text) {
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(date->hasFocus());
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(date, Qt::Key_Delete);
        }
        test::typeText(date, text);
        key(Qt::Key_Tab);
    };
    QLineEdit* date = cell(0, KasaColumn::DocDate);
    for (const QString& typed : {QStringLiteral("31.02.2008"), QStringLiteral("abc")}) {
        SCOPED_TRACE(typed.toStdString());
        door.clear();
        typeDateAndTab(date, typed);
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Невалидна дата: ") + typed +
                              QStringLiteral("\r\nВъведете датата във вида дд.мм.гггг.")});
        EXPECT_EQ(QApplication::focusWidget(), cell(0, KasaColumn::Note));
        EXPECT_EQ(date->text(), typed);
        // Leaving the next cell tries the row again: the text is not told twice, and the row
        // is not written while its date cell holds it.
        test::typeText(cell(0, KasaColumn::Note), QStringLiteral("юни"));
        key(Qt::Key_Return);
        EXPECT_EQ(door.texts().size(), 1);
        EXPECT_EQ(date->text(), typed);
        const auto stored = KasaTable().read(1);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 1));
        EXPECT_EQ(stored->Note.trimmed(), QStringLiteral("наем"));
    }
    door.clear();
    typeDateAndTab(date, QStringLiteral("01122026"));
    EXPECT_EQ(date->text(), QStringLiteral("01.12.2026"));
    EXPECT_EQ(KasaTable().read(1)->DocDate.date(), QDate(2026, 12, 1));
    typeDateAndTab(date, QString());
    EXPECT_TRUE(storage::isZeroDate(KasaTable().read(1)->DocDate.date()));
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();

    // A new row whose date cell holds a text that is no date is not stored, its note
    // neither; it is once the date reads.
    QLineEdit* next = cell(1, KasaColumn::DocDate);
    typeDateAndTab(next, QStringLiteral("5.3"));
    EXPECT_EQ(door.texts().size(), 1);
    EXPECT_EQ(next->text(), QStringLiteral("5.3"));
    test::typeText(cell(1, KasaColumn::Note), QStringLiteral("заплати"));
    key(Qt::Key_Return);
    EXPECT_EQ(KasaTable().count(), 1);
    typeDateAndTab(next, QStringLiteral("05.03.2008"));
    EXPECT_EQ(KasaTable().count(), 2);
    EXPECT_EQ(KasaTable().read(2)->Note.trimmed(), QStringLiteral("заплати"));
}

TEST_F(FrmKasaTest, EscDropsTheTypedRowAndExitWritesIt) {
    open();
    type(0, KasaColumn::Note, QStringLiteral("не се пише"));
    QTest::keyClick(cell(0, KasaColumn::Note), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(KasaTable().count(), 0);
    KasaPage.fill(KasaRow{});
    open();
    type(0, KasaColumn::Note, QStringLiteral("пише се"));
    screen->key(QStringLiteral("cmdExit"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(KasaTable().read(1));
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("пише се"));
}

TEST_F(FrmKasaTest, DeleteAsksThenRemovesTheRowAndCancelKeepsIt) {
    for (int k = 1; k <= 3; ++k) {
        KasaTable().write(row(k, QStringLiteral("ред %1").arg(k)));
    }
    open();
    focus(1, KasaColumn::Note);
    door.answer({ui::Answer::Cancel});
    screen->key(QStringLiteral("cmdDel"))->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изтрива маркирания ред.")});
    EXPECT_EQ(KasaTable().count(), 3);
    screen->key(QStringLiteral("cmdDel"))->click();
    EXPECT_EQ(KasaTable().count(), 2);
    EXPECT_FALSE(KasaTable().read(2));
    EXPECT_EQ(cell(1, KasaColumn::Note)->text(), QStringLiteral("ред 3"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 2 "));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Note));
}

TEST_F(FrmKasaTest, DoubleClickCopiesFromTheRowAboveAndTheDateKeySetsTheDate) {
    KasaTable().write(row(1, QStringLiteral("наем"), Currency::fromUnits(40)));
    open();
    QTest::mouseDClick(cell(0, KasaColumn::Note), Qt::LeftButton);
    EXPECT_EQ(KasaTable().count(), 1); // nothing to copy on the first row
    QTest::mouseDClick(cell(1, KasaColumn::Note), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(cell(1, KasaColumn::Note)->text(), QStringLiteral("наем"));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Prihod));
    QTest::mouseDClick(cell(1, KasaColumn::Prihod), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), cell(2, KasaColumn::DocNo));
    ASSERT_TRUE(KasaTable().read(2));
    EXPECT_EQ(KasaTable().read(2)->Prihod, Currency::fromUnits(40));

    focus(1, KasaColumn::DocNo);
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 4, 1);
        return true;
    };
    screen->key(QStringLiteral("cmdDate"))->click();
    EXPECT_EQ(KasaTable().read(2)->DocDate.date(), QDate(2008, 4, 1));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Note));
}

TEST_F(FrmKasaTest, APostingWritesTheTypedRowFirstAndRepaintsTheScreen) {
    KasaTable().write(row(1, QStringLiteral("първи")));
    open();
    type(1, KasaColumn::Note, QStringLiteral("пише се ръчно"));
    PostCashOrder(QStringLiteral("Отразява прихода в касовата книга"), 4,
                  QStringLiteral("Петър Петров"), Currency::fromUnits(10), Currency());
    EXPECT_EQ(KasaTable().read(2)->Note.trimmed(), QStringLiteral("пише се ръчно"));
    EXPECT_EQ(KasaTable().read(3)->Note.trimmed(), QStringLiteral("Петър Петров"));
    EXPECT_EQ(cell(2, KasaColumn::Note)->text(), QStringLiteral("Петър Петров"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 3 "));
    screen->close();
    QApplication::processEvents();
    EXPECT_FALSE(KasaOpen());
}

TEST_F(FrmKasaTest, SortAndClosingAskFirst) {
    KasaTable().write(row(1, QStringLiteral("късен"), Currency::fromUnits(5)));
    KasaRow early = row(2, QStringLiteral("ранен"));
    early.DocDate = QDateTime(QDate(2008, 1, 1), QTime(0, 0));
    KasaTable().write(early);
    open();
    door.answer({ui::Answer::Cancel});
    screen->key(QStringLiteral("cmdSort"))->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Сортира записите по дати?")});
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("късен"));
    screen->key(QStringLiteral("cmdSort"))->click();
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("ранен"));

    door.clear();
    door.answer({ui::Answer::Cancel});
    screen->key(QStringLiteral("cmdEndPeriod"))->click();
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("Приключване"));
    EXPECT_EQ(KasaTable().count(), 2);
    screen->key(QStringLiteral("cmdEndPeriod"))->click();
    EXPECT_EQ(KasaTable().count(), 1);
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("Салдо"));
    EXPECT_EQ(cell(0, KasaColumn::Prihod)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 1 "));
}

TEST_F(FrmKasaTest, TheReportKeysOpenThePeriodDialogInTheirModes) {
    open();
    const auto shownDialog = [] {
        frmOborot* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<frmOborot*>(w); d && d->isVisible()) {
                found = d;
            }
        }
        return found;
    };
    const std::pair<const char*, const char*> keys[] = {{"cmdOborot", "K"}, {"cmdPrint", "DK"}};
    for (const auto& [key, mode] : keys) {
        screen->key(QString::fromLatin1(key))->click();
        QApplication::processEvents();
        frmOborot* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr) << key;
        EXPECT_EQ(dialog->mode(), QString::fromLatin1(mode));
        EXPECT_TRUE(dialog->isModal());
        dialog->close();
        QApplication::processEvents();
    }
    // The search key asks for the text first and hands it to the journal's dialog.
    door.type({QStringLiteral("каса")});
    screen->key(QStringLiteral("cmdFind"))->click();
    QApplication::processEvents();
    frmOborot* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mode(), QStringLiteral("DK"));
    EXPECT_EQ(dialog->filter(), QStringLiteral("каса"));
    dialog->close();
    QApplication::processEvents();
}

TEST_F(FrmKasaTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    const char* notes[] = {"Салдо",   "Наем за март", "Иван Петров",  "Канцеларски материали",
                           "Заплати", "Гориво",       "Петър Иванов", "Куриерски услуги"};
    for (int k = 1; k <= 8; ++k) {
        KasaRow r = row(k, QString::fromUtf8(notes[k - 1]));
        r.DocNo = k == 1 ? QStringLiteral("0") : QString::number(100 + k);
        if (k % 3 == 0) {
            r.Razhod = Currency::fromUnits(35 * k, 5000);
        } else {
            r.Prihod = Currency::fromUnits(120 * k);
        }
        KasaTable().write(r);
    }
    open();
    focus(2, KasaColumn::Note);
    ASSERT_TRUE(screen->grab().save(QDir(dir).filePath(QStringLiteral("frmKasa.png"))));
}

} // namespace
} // namespace tandril::cash_desk
