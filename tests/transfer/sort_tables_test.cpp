// Sorting the document tables by the orderer's name: the numbers follow the names, the copies
// for reports in the same table go with them, the record on screen follows its document, and a
// table that cannot be sorted is reported and left as it was.
#include "support/document_store_checks.h"
#include "support/pln_shaped_schema.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/main_commands.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "transfer/sort_tables.h"

#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

class SortTables : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        documents::PlnRecord = {};
    }

    static PlnDocument order(std::int32_t kod, const QString& orderer,
                             const QString& date = QStringLiteral("05 март 2008 г.")) {
        PlnDocument d;
        d.Kod = kod;
        d.nareditel = orderer;
        d.pDate = date;
        return d;
    }

    // The orderer of each number, in number order.
    static QStringList orderers() {
        QStringList out;
        PlnDocuments().main().walk([&](const PlnDocument& d) {
            out << QStringLiteral("%1 %2").arg(d.Kod).arg(d.nareditel.trimmed());
            return true;
        });
        return out;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(SortTables, NumbersFollowTheNamesInTheBulgarianAlphabet) {
    // 3, 7 and 12 hold the second, the first and the third name.
    PlnDocuments().write(order(3, QStringLiteral("Бор ООД")));
    PlnDocuments().write(order(7, QStringLiteral("агро ЕООД")));
    PlnDocuments().write(order(12, QStringLiteral("Вита АД")));
    door.answer({ui::Answer::Ok});
    core::AskSortTables();
    EXPECT_EQ(orderers(), (QStringList{QStringLiteral("1 агро ЕООД"), QStringLiteral("2 Бор ООД"),
                                       QStringLiteral("3 Вита АД")}));
    EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Подрежда таблиците по Наредител?"),
                                         QStringLiteral("Базата е сортирана.")}));
}

TEST_F(SortTables, CopiesForReportsOfTheSameDateAndNameAreRenumberedWithTheDocuments) {
    // The reports side's unique date index holds (date, number): rows of one date must be
    // able to trade numbers.
    ASSERT_TRUE(PlnDocuments().openSprShown());
    PlnDocuments().write(order(1, QStringLiteral("Вита")));
    PlnDocuments().writeSpr(order(2, QStringLiteral("Бор")));
    PlnDocuments().write(order(3, QStringLiteral("Бор")));
    PlnDocuments().write(order(4, QStringLiteral("Агро")));
    SortTablesByPayer();
    EXPECT_EQ(orderers(), (QStringList{QStringLiteral("1 Агро"), QStringLiteral("2 Бор"),
                                       QStringLiteral("3 Бор"), QStringLiteral("4 Вита")}));
    EXPECT_TRUE(core::mainDatabase().connection().indexExists(QStringLiteral("PlnDateIndex")));
    EXPECT_TRUE(core::mainDatabase().connection().indexExists(QStringLiteral("PlnIndex")));
}

TEST_F(SortTables, TheDocumentOnScreenIsFollowedToItsNewNumber) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, const char*>> stored;
        std::int32_t onScreen;
        std::int32_t after;
        int screenTold;
        bool userTold;
    };
    const Case cases[] = {
        {"an order that moves", {{3, "Бор"}, {7, "агро"}, {12, "Вита"}}, 12, 3, 1, false},
        {"an order already in its place", {{1, "агро"}, {3, "Бор"}, {4, "Вита"}}, 1, 1, 0, false},
        {"the only order", {{1, "Бор"}}, 1, 1, 0, false},
        // Deleted, its data still on screen: its number may now be another order's.
        {"a number no order holds", {{1, "агро"}, {3, "Бор"}}, 2, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlnDocuments().main().dropTable();
        for (const auto& [kod, name] : c.stored) {
            PlnDocuments().write(order(kod, QString::fromUtf8(name)));
        }
        documents::PlnRecord = order(c.onScreen, QStringLiteral("на екрана"));
        door.clear();
        int told = 0;
        const int screen = documents::PlnKind().addScreen({.showNumber = [&] { ++told; }});
        SortTablesByPayer();
        documents::PlnKind().removeScreen(screen);
        EXPECT_EQ(documents::PlnRecord.Kod, c.after);
        EXPECT_EQ(documents::PlnRecord.nareditel.trimmed(), QStringLiteral("на екрана"));
        EXPECT_EQ(told, c.screenTold);
        QStringList texts{QStringLiteral("Базата е сортирана.")};
        if (c.userTold) {
            texts.prepend(QStringLiteral("Документите „Преводно нареждане за кредитен превод“ "
                                         "са преномерирани, а документът на екрана не е между "
                                         "тях.\r\nДокументът на екрана вече няма номер: при "
                                         "запис ще получи нов."));
        }
        EXPECT_EQ(door.texts(), texts);
    }
}

