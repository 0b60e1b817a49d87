// The sort by name, run from the main window's menu while a credit transfer and a cash receipt
// order are open on stored documents: each screen follows its document to its new number, and
// Save overwrites that document without storing a second one. An import that empties the table
// takes the document away: the screen drops the number and the user is told once.
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/gui/windows.h"
#include "app/kinds.h"
#include "cash_desk/frm_pko.h"
#include "cash_desk/pko_record.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/startup.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/credit_transfer/pln_record.h"
#include "transfer/frm_transfer.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using cash_desk::PKODocument;
using cash_desk::PKODocuments;
using documents::PlnDocument;
using documents::PlnDocuments;

const QString kPlnTitle = QStringLiteral("Преводно нареждане за кредитен превод No: ");
const QString kGoneTail =
    QStringLiteral("Документът на екрана вече няма номер: при запис ще получи нов.");

class SortWithOpenScreens : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        RegisterWindows();
        ASSERT_TRUE(core::StartUp(folder.path()));
        // No record that an earlier test left on a kind's screen holds a number.
        for (documents::DocumentKind* kind : documents::DocumentKinds()) {
            kind->documentsReplaced();
        }
        documents::PlnRecord = {};
        cash_desk::PKORecord = {};
        core::CalendarDate = QDate(2008, 3, 15);
        core::SearchText.clear();
        dialogs.runChoice = [this](core::frmSave& dialog) {
            saveKey = dialog.Save()->isHidden() ? QString() : dialog.Save()->text();
            saveAsKey = dialog.SaveAs()->text();
            return choice;
        };
        dialogs.runPick = [this](std::int16_t, const QString&) { return picked; };
        dialogs.runSearch = [] { return true; };
        window = std::make_unique<core::Tandril>();
        window->endProgram = [] {};
        ASSERT_TRUE(test::showActive(window.get()));
        door.clear();
    }
    void TearDown() override {
        for (const char* name : {"mnuPln", "mnuPKO"}) {
            if (QWidget* open = core::OpenSingle(QString::fromLatin1(name))) {
                open->close();
            }
        }
        QApplication::processEvents();
    }

    void choose(const char* item) {
        test::chooseMenuItem(window->menuBar(), window->menuItem(QString::fromLatin1(item)));
    }
    // Opens the screen from the menu and reads the stored document `kod` into it from the
    // find list.
    documents::EntryScreen* openOn(const char* item, std::int32_t kod) {
        choose(item);
        auto* screen =
            qobject_cast<documents::EntryScreen*>(core::OpenSingle(QString::fromLatin1(item)));
        if (screen == nullptr) {
            ADD_FAILURE() << item << " did not open";
            return nullptr;
        }
        door.type({QString()}); // the cash order's name search: every order
        picked = QStringLiteral("%1 | x").arg(kod);
        screen->key(QStringLiteral("cmdRead"))->click();
        QApplication::processEvents();
        door.clear();
        return screen;
    }
    static void type(documents::EntryScreen& screen, const char* box, const QString& text) {
        test::retype(screen.box(QString::fromLatin1(box)), text);
    }
    void sortFromTheMenu() {
        door.answer({ui::Answer::Ok});
        choose("mnuSorting");
    }
    // Save as the user answers its choice: `answer` 1 overwrites, 2 stores anew, 0 cancels.
    void save(documents::EntryScreen& screen, std::int16_t answer) {
        saveKey.clear();
        saveAsKey.clear();
        choice = answer;
        screen.key(QStringLiteral("cmdSave"))->click();
        QApplication::processEvents();
    }

    // Types a basis and saves over the document on screen, which must be offered as number
    // `kod`; the document stored under `kod` afterwards, which must hold that basis.
    template <class R>
    std::optional<R> saveOver(documents::EntryScreen& screen, const char* basisBox,
                              documents::DocumentStore<R>& store, std::int32_t kod) {
        type(screen, basisBox, QStringLiteral("платено"));
        save(screen, 1);
        EXPECT_EQ(saveKey, QStringLiteral("Презапис  No:   %1").arg(kod));
        auto stored = store.read(kod);
        EXPECT_TRUE(stored && stored->osnovanie.trimmed() == QStringLiteral("платено"));
        return stored;
    }

    static void storePln(std::int32_t kod, const QString& orderer) {
        PlnDocument d;
        d.Kod = kod;
        d.nareditel = orderer;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.pDate = QStringLiteral("05 март 2008 г.");
        PlnDocuments().write(d);
    }
    static void storePKO(std::int32_t kod, const QString& payer) {
        PKODocument d;
        d.Kod = kod;
        d.PKOno = std::int16_t(kod);
        d.pDate = QDate(2008, 3, kod);
        d.vnositel = payer;
        d.suma = storage::Currency::fromUnits(kod * 10);
        PKODocuments().write(d);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<core::Tandril> window;
    std::int16_t choice = 0;
    QString saveKey;
    QString saveAsKey;
    QString picked;
};

