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
#include "reference/klient_table.h"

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

} // namespace
} // namespace tandril
