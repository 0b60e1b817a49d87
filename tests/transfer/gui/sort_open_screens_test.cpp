// The sort by name, run from the main window's menu while a credit transfer and a cash receipt
// order are open on stored documents: each screen follows its document to its new number, and
// Save overwrites that document without storing a second one. An import that empties the table
// takes the document away: the screen drops the number and the user is told once. A window
// closed with typing in it keeps that typing with its document through the sort and such an
// import, and the deletion of a reports document that takes the record's place says first that
// the typing will go (typing the boxes wrote into the record and nothing stores included);
// F2's copy finds such a window on its document after the sort.
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/gui/windows.h"
#include "app/kinds.h"
#include "cash_desk/frm_pko.h"
#include "cash_desk/pko_record.h"
#include "cash_desk/rko_record.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/startup.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/credit_transfer/pln_record.h"
#include "reports/frm_del_doc.h"
#include "transfer/frm_copy.h"
#include "transfer/frm_transfer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using cash_desk::PKODocument;
using cash_desk::PKODocuments;
using cash_desk::RKODocument;
using cash_desk::RKODocuments;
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
        // Each record holds a fresh document, as at the program's start.
        documents::PlnKind().replaceRecord({});
        documents::PlnBKind().replaceRecord({});
        cash_desk::PKOKind().replaceRecord({});
        cash_desk::RKOKind().replaceRecord({});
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
        for (const char* name : {"mnuPln", "mnuPKO", "mnuRKO", "mnuNarBudjet"}) {
            if (QWidget* open = core::OpenSingle(QString::fromLatin1(name))) {
                open->close();
            }
        }
        if (CopyDialog() != nullptr) {
            CopyDialog()->close();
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
    // A cash order `kod` with its own number the same, paid in by or out to `party`.
    template <class R, class Party>
    static void storeOrder(documents::DocumentStore<R>& store, std::int16_t R::*number,
                           Party R::*party, std::int32_t kod, const QString& name) {
        R d;
        d.Kod = kod;
        d.*number = std::int16_t(kod);
        d.pDate = QDate(2008, 3, kod);
        d.*party = name;
        d.suma = storage::Currency::fromUnits(kod * 10);
        store.write(d);
    }
    static void storePKO(std::int32_t kod, const QString& payer) {
        storeOrder(PKODocuments(), &PKODocument::PKOno, &PKODocument::vnositel, kod, payer);
    }
    static void storeRKO(std::int32_t kod, const QString& recipient) {
        storeOrder(RKODocuments(), &RKODocument::RKOno, &RKODocument::Poluchatel, kod, recipient);
    }
    // The modal window the last menu choice opened.
    template <class W> static W* openModal() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<W*>(w); window != nullptr && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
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
    ASSERT_EQ(transfer, openModal<frmTransfer>());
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

// An entry screen as the closed-window cases reach it: from its menu item, a document read
// into it whose name the sort orders by, a text typed into one box and into another a text its
// field refuses.
struct ClosedScreenCase {
    const char* what;
    const char* menu;
    const char* tag; // the kind's: its key on the deletion screen
    std::int16_t transferRow;
    QString title;    // the kind's, as the messages name it
    const char* name; // the box of the name the sort orders by
    const char* text;
    void (*store)(std::int32_t kod, const QString& name);
};

class ClosedScreensTest : public SortWithOpenScreens {
public:
    // "Подрежда базата": the document read ("Вита", number 1) goes to number 2.
    void sort(const ClosedScreenCase&) {
        sortFromTheMenu();
        EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Подрежда таблиците по Наредител?"),
                                             QStringLiteral("Базата е сортирана.")}));
    }
    // The kind exported and imported again with "Изчиства" on the transfer screen.
    void emptyingImport(const ClosedScreenCase& c) {
        choose("mnuTransfer");
        frmTransfer* transfer = openModal<frmTransfer>();
        ASSERT_NE(transfer, nullptr);
        QTemporaryDir place;
        transfer->setPlace(place.path());
        QTest::mouseClick(transfer->tick(c.transferRow), Qt::LeftButton);
        QTest::mouseClick(transfer->cmdExport(), Qt::LeftButton);
        door.press({QStringLiteral("Изчиства")});
        QTest::mouseClick(transfer->cmdImport(), Qt::LeftButton);
        QTest::mouseClick(transfer->cmdExit(), Qt::LeftButton);
        QApplication::processEvents();
        // No window of the kind is open to be told of it.
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    }
    // The other document ("агро", number 2) deleted from the reports side: the question says
    // that the typing goes; Cancel keeps it, OK deletes.
    void deletion(const ClosedScreenCase& c) {
        for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
            const QString question = deleteFromReports(c.tag, 2, answer);
            EXPECT_TRUE(question.startsWith(QStringLiteral("Изтрива: "))) << question.toStdString();
            EXPECT_TRUE(question.endsWith(QStringLiteral(" No: 2") + typingGoes(c.title)))
                << question.toStdString();
            EXPECT_EQ(door.texts().size(), answer == ui::Answer::Ok ? 2 : 1);
        }
    }

    // The question's line about a window of the kind titled `title`.
    static QString typingGoes(const QString& title) {
        return QStringLiteral("\r\nНаписаното в прозореца „%1“ не е записано и ще се загуби: "
                              "прозорецът ще покаже изтрития документ.")
            .arg(title);
    }
    // The reports document `kod` of the kind tagged `tag` picked on the deletion screen, the
    // question answered `answer`, the screen left: the question asked (the door keeps what
    // was told).
    QString deleteFromReports(const char* tag, std::int32_t kod, ui::Answer answer) {
        door.clear();
        choose("mnuDelDoc");
        reports::frmDelDoc* deletion = openModal<reports::frmDelDoc>();
        if (deletion == nullptr) {
            ADD_FAILURE() << "the deletion screen did not open";
            return {};
        }
        picked = QStringLiteral("%1 | x").arg(kod, 5);
        door.answer({answer, ui::Answer::Ok});
        QTest::mouseClick(deletion->key(QString::fromLatin1(tag)), Qt::LeftButton);
        QApplication::processEvents();
        door.dropAnswers(); // after Cancel, no message took the second answer
        QTest::mouseClick(deletion->cmdExit(), Qt::LeftButton);
        QApplication::processEvents();
        return door.texts().value(0);
    }
};

