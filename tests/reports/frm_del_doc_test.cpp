// The window that deletes single reports documents, under the offscreen platform: a key per
// kind in the screen's order, the kind's reports list and caption, deposit slip 12 deleted with
// its question and message and then refused by the deposit-slip screen's Save until a Read,
// Cancel and an empty pick leaving the record and the open screen alone, the key the message
// names storing a document back, and its screenshot.
#include "support/gui/captions.h"
#include "support/gui/menu_screen_fixture.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/launcher_registry.h"
#include "documents/common/gui/entry_screen.h"
#include "documents/counter_documents/frm_vnos.h"
#include "documents/counter_documents/vnos_record.h"
#include "find/find_kind.h"
#include "platform/regional.h"
#include "reports/frm_del_doc.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using documents::VnosDocument;
using documents::VnosDocuments;
using documents::VnosFromArchive;
using documents::VnosRecord;

// Drives the deletion window by its keys while scripted dialogs and a scripted door answer in the
// user's place. A click asks runPick for a line, puts the question to the door and, on OK, moves
// the document from the reports table to the kind's global record and sets its flag; the tests
// then compare table, record, flag and open screen. The picked line and the door's answer must be
// set before the click, because the whole exchange runs inside it.
class FrmDelDocTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        core::SearchText.clear();
        // The record and its flag are globals that outlive a test, so both are put back to a known
        // state before the window opens.
        VnosRecord = VnosDocument{};
        VnosFromArchive = 0;
        // Two slips: 12 is the one deleted, and 13 shows that its neighbour stays and later serves
        // the Read.
        for (std::int32_t kod : {12, 13}) {
            VnosDocument d;
            d.Kod = kod;
            d.vnositel = QStringLiteral("Вносител %1").arg(kod);
            d.pDate = QDate(2008, 3, 5);
            VnosDocuments().writeSpr(d);
        }
        // The line is read from the fixture at the time of the call, so a test can change its pick
        // between two clicks.
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            pickedKinds.push_back(kind);
            pickCaptions << caption;
            return picked;
        };
        dialogs.runSearch = [] { return true; };
        // Counts how often a Save gets as far as its choice dialog; a refused Save leaves the
        // count alone.
        dialogs.runChoice = [this](core::frmSave&) {
            ++choices;
            return std::int16_t(0);
        };
        window = new frmDelDoc();
        ASSERT_TRUE(test::showActive(window));
    }
    void TearDown() override {
        // Either pointer may be null here: the slip screen is opened by some tests only, and a
        // QPointer clears itself when its window is destroyed.
        for (QWidget* w : {static_cast<QWidget*>(window), static_cast<QWidget*>(vnos)}) {
            if (w != nullptr) {
                w->close();
            }
        }
        // Events queued by the closing get their turn while the folder, door and dialogs still
        // exist.
        QApplication::processEvents();
    }
    void openVnos() {
        vnos = new documents::frmVnos();
        ASSERT_TRUE(test::showActive(vnos));
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<frmDelDoc> window;
    QPointer<documents::frmVnos> vnos;
    QString picked;
    QStringList pickCaptions;
    std::vector<std::int16_t> pickedKinds;
    int choices = 0;
};

TEST_F(FrmDelDocTest, AKeyPerKindInTheScreensOrder) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Изтрива документ от база СПРАВКИ"));
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("БАЗА СПРАВКИ"));
    // Starting at -1 lets a first key at y 0 pass; after that each key must lie strictly below the
    // one before.
    int top = -1;
    for (const char* tag : {"PlnB", "PlnB4", "BPln", "Pln", "Isk", "Vnos", "Raz", "PKO", "RKO"}) {
        QPushButton* key = window->key(QString::fromLatin1(tag));
        ASSERT_NE(key, nullptr) << tag;
        EXPECT_GT(key->y(), top);
        top = key->y();
    }
    EXPECT_EQ(window->key(QStringLiteral("RKO"))->text(), QStringLiteral("Разходен Касов Ордер"));
    // A tag without a key on this window gives null rather than some other key.
    EXPECT_EQ(window->key(QStringLiteral("PlnM")), nullptr);
}