TEST_F(SortWithOpenScreens, EachScreenFollowsItsDocumentAndSaveOverwritesIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, const char*>> pln; // number, orderer
        std::int32_t plnOnScreen;
        std::int32_t plnAfter;
        std::vector<std::pair<std::int32_t, const char*>> pko; // number, payer
        std::int32_t pkoOnScreen;
        std::int32_t pkoAfter;
    };
    const Case cases[] = {
        {"orders that move",
         {{1, "Вита"}, {2, "агро"}, {3, "Бор"}},
         1,
         3,
         {{1, "Петър"}, {2, "Иван"}},
         1,
         2},
        {"orders already in their places", {{1, "агро"}, {2, "Бор"}}, 2, 2, {{1, "Иван"}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlnDocuments().main().dropTable();
        PKODocuments().main().dropTable();
        for (const auto& [kod, name] : c.pln) {
            storePln(kod, QString::fromUtf8(name));
        }
        for (const auto& [kod, name] : c.pko) {
            storePKO(kod, QString::fromUtf8(name));
        }
        documents::EntryScreen* pln = openOn("mnuPln", c.plnOnScreen);
        documents::EntryScreen* pko = openOn("mnuPKO", c.pkoOnScreen);
        ASSERT_TRUE(pln != nullptr && pko != nullptr);
        ASSERT_EQ(pln->windowTitle(), kPlnTitle + QString::number(c.plnOnScreen));
        const QString plnOrderer = pln->boxText(QStringLiteral("Nareditel"));
        const QString pkoPayer = pko->boxText(QStringLiteral("Vnositel"));

        sortFromTheMenu();
        EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Подрежда таблиците по Наредител?"),
                                             QStringLiteral("Базата е сортирана.")}));
        EXPECT_EQ(pln->windowTitle(), kPlnTitle + QString::number(c.plnAfter));
        EXPECT_EQ(pln->boxText(QStringLiteral("Nareditel")), plnOrderer);

        const auto plnStored = saveOver(*pln, "osnovanie", PlnDocuments(), c.plnAfter);
        ASSERT_TRUE(plnStored);
        EXPECT_EQ(PlnDocuments().main().count(), std::int64_t(c.pln.size()));
        EXPECT_EQ(plnStored->nareditel.trimmed(), plnOrderer.trimmed());

        const auto pkoStored = saveOver(*pko, "Osnovanie", PKODocuments(), c.pkoAfter);
        ASSERT_TRUE(pkoStored);
        EXPECT_EQ(PKODocuments().main().count(), std::int64_t(c.pko.size()));
        EXPECT_EQ(pkoStored->vnositel.trimmed(), pkoPayer.trimmed());

        pln->close();
        pko->close();
        QApplication::processEvents();
    }
}

TEST_F(SortWithOpenScreens, AnImportThatEmptiesTheTableTakesTheDocumentAwayAndSaysSoOnce) {
    storePln(1, QStringLiteral("Бор"));
    storePln(2, QStringLiteral("агро"));
    storePKO(1, QStringLiteral("Иван"));
    documents::EntryScreen* pln = openOn("mnuPln", 2);
    documents::EntryScreen* pko = openOn("mnuPKO", 1);
    ASSERT_TRUE(pln != nullptr && pko != nullptr);

    choose("mnuTransfer");
    frmTransfer* transfer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<frmTransfer*>(w); t != nullptr && t->isVisible()) {
            transfer = t;
        }
    }
    ASSERT_NE(transfer, nullptr);
    QTemporaryDir place;
    transfer->setPlace(place.path());
    QTest::mouseClick(transfer->tick(4), Qt::LeftButton); // the credit transfers
    QTest::mouseClick(transfer->cmdExport(), Qt::LeftButton);
    door.press({QStringLiteral("Изчиства")});
    QTest::mouseClick(transfer->cmdImport(), Qt::LeftButton);
    transfer->close();
    QApplication::processEvents();

    EXPECT_EQ(documents::PlnRecord.Kod, 0);
    EXPECT_EQ(pln->windowTitle(), kPlnTitle + QStringLiteral("0"));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.texts().front(),
              QStringLiteral("Документите „Преводно нареждане за кредитен превод“ са заменени с "
                             "внесените.\r\n") +
                  kGoneTail);
    // The cash orders were not imported: their screen keeps its order.
    EXPECT_EQ(cash_desk::PKORecord.Kod, 1);

    // Save offers only a new number: nothing stored is overwritten.
    save(*pln, 0);
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   3"));
    EXPECT_EQ(PlnDocuments().main().count(), 2);

    // A sort afterwards finds nothing of the screen's to follow, and says nothing more.
    door.clear();
    sortFromTheMenu();
    EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Подрежда таблиците по Наредител?"),
                                         QStringLiteral("Базата е сортирана.")}));
    EXPECT_EQ(pln->windowTitle(), kPlnTitle + QStringLiteral("0"));
}

} // namespace
} // namespace tandril::transfer