// What happens to the record while the window is closed, done as the user does it.
struct ClosedScreenRoad {
    const char* what;
    void (ClosedScreensTest::*run)(const ClosedScreenCase& c);
    bool typingKept;
    std::int32_t numberAfter; // the record's, once the road is done
    const char* nameAfter;    // the document the window opens on
    bool toldAtOpening;       // the window says its document has lost its number
};

// Each screen closed with a text typed and a refused one in its boxes (told when it was left),
// then the record's document renumbered, its table emptied by an import, or another document
// put on the record; the window opened again. The typing follows its document whatever its
// number, the refused text still held and not told again; the import's loss of the number is
// told as an open window was told it; where another document took the record's place, the
// user was asked first, and the window shows that document.
TEST_F(ClosedScreensTest, AClosedWindowsTypingFollowsItsDocumentOrTheUserIsToldBeforeItGoes) {
    const ClosedScreenCase screens[] = {
        {"ПКО", "mnuPKO", "PKO", 11, QStringLiteral("Приходен Касов Ордер"), "Vnositel",
         "Osnovanie", storePKO},
        {"РКО", "mnuRKO", "RKO", 12, QStringLiteral("Разходен Касов Ордер"), "Poluchatel",
         "Osnovanie", storeRKO},
        {"credit transfer", "mnuPln", "Pln", 4,
         QStringLiteral("Преводно нареждане за кредитен превод"), "Nareditel", "osnovanie",
         storePln},
    };
    const ClosedScreenRoad roads[] = {
        {"the sort", &ClosedScreensTest::sort, true, 2, "Вита", false},
        {"an emptying import", &ClosedScreensTest::emptyingImport, true, 0, "Вита", true},
        {"the deletion", &ClosedScreensTest::deletion, false, 2, "агро", false},
    };
    const QString refused = QStringLiteral("12а");
    for (const ClosedScreenCase& c : screens) {
        documents::DocumentKind* kind = nullptr;
        for (documents::DocumentKind* k : documents::DocumentKinds()) {
            if (k->info().tag == QString::fromLatin1(c.tag)) {
                kind = k;
            }
        }
        ASSERT_NE(kind, nullptr) << c.tag;
        for (const ClosedScreenRoad& road : roads) {
            SCOPED_TRACE(std::string(c.what) + ", " + road.what);
            kind->mainTable().dropTable();
            c.store(1, QStringLiteral("Вита"));
            c.store(2, QStringLiteral("агро"));
            documents::EntryScreen* screen = openOn(c.menu, 1);
            ASSERT_NE(screen, nullptr);
            ASSERT_EQ(screen->boxText(QString::fromLatin1(c.name)), QStringLiteral("Вита"));
            test::typeOverAndTab(screen->box(QString::fromLatin1(c.text)),
                                 QStringLiteral("платено"));
            test::typeOverAndTab(screen->box(QStringLiteral("suma")), refused);
            ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'|').toStdString();
            screen->key(QStringLiteral("cmdExit"))->click();
            QApplication::processEvents();
            door.clear();

            (this->*road.run)(c);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(kind->recordKod(), road.numberAfter);

            door.clear();
            choose(c.menu);
            QApplication::processEvents();
            screen = qobject_cast<documents::EntryScreen*>(
                core::OpenSingle(QString::fromLatin1(c.menu)));
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->boxText(QString::fromLatin1(c.name)),
                      QString::fromUtf8(road.nameAfter));
            if (road.typingKept) {
                EXPECT_EQ(screen->boxText(QString::fromLatin1(c.text)), QStringLiteral("платено"));
                EXPECT_EQ(screen->boxText(QStringLiteral("suma")), refused);
                EXPECT_TRUE(screen->holdsRefused(QStringLiteral("suma")));
            } else {
                EXPECT_NE(screen->boxText(QString::fromLatin1(c.text)), QStringLiteral("платено"));
                EXPECT_FALSE(screen->holdsRefused(QStringLiteral("suma")));
            }
            const QStringList told =
                road.toldAtOpening
                    ? QStringList{QStringLiteral("Документите „%1“ са заменени с внесените.\r\n")
                                      .arg(c.title) +
                                  kGoneTail}
                    : QStringList{};
            EXPECT_EQ(door.texts(), told);
            // It stands over the window it speaks of, not over the main window.
            if (!told.isEmpty() && !door.subjects().empty()) {
                EXPECT_EQ(door.subjects().front(), screen);
            }
            screen->close();
            QApplication::processEvents();
        }
    }
}