TEST_F(FrmDelDocTest, DepositSlipTwelveWaitsInTheRecordAndItsScreenRefusesSaveUntilRead) {
    // Opened before the deletion, so the later check of its box proves that an already open screen
    // is refreshed.
    openVnos();
    picked = QStringLiteral("   12 | Вносител 12");
    door.answer({ui::Answer::Ok});
    window->key(QStringLiteral("Vnos"))->click();

    EXPECT_EQ(pickedKinds, std::vector<std::int16_t>{find::kFindSprVnos});
    EXPECT_EQ(pickCaptions, QStringList{QStringLiteral("Вносна Бележка")});
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.texts()[0], QStringLiteral("Изтрива: Вносна Бележка No: 12"));
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("БАЗА СПРАВКИ"));
    EXPECT_TRUE(door.texts()[1].startsWith(QStringLiteral("Вносна Бележка 12 е изтрита.\r\n")));
    EXPECT_FALSE(VnosDocuments().readSpr(12).has_value());
    EXPECT_TRUE(VnosDocuments().readSpr(13).has_value());
    EXPECT_EQ(VnosRecord.Kod, 12);
    // The flag at -1 goes with a record that came from the reports file; the refusal of Save below
    // and the 0 after a Read both follow it.
    EXPECT_EQ(VnosFromArchive, -1);
    // The open screen shows the deleted document.
    EXPECT_EQ(vnos->boxText(QStringLiteral("vnositel")).trimmed(), QStringLiteral("Вносител 12"));

    // Drops the deletion's two messages, so the next comparison sees only what Save says.
    door.clear();
    vnos->key(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});
    // The refusal comes before the choice dialog, not after it.
    EXPECT_EQ(choices, 0);

    // A Read puts another document in the record: Save works again.
    picked = QStringLiteral("   13 | Вносител 13");
    // Slip 13 was stored among the reports only; Read takes from the slip's own table, so it is
    // copied there first.
    VnosDocuments().write(*VnosDocuments().readSpr(13));
    vnos->key(QStringLiteral("cmdRead"))->click();
    EXPECT_EQ(VnosFromArchive, 0);
    door.clear();
    vnos->key(QStringLiteral("cmdSave"))->click();
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(choices, 1);
}

TEST_F(FrmDelDocTest, CancelAndAnEmptyPickLeaveTheRecordAndTheScreen) {
    // Set before the screen opens, so that its boxes show this record and any change to it would
    // be seen.
    VnosRecord.Kod = 4;
    VnosRecord.vnositel = QStringLiteral("На екрана");
    openVnos();
    picked = QStringLiteral("   12 | Вносител 12");
    door.answer({ui::Answer::Cancel});
    window->key(QStringLiteral("Vnos"))->click();
    // The second click returns an empty line and must end without a question, which is why one
    // message in all is expected below.
    picked.clear();
    window->key(QStringLiteral("Vnos"))->click();

    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(VnosDocuments().readSpr(12).has_value());
    EXPECT_EQ(VnosRecord.Kod, 4);
    EXPECT_EQ(VnosFromArchive, 0);
    EXPECT_EQ(vnos->boxText(QStringLiteral("vnositel")).trimmed(), QStringLiteral("На екрана"));
    EXPECT_TRUE(window->isVisible());
}

