// A data file made by someone else: an index whose stored text carries further commands, and
// triggers that delete another table. Every road that builds indexes again (a table with
// repeated numbers opened, the sort by orderer, the cash-book sort, the counterparty sort by
// name, the repair's salvage) must leave a database outside the folder byte for byte as it was
// and the file's other tables as they were, and still do its own work.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "cash_desk/kasa_book.h"
#include "cash_desk/kasa_table.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "reference/klient_directory.h"
#include "reference/klient_table.h"
#include "transfer/sort_tables.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

struct ForeignRoad {
    const char* name;
    QString table;
    QString keyIndex;
    QString column;      // the column the crafted index names
    QString otherColumn; // the one its entries were really built on, for a damaged file
    std::function<void(std::int32_t kod, const QString& text)> write;
    std::function<void()> run;
    bool repeatedNumbers = false; // every row under number 1, the key index gone
    bool damaged = false;         // the crafted index disagrees with its table
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::int64_t countOf(storage::Connection& c, const QString& sql) {
    storage::Statement st = c.prepare(sql);
    return st.step() ? st.int64(0) : -1;
}

std::vector<ForeignRoad> foreignRoads(test::ScriptedDoor& door) {
    const auto pln = [](std::int32_t kod, const QString& text) {
        documents::PlnDocument d;
        d.Kod = kod;
        d.nareditel = text;
        d.Poluchatel = QStringLiteral("получател");
        documents::PlnDocuments().write(d);
    };
    const auto kasa = [](std::int32_t kod, const QString& text) {
        cash_desk::KasaRow r;
        r.Kod = kod;
        r.DocNo = QStringLiteral("№");
        r.DocDate = QDateTime(QDate(2008, 3, 10 - kod), QTime(0, 0));
        r.Note = text;
        cash_desk::KasaTable().write(r);
    };
    const auto klient = [](std::int32_t kod, const QString& text) {
        reference::KlientRow r;
        r.Kod = kod;
        r.KlIme = text;
        r.Grad = QStringLiteral("град");
        reference::KlientTable().write(r);
    };
    const QString plnTable = QStringLiteral("PlnTable");
    const QString plnIndex = QStringLiteral("PlnIndex");
    return {
        {"a table with repeated numbers opened", plnTable, plnIndex, QStringLiteral("nareditel"),
         QStringLiteral("poluchatel"), pln, [] { documents::PlnDocuments().main().count(); }, true},
        {"the sort by orderer", plnTable, plnIndex, QStringLiteral("nareditel"),
         QStringLiteral("poluchatel"), pln, [] { SortTablesByPayer(); }},
        {"the cash-book sort", QStringLiteral("KasaTable"), QStringLiteral("KasaIndex"),
         QStringLiteral("Note"), QStringLiteral("DocNo"), kasa,
         [] {
             cash_desk::KasaPage.fill(cash_desk::KasaRow{});
             cash_desk::KasaBook book;
             book.sortByDate();
         }},
        {"the counterparty sort by name", QStringLiteral("KlientTable"),
         QStringLiteral("KlientIndex"), QStringLiteral("KlIme"), QStringLiteral("grad"), klient,
         [] {
             reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
             reference::KlientDirectory directory;
             directory.sortByName();
         }},
        {"the repair's salvage", plnTable, plnIndex, QStringLiteral("nareditel"),
         QStringLiteral("poluchatel"), pln,
         [&door] {
             door.answer({ui::Answer::Yes});
             core::RepairDatabases();
         },
         false, true},
    };
}

TEST(ForeignSchema, NothingAFileCarriesRunsOnAnyRoadThatBuildsItsIndexesAgain) {
    test::ScriptedDoor door;
    for (const ForeignRoad& road : foreignRoads(door)) {
        SCOPED_TRACE(road.name);
        test::TempProgramFolder folder;
        door.clear();
        RegisterKinds();
        core::CreateMainDatabase();
        road.write(1, QStringLiteral("Вита"));
        road.write(2, QStringLiteral("Агро"));
        road.write(3, QStringLiteral("Бор"));

        // A database outside the folder, which the crafted text would empty.
        QTemporaryDir outsideDir;
        const QString outside = QDir(outsideDir.path()).filePath(QStringLiteral("victim.db"));
        {
            storage::Connection c;
            c.open(outside, storage::Connection::Mode::CreateIfMissing);
            c.exec(QStringLiteral("CREATE TABLE victim (x); INSERT INTO victim VALUES (1), (2)"));
        }
        const QByteArray outsideBefore = fileBytes(outside);
        ASSERT_FALSE(outsideBefore.isEmpty());

        core::CloseDatabases();
        {
            storage::Connection c;
            c.open(core::MainDbPath, storage::Connection::Mode::OpenExisting);
            if (road.repeatedNumbers) {
                c.exec(QStringLiteral("DROP INDEX \"%1\"; DROP INDEX IF EXISTS \"%1_NotWhole\";"
                                      " UPDATE \"%2\" SET kod = 1")
                           .arg(road.keyIndex, road.table));
            }
            c.exec(QStringLiteral("CREATE INDEX Evil ON \"%1\" (\"%2\")")
                       .arg(road.table, road.damaged ? road.otherColumn : road.column));
            c.exec(QStringLiteral("CREATE TABLE Bystander (x); INSERT INTO Bystander VALUES (1), "
                                  "(2), (3)"));
            for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
                c.exec(QStringLiteral("CREATE TRIGGER \"evil_%1\" AFTER %1 ON \"%2\" BEGIN DELETE "
                                      "FROM Bystander; END")
                           .arg(QString::fromLatin1(event), road.table));
            }
            QString crafted =
                QStringLiteral("CREATE INDEX Evil ON \"%1\" (\"%2\"); ATTACH DATABASE "
                               "'%3' AS x; DELETE FROM x.victim")
                    .arg(road.table, road.column, outside);
            crafted.replace(QChar(u'\''), QStringLiteral("''"));
            c.exec(QStringLiteral("PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = '%1'"
                                  " WHERE name = 'Evil'; PRAGMA writable_schema=OFF")
                       .arg(crafted));
        }

        road.run();
        // A save after it: the trigger on insert must not run either.
        if (!road.damaged) {
            road.write(4, QStringLiteral("Нова"));
        }
        core::CloseDatabases();

        EXPECT_EQ(fileBytes(outside), outsideBefore);
        EXPECT_EQ(QDir(outsideDir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("victim.db")});
        storage::Connection c;
        c.open(core::MainDbPath, storage::Connection::Mode::OpenExisting);
        EXPECT_EQ(countOf(c, QStringLiteral("SELECT count(*) FROM Bystander")), 3);
        EXPECT_EQ(countOf(c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE "
                                            "'%ATTACH%'")),
                  0);
        if (road.damaged) {
            EXPECT_TRUE(door.texts().join(u'|').contains(QStringLiteral("беше повреден")))
                << door.texts().join(u'|').toStdString();
            EXPECT_EQ(countOf(c, QStringLiteral("SELECT count(*) FROM PlnTable")), 3);
            continue;
        }
        // The command did its own work: the numbers run 1..4, the index is there again.
        EXPECT_EQ(countOf(c, QStringLiteral("SELECT count(DISTINCT kod) FROM \"%1\" WHERE kod "
                                            "BETWEEN 1 AND 4")
                                 .arg(road.table)),
                  4);
        EXPECT_TRUE(c.indexExists(QStringLiteral("Evil")));
        EXPECT_TRUE(c.indexExists(road.keyIndex));
        // No error box ("N: description") on the way.
        static const QRegularExpression errorBox(QStringLiteral("^\\d+: "));
        for (const QString& text : door.texts()) {
            EXPECT_FALSE(text.contains(errorBox)) << text.toStdString();
        }
    }
}

} // namespace
} // namespace tandril::transfer