// A credit transfer's boxes write what is typed straight into the record: what the record holds
// and nothing stores (a new document typed and not saved, a stored one changed and not saved
// again) is typing too, as long as the window has been on that document. The deletion of
// another reports document names it and, on Cancel, leaves it to the window; on OK the window
// shows the deleted document. A document as the record was given it (fresh, read, saved, the
// one a deletion left there) makes no such line, nor does the window's own default currency.
TEST_F(ClosedScreensTest, TheDeletionNamesWhatTheRecordHoldsUnsavedWhereAWindowWasOnIt) {
    struct Case {
        const char* what;
        bool read;          // the stored "Вита" read into the window first; else a New
        const char* typed;  // typed into the basis; nullptr: nothing
        std::int16_t saved; // Save's answer afterwards: 0 none, 1 overwrite, 2 a new number
        bool told;
    };
    const Case cases[] = {
        {"a new document typed, not saved", false, "платено", 0, true},
        {"a stored document changed, not saved", true, "платено", 0, true},
        {"a new document typed and saved", false, "платено", 2, false},
        {"a stored document changed and saved over", true, "платено", 1, false},
        {"a stored document read, nothing typed", true, nullptr, 0, false},
        {"the window opened on the fresh record, nothing typed", false, nullptr, 0, false},
    };
    const QString title = QStringLiteral("Преводно нареждане за кредитен превод");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlnDocuments().main().dropTable();
        storePln(1, QStringLiteral("Вита"));
        storePln(2, QStringLiteral("агро"));
        documents::PlnKind().replaceRecord({});
        documents::EntryScreen* screen = nullptr;
        if (c.read) {
            screen = openOn("mnuPln", 1);
        } else {
            choose("mnuPln");
            screen =
                qobject_cast<documents::EntryScreen*>(core::OpenSingle(QStringLiteral("mnuPln")));
        }
        ASSERT_NE(screen, nullptr);
        // Through every box, as a user looking the document over.
        ASSERT_TRUE(test::showActive(screen));
        for (int i = 0; i < 30 && QApplication::focusWidget() != nullptr; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        if (c.typed != nullptr) {
            test::typeOverAndTab(screen->box(QStringLiteral("osnovanie")),
                                 QString::fromUtf8(c.typed));
        }
        if (c.saved != 0) {
            save(*screen, c.saved);
        }
        screen->key(QStringLiteral("cmdExit"))->click();
        QApplication::processEvents();
        const documents::PlnDocument before = documents::PlnRecord;

        // Cancel: the record, its typing included, stays for the window.
        QString question = deleteFromReports("Pln", 2, ui::Answer::Cancel);
        const QString plain =
            QStringLiteral("Изтрива: Преводно Нареждане за Кредитет Превод No: 2");
        EXPECT_EQ(question, c.told ? plain + typingGoes(title) : plain);
        EXPECT_EQ(door.texts().size(), 1);
        EXPECT_EQ(documents::PlnRecord.Kod, before.Kod);
        EXPECT_EQ(documents::PlnRecord.osnovanie.stored(), before.osnovanie.stored());

        question = deleteFromReports("Pln", 2, ui::Answer::Ok);
        EXPECT_EQ(question, c.told ? plain + typingGoes(title) : plain);
        EXPECT_EQ(documents::PlnRecord.nareditel.trimmed(), QStringLiteral("агро"));

        // The window shows the deleted document, and leaves it as it was: a deletion after it
        // ends nobody's typing.
        choose("mnuPln");
        QApplication::processEvents();
        screen = qobject_cast<documents::EntryScreen*>(core::OpenSingle(QStringLiteral("mnuPln")));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->boxText(QStringLiteral("Nareditel")), QStringLiteral("агро"));
        screen->key(QStringLiteral("cmdExit"))->click();
        QApplication::processEvents();
        EXPECT_EQ(deleteFromReports("Pln", 1, ui::Answer::Ok),
                  QStringLiteral("Изтрива: Преводно Нареждане за Кредитет Превод No: 1"));
        EXPECT_EQ(documents::PlnRecord.nareditel.trimmed(), QStringLiteral("Вита"));
        documents::PlnFromArchive = 0;
    }
}