// The notices name the kind by its title and speak of the screen only while a screen of the
// kind is open. With none open, the record still loses a number that would name another
// document, and the user hears only of what they can see: a repair, never a screen.
TEST_F(SortTables, TheNoticesSpeakOfTheScreenOnlyWhileOneOfTheKindIsOpen) {
    const QString kind = QStringLiteral("„Преводно нареждане за кредитен превод“");
    const QString screenLine =
        QStringLiteral("\r\nДокументът на екрана вече няма номер: при запис ще получи нов.");
    for (bool screenOpen : {false, true}) {
        SCOPED_TRACE(screenOpen ? "a screen open" : "no screen open");
        const int screen = screenOpen ? documents::PlnKind().addScreen({}) : 0;
        const auto told = [&](const QString& text) {
            return screenOpen ? QStringList{text + screenLine} : QStringList{};
        };

        // The sort: the record held a number no document holds.
        PlnDocuments().main().dropTable();
        PlnDocuments().write(order(1, QStringLiteral("агро")));
        PlnDocuments().write(order(3, QStringLiteral("Бор")));
        documents::PlnRecord = order(2, QStringLiteral("на екрана"));
        door.clear();
        SortTablesByPayer();
        EXPECT_EQ(documents::PlnRecord.Kod, 0);
        EXPECT_EQ(door.texts(),
                  told(QStringLiteral("Документите %1 са преномерирани, а документът на екрана "
                                      "не е между тях.")
                           .arg(kind)) +
                      QStringList{QStringLiteral("Базата е сортирана.")});

        // An import that emptied the table.
        documents::PlnRecord = order(2, QStringLiteral("на екрана"));
        door.clear();
        documents::PlnKind().documentsReplaced();
        EXPECT_EQ(documents::PlnRecord.Kod, 0);
        EXPECT_EQ(door.texts(),
                  told(QStringLiteral("Документите %1 са заменени с внесените.").arg(kind)));

        // A repair of repeated numbers is told whatever is open.
        PlnDocuments().main().dropTable();
        PlnDocuments().write(order(2, QStringLiteral("две")));
        PlnDocuments().write(order(5, QStringLiteral("пет")));
        storage::Connection& db = PlnDocuments().main().connection();
        db.exec(QStringLiteral("DROP INDEX PlnIndex"));
        db.exec(QStringLiteral("INSERT INTO PlnTable (Kod, nareditel) VALUES (2, 'две-б')"));
        core::CloseDatabases();
        documents::PlnRecord = order(9, QStringLiteral("на екрана"));
        door.clear();
        EXPECT_EQ(test::MainKeys(PlnDocuments()), (std::vector<std::int32_t>{1, 2, 3}));
        EXPECT_EQ(documents::PlnRecord.Kod, 0);
        const QString repaired =
            QStringLiteral("Сред документите %1 имаше повтарящи се номера.\r\nПреномерирани са "
                           "от 1 нататък: номерата им са променени.")
                .arg(kind);
        EXPECT_EQ(door.texts(), QStringList{screenOpen ? repaired + screenLine : repaired});
        if (screenOpen) {
            documents::PlnKind().removeScreen(screen);
        }
    }
    documents::PlnRecord = {};
}

TEST_F(SortTables, ACopyFromAReportsFileOfItsOwnOnScreenKeepsThatFilesNumber) {
    // The budget transfer orders keep their copies for reports in the reports file, numbered
    // there: sorting the orders leaves those numbers alone.
    for (const auto& [kod, name] : {std::pair{1, "Бор"}, std::pair{2, "Агро"}}) {
        documents::PlnBDocument d;
        d.Kod = kod;
        d.nareditel = QString::fromUtf8(name);
        documents::PlnBDocuments().write(d);
    }
    documents::PlnBRecord = {};
    documents::PlnBRecord.Kod = 1;
    documents::PlnBFromArchive = -1;
    SortTablesByPayer();
    EXPECT_EQ(documents::PlnBRecord.Kod, 1);
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Базата е сортирана.")});

    // The same number as an order of the main side follows that order.
    documents::PlnBFromArchive = 0;
    documents::PlnBDocuments().main().renumber({{QStringLiteral("nareditel"), true, true}});
    EXPECT_EQ(documents::PlnBRecord.Kod, 2);
    documents::PlnBRecord = {};
}

TEST_F(SortTables, ATableThatFailsIsReportedAndLeftAsItWasTheOthersAreSorted) {
    PlnDocuments().write(order(9, QStringLiteral("Бор")));
    PlnDocuments().write(order(2, QStringLiteral("Агро")));
    // A second kind whose sort field its table lacks: its renumbering fails.
    static PlnDocument other;
    static documents::DocumentStore<PlnDocument> store(
        test::PlnShapedSchema(QStringLiteral("Other")), {}, documents::ReportsFile::None, &other);
    static documents::Kind<PlnDocument> broken({.tag = QStringLiteral("Other"),
                                                .title = QStringLiteral("Друг"),
                                                .tableKind = core::kBuyValuta,
                                                .ordererColumn = QStringLiteral("niama"),
                                                .sortRank = 1},
                                               store, other);
    store.write(order(8, QStringLiteral("Я")));
    store.write(order(3, QStringLiteral("А")));
    documents::RegisterDocumentKind(broken);
    SortTablesByPayer();
    documents::UnregisterDocumentKind(broken);

    EXPECT_EQ(test::MainKeys(store), (std::vector<std::int32_t>{3, 8}));
    EXPECT_EQ(orderers(), (QStringList{QStringLiteral("1 Агро"), QStringLiteral("2 Бор")}));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_FALSE(door.texts().contains(QStringLiteral("Базата е сортирана.")));
}

TEST_F(SortTables, AMissingTableIsCreatedEmptyWithItsKeyIndex) {
    SortTablesByPayer();
    EXPECT_TRUE(core::mainDatabase().connection().indexExists(QStringLiteral("PlnIndex")));
    EXPECT_TRUE(orderers().isEmpty());
}

} // namespace
} // namespace tandril::transfer
