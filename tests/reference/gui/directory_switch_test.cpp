// The directory windows read their data again whenever they become active. A window switch
// away and back, as a user makes it on a desktop, must not take what was typed and not stored
// out of its box, nor move the cursor in it.
#include "support/gui/widget_helpers.h"
#include "support/gui/window_switch.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/startup.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

class DesktopDirectorySwitch : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::StartUp(folder.path());
        door.clear();
    }
    // Types `text` over the box's text and leaves the cursor two characters back, the last two
    // selected.
    static void typeAndSelect(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QApplication::processEvents();
        box->selectAll();
        test::typeText(box, text);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    }
    static void expectAsLeft(QLineEdit* box, const QString& text) {
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->selectedText(), text.right(2));
        EXPECT_EQ(box->cursorPosition(), text.size() - 2);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(DesktopDirectorySwitch, TheFirmDataKeepsATextItsStoreRefusedAndTheCursorOfAStoredOne) {
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = test::openActive(window);
    QLineEdit* town = w.box(reference::kFirmaGrad);
    // Stored as the focus leaves for the other window; shown again as it was left.
    const QString sofia = QStringLiteral("София");
    typeAndSelect(town, sofia);
    test::switchAwayAndBack(&w);
    expectAsLeft(town, sofia);
    EXPECT_EQ(core::FirmaRecord.Grad.trimmedRight(), sofia);
    EXPECT_TRUE(door.messages().empty());

    // The store refuses: told as the focus leaves, and the text stays for the next try.
    auto& db = core::mainDatabase().connection();
    test::refuseWrites(db, "INSERT", "Firma");
    db.exec(QStringLiteral("CREATE TRIGGER refuse2 BEFORE UPDATE ON Firma BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
    QLineEdit* name = w.box(reference::kFirmaIme);
    const QString firm = QStringLiteral("Лумбрат ЕООД");
    typeAndSelect(name, firm);
    test::switchAwayAndBack(&w);
    expectAsLeft(name, firm);
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_NE(core::FirmaRecord.ime.trimmedRight(), firm);

    // The store works again: leaving the box stores the text.
    db.exec(QStringLiteral("DROP TRIGGER refuse"));
    db.exec(QStringLiteral("DROP TRIGGER refuse2"));
    QTest::keyClick(name, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(name->text(), firm);
    EXPECT_EQ(core::FirmaRecord.ime.trimmedRight(), firm);
}

TEST_F(DesktopDirectorySwitch, TheCounterpartiesKeepARowTheyRefused) {
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    // A new counterparty whose BULSTAT is refused, and its person typed after it.
    QTest::mouseClick(w.Ime(0), Qt::LeftButton);
    QTest::mouseClick(w.fieldBox(reference::kBulstat), Qt::LeftButton);
    QApplication::processEvents();
    test::typeText(w.fieldBox(reference::kBulstat), QStringLiteral("12345"));
    QTest::keyClick(w.fieldBox(reference::kBulstat), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(door.messages().size(), 1u);
    QLineEdit* person = w.fieldBox(reference::kMol);
    const QString typed = QStringLiteral("Иван Петров");
    typeAndSelect(person, typed);
    test::switchAwayAndBack(&w);
    expectAsLeft(person, typed);
    EXPECT_EQ(w.fieldBox(reference::kBulstat)->text(), QStringLiteral("12345"));
    EXPECT_EQ(reference::KlientTable().count(), 0);
}

// A line of the counterparties a user starts: details typed before the name live in the page
// only, the name then stores the row under the first free number (a gap), and New gives its
// line the number after the highest. A switch away and back moves none of it: the boxes, the
// line and the number in the caption stay as they were left. What another window changed
// shows on coming back.
TEST_F(DesktopDirectorySwitch, TheCounterpartiesKeepANewLineAsItWasLeft) {
    for (std::int32_t kod : {1, 2, 4}) {
        reference::KlientRow r;
        r.Kod = kod;
        r.KlIme = QStringLiteral("Фирма %1").arg(kod);
        reference::KlientTable().write(r);
    }
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    QTest::mouseClick(w.Ime(3), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
    QLineEdit* seat = w.fieldBox(reference::kGrad);
    const QString varna = QStringLiteral("Варна");
    typeAndSelect(seat, varna);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        test::switchAwayAndBack(&w);
        expectAsLeft(seat, varna);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
    }
    EXPECT_EQ(reference::KlientTable().count(), 3);

    // The name stores the row as counterparty 3, in the line it was typed in.
    const QString name = QStringLiteral("Нова фирма");
    typeAndSelect(w.Ime(3), name);
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Ime(3), name);
    EXPECT_EQ(w.Ime(2)->text(), QStringLiteral("Фирма 4"));
    EXPECT_EQ(seat->text(), varna);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 3"));
    ASSERT_TRUE(reference::KlientTable().read(3).has_value());
    EXPECT_EQ(reference::KlientTable().read(3)->Grad.trimmed(), varna);

    // New's line keeps its number, the one after the highest.
    QTest::mouseClick(w.key(QStringLiteral("cmdNew")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 5"));
    test::switchAwayAndBack(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 5"));
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(1));

    // Another window's change shows.
    core::mainDatabase().connection().exec(
        QStringLiteral("UPDATE KlientTable SET KlIme = 'Другаде' WHERE kod = 4"));
    test::switchAwayAndBack(&w);
    EXPECT_EQ(w.Ime(0)->text(), QStringLiteral("Другаде"));
    EXPECT_TRUE(door.messages().empty());
}

// A paragraph typed into an empty line is stored as the focus leaves for the other window, under
// the first free row (a gap): coming back, the line stays where it was typed, as it was left.
// What another window changed shows on coming back.
TEST_F(DesktopDirectorySwitch, TheParagraphsKeepANewLineWhereItWasTyped) {
    for (std::int32_t row : {1, 3, 4}) {
        reference::ParagrafRow r;
        r.row = row;
        r.kod = QStringLiteral("%1").arg(row * 100);
        r.ime = QStringLiteral("Текст %1").arg(row);
        reference::ParagrafTable().write(r);
    }
    reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
    std::unique_ptr<reference::frmParagraf> window;
    reference::frmParagraf& w = test::openActive(window);
    const QString code = QStringLiteral("250");
    typeAndSelect(w.Kod(3), code);
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Kod(3), code);
    EXPECT_EQ(w.Kod(2)->text(), QStringLiteral("400"));
    EXPECT_EQ(w.nZapis()->text(), QStringLiteral(" 2")); // the row it was stored as
    ASSERT_TRUE(reference::ParagrafTable().read(2).has_value());
    EXPECT_EQ(reference::ParagrafTable().read(2)->kod.trimmed(), code);

    const QString text = QStringLiteral("Нов параграф");
    typeAndSelect(w.Text(3), text);
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Text(3), text);
    EXPECT_EQ(w.Kod(3)->text(), code);
    EXPECT_EQ(reference::ParagrafTable().read(2)->ime.trimmed(), text);

    core::mainDatabase().connection().exec(
        QStringLiteral("UPDATE ParagrafTable SET ime = 'Другаде' WHERE row = 1"));
    test::switchAwayAndBack(&w);
    EXPECT_EQ(w.Text(0)->text(), QStringLiteral("Другаде"));
    EXPECT_TRUE(door.messages().empty());
}

} // namespace
} // namespace tandril