// F2's copy asked for on a budget transfer order whose window then closed holding a date its
// box refuses, and the sort renumbering that order before OK: the window is still on the order
// on the record, whatever its number, so the record keeps its date under the refused text, which
// the window shows again when it opens; every stored order has the copy.
TEST_F(ClosedScreensTest, FsCopyFindsTheClosedWindowOnItsDocumentAfterTheSort) {
    documents::PlnBDocuments().main().dropTable();
    const QString stored = QStringLiteral("05 март 2008 г.");
    for (const auto& [kod, orderer] : {std::pair{1, "Вита"}, std::pair{2, "агро"}}) {
        documents::PlnBDocument d;
        d.Kod = kod;
        d.nareditel = QString::fromUtf8(orderer);
        d.pDate = stored;
        documents::PlnBDocuments().write(d);
    }
    documents::EntryScreen* screen = openOn("mnuNarBudjet", 1);
    ASSERT_NE(screen, nullptr);
    auto* date = qobject_cast<QLineEdit*>(screen->box(QStringLiteral("pDate")));
    ASSERT_NE(date, nullptr);
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClick(date, Qt::Key_F2);
    QPointer<frmCopy> dialog = CopyDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Text1()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(dialog->Text1(), Qt::Key_A, Qt::ControlModifier);
    test::typeText(dialog->Text1(), QStringLiteral("10.12.2026"));

    ASSERT_TRUE(test::showActive(screen));
    test::retype(date, QStringLiteral("31.02.2026"));
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_TRUE(screen->holdsRefused(QStringLiteral("pDate")));
    screen->key(QStringLiteral("cmdExit"))->click();
    QApplication::processEvents();
    door.clear();
    sortFromTheMenu();
    ASSERT_EQ(documents::PlnBRecord.Kod, 2);

    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isNull());
    for (const std::int32_t kod : {1, 2}) {
        EXPECT_EQ(documents::PlnBDocuments().read(kod)->pDate.trimmedRight(),
                  QStringLiteral("10.12.2026"));
    }
    EXPECT_EQ(documents::PlnBRecord.pDate.trimmedRight(), stored);

    door.clear();
    choose("mnuNarBudjet");
    QApplication::processEvents();
    screen =
        qobject_cast<documents::EntryScreen*>(core::OpenSingle(QStringLiteral("mnuNarBudjet")));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->boxText(QStringLiteral("pDate")), QStringLiteral("31.02.2026"));
    EXPECT_TRUE(screen->holdsRefused(QStringLiteral("pDate")));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    screen->close();
    QApplication::processEvents();
}