// The message after a deletion names a key of the kind's screen; pressing it there, as the
// user does, stores the document back where the reports see it: the copy for reports of a
// payment document, Save of a cash order (its reports rows are its saved orders).
TEST_F(FrmDelDocTest, TheKeyTheMessageNamesStoresTheDocumentBack) {
    const struct {
        const char* tag;
        const char* menu;
        const char* nameColumn;
    } cases[] = {{"Pln", "mnuPln", "nareditel"}, {"PKO", "mnuPKO", "Vnositel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        documents::DocumentKind* kind = test::kindByTag(c.tag);
        ASSERT_NE(kind, nullptr);
        const QString name = QStringLiteral("Иван Петров Иванов");
        const QDate date(2008, 3, 5);
        // Row 5 goes straight into the reports table with just a name and a date; the date is
        // stored as a date or as long text, as the kind's date rule says.
        kind->reportsTable().writeValues(
            5, {QString::fromLatin1(c.nameColumn), kind->info().dateColumn},
            {name, kind->info().dateRule == documents::DateRule::Date
                       ? storage::ColumnValue(date)
                       : storage::ColumnValue(regional::longDate(date))});
        // The screen is created through its menu entry, so one loop serves kinds with different
        // screen classes.
        const core::WindowEntry* entry = core::RegisteredWindow(QString::fromLatin1(c.menu));
        ASSERT_NE(entry, nullptr);
        QPointer<documents::EntryScreen> screen =
            qobject_cast<documents::EntryScreen*>(entry->create());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(test::showActive(screen));

        // The screen just opened took the activation, and the deletion window needs it back before
        // the mouse click.
        ASSERT_TRUE(test::showActive(window));
        door.clear();
        picked = QStringLiteral("    5 | ") + name;
        door.answer({ui::Answer::Ok});
        QTest::mouseClick(window->key(QString::fromLatin1(c.tag)), Qt::LeftButton);
        // Stops here if the row survived, since the final check for a stored row would then prove
        // nothing.
        ASSERT_FALSE(kind->reportsTable().contains(5));
        ASSERT_EQ(door.texts().size(), 2);
        const QString message = door.texts()[1];
        // The key's name stands between the last pair of brackets: with them at 40 and 50, mid
        // takes 9 characters from 41.
        const qsizetype open = message.lastIndexOf(u'[');
        const qsizetype close = message.lastIndexOf(u']');
        ASSERT_TRUE(open >= 0 && close > open) << message.toStdString();
        const QString keyName = message.mid(open + 1, close - open - 1);

        // The key the message names, as the screen shows it.
        QToolButton* key = nullptr;
        // The screen's tool buttons are matched by tooltip, and hidden ones are passed over
        // because a user could not press them.
        for (QToolButton* k : screen->findChildren<QToolButton*>()) {
            if (k->isVisible() && k->toolTip() == keyName) {
                key = k;
            }
        }
        ASSERT_NE(key, nullptr) << keyName.toStdString();
        ASSERT_TRUE(test::showActive(screen));
        // The save choice is answered by the key that keeps the number where it can, else
        // the one that stores a new row; a cash order's posting question by its Cancel.
        dialogs.runChoice = [](core::frmSave& dialog) {
            QPushButton* store = dialog.Save()->isHidden() ? dialog.SaveAs() : dialog.Save();
            QTest::mouseClick(store, Qt::LeftButton);
            // Read after the click, so it is the mode the dialog's own key has set.
            return dialog.SaveMode;
        };
        door.clear();
        door.answer({ui::Answer::Cancel});
        QTest::mouseClick(key, Qt::LeftButton);
        // A case that asks nothing leaves the Cancel unused; kept, it could answer the deletion
        // question of the next case.
        door.dropAnswers();
        // The record still holds a deleted document, so this refusal is the one that would show
        // the named key to be of no use.
        EXPECT_FALSE(door.texts().contains(QStringLiteral("Този документ е от база справки.")))
            << door.texts().join(u'\n').toStdString();
        QString stored;
        kind->reportsTable().walkStoredTexts({QString::fromLatin1(c.nameColumn)},
                                             [&](const QStringList& texts) {
                                                 stored = texts.front().trimmed();
                                                 return true;
                                             });
        // With exactly one row, the text kept by the walk is that row's; its number is not
        // compared, as the store may have made a new row.
        EXPECT_EQ(kind->reportsTable().count(), 1);
        EXPECT_EQ(stored, name);
        screen->close();
        QApplication::processEvents();
    }
}

TEST_F(FrmDelDocTest, EscCloses) {
    // Sent to a key rather than to the window, so Esc must work while a child has the focus.
    QTest::keyClick(window->key(QStringLiteral("Pln")), Qt::Key_Escape);
    QApplication::processEvents();
    // Closing may destroy the window or just hide it; the null test comes first so that a
    // destroyed one is not touched.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(FrmDelDocTest, NoCaptionIsClipped) {
    test::reopenInProgramFonts(window, [] { return new frmDelDoc(); });
    // Compared as joined text, so a failure prints the clipped captions themselves.
    EXPECT_EQ(test::clippedCaptions(*window).join(u'\n').toStdString(), "");
}

TEST_F(FrmDelDocTest, Screenshot) {
    // Without a folder to save to, the test is reported as skipped, not passed.
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    test::reopenInProgramFonts(window, [] { return new frmDelDoc(); });
    test::saveWindow(*window, "frmDelDoc.png");
}

} // namespace
} // namespace tandril::reports