// A cash order stored with its amount typed „66“ still shows „66“, and closes: what its window
// holds is the stored order, in another form, and the deletion of another order names no typing
// that would go. An amount of another value typed after the Save is typing, and is named.
TEST_F(ClosedScreensTest, TheDeletionNamesNoTypingWhereTheWindowShowsTheStoredValueInItsOwnForm) {
    struct Case {
        const char* what;
        const char* typedAfterSave; // into the amount box; nullptr: nothing
        bool told;
    };
    const Case cases[] = {
        {"saved as typed", nullptr, false},
        {"the same amount typed again another way", "66,00", false},
        {"another amount typed after the Save", "67", true},
    };
    const ClosedScreenCase orders[] = {
        {"ПКО", "mnuPKO", "PKO", 11, QStringLiteral("Приходен Касов Ордер"), "Vnositel",
         "Osnovanie", storePKO},
        {"РКО", "mnuRKO", "RKO", 12, QStringLiteral("Разходен Касов Ордер"), "Poluchatel",
         "Osnovanie", storeRKO},
    };
    for (const ClosedScreenCase& o : orders) {
        documents::DocumentKind* kind = nullptr;
        for (documents::DocumentKind* k : documents::DocumentKinds()) {
            if (k->info().tag == QString::fromLatin1(o.tag)) {
                kind = k;
            }
        }
        ASSERT_NE(kind, nullptr) << o.tag;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(o.what) + ", " + c.what);
            kind->mainTable().dropTable();
            o.store(2, QStringLiteral("агро"));
            choose(o.menu);
            auto* screen = qobject_cast<documents::EntryScreen*>(
                core::OpenSingle(QString::fromLatin1(o.menu)));
            ASSERT_NE(screen, nullptr);
            door.answer({ui::Answer::Ok});
            screen->key(QStringLiteral("cmdNew"))->click();
            QApplication::processEvents();
            type(*screen, o.name, QStringLiteral("Иван Петров"));
            type(*screen, "suma", QStringLiteral("66"));
            save(*screen, 2);
            ASSERT_TRUE(kind->mainTable().contains(1));
            EXPECT_EQ(screen->boxText(QStringLiteral("suma")), QStringLiteral("66"));
            if (c.typedAfterSave != nullptr) {
                type(*screen, "suma", QString::fromUtf8(c.typedAfterSave));
            }
            screen->key(QStringLiteral("cmdExit"))->click();
            QApplication::processEvents();

            const QString question = deleteFromReports(o.tag, 2, ui::Answer::Cancel);
            EXPECT_TRUE(question.startsWith(QStringLiteral("Изтрива: "))) << question.toStdString();
            EXPECT_EQ(question.endsWith(typingGoes(o.title)), c.told) << question.toStdString();
        }
    }
}

// A cash order read into its window, the window closed with nothing typed, the order deleted
// from the reports side (it stays on the record, with its number), and the sort giving that
// number to another order: the window that opens next says that its document has no number
// any more, as an open window is told, standing over that window.
TEST_F(ClosedScreensTest, AClosedWindowWithoutTypingIsToldItsDocumentLostItsNumber) {
    cash_desk::PKODocuments().main().dropTable();
    storePKO(1, QStringLiteral("Вита"));
    storePKO(2, QStringLiteral("агро"));
    storePKO(3, QStringLiteral("Борис"));
    documents::EntryScreen* screen = openOn("mnuPKO", 2);
    ASSERT_NE(screen, nullptr);
    screen->key(QStringLiteral("cmdExit"))->click();
    QApplication::processEvents();

    ASSERT_TRUE(
        deleteFromReports("PKO", 2, ui::Answer::Ok).startsWith(QStringLiteral("Изтрива: ")));
    ASSERT_EQ(cash_desk::PKOKind().recordKod(), 2);
    door.clear();
    sortFromTheMenu();
    ASSERT_EQ(cash_desk::PKOKind().recordKod(), 0);
    ASSERT_EQ(cash_desk::PKODocuments().read(2)->vnositel.trimmed(), QStringLiteral("Вита"));

    door.clear();
    choose("mnuPKO");
    QApplication::processEvents();
    screen = qobject_cast<documents::EntryScreen*>(core::OpenSingle(QStringLiteral("mnuPKO")));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->boxText(QStringLiteral("Vnositel")), QStringLiteral("агро"));
    ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'|').toStdString();
    EXPECT_TRUE(door.texts().front().endsWith(kGoneTail)) << door.texts().front().toStdString();
    EXPECT_EQ(door.subjects().front(), screen);
    screen->close();
    QApplication::processEvents();
    cash_desk::PKOFromArchive = 0;
}

} // namespace
} // namespace tandril::transfer
