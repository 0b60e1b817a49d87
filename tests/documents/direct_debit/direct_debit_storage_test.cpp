// IskTable and SDDTable: columns as created, the round trip of every field, Null columns, the
// renumbering repair (one table of kinds), and the order's reports side, which is IskTable
// itself in the main file.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "documents/direct_debit/isk_record.h"
#include "documents/direct_debit/sdd_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::IskDocument;
using documents::IskDocuments;
using documents::SDDDocument;
using documents::SDDDocuments;

namespace {

// A field value that shows where it came from: the number and a mark, cut by the field.
QString mark(const char* field, std::int32_t kod) {
    // The number makes the texts of two documents differ, and the field's word those of two
    // columns: `mark("ОББ", 7)` gives "ОББ 7 ". The blank at the end is why tests that read a
    // single field trim it first.
    return QStringLiteral("%1 %2 ").arg(QString::fromUtf8(field)).arg(kod);
}

// What the typed tests need to know of a kind of document, all of it static: the names to look for
// in the database, the store, the calls that open and write, and a sample. SDDKind offers the same
// members under the same names, so one test body serves both.
struct IskKind {
    using Record = IskDocument;
    static constexpr const char* table = "IskTable";
    static constexpr const char* keyIndex = "IskIndex";
    // Compared as one string with the column names SQLite reports, so order and spelling count,
    // capitals included: `pdate` here, `pDate` in the consent's table.
    static constexpr const char* columns =
        "kod,DoBanka,clon,adress,grad,pdate,Platec,IBANp,BICp,Bankap,valuta,suma,osnovanie,"
        "poiasnenia,Poluchatel,IBANn,BICn,paySystem,tax,workDate,narMode,polMode,countryN,"
        "countryP,adressN,adressP,note,BNBno";
    static documents::DocumentStore<Record>& store() { return IskDocuments(); }
    static bool open() { return documents::IskDocuments().openShown(); }
    // Returns false when the document is refused; the reason reaches the user as a message, which
    // the tests find at the door.
    static bool write(const Record& r) { return documents::IskDocuments().writeShown(r); }

    // Every field set, each to a value of its own, the texts filled to their last character
    // where that matters (the eleventh of a BIC, the 210th of the description).
    static Record full(std::int32_t kod) {
        Record d;
        d.Kod = kod;
        d.DoBanka = mark("Райфайзенбанк", kod);
        d.Clon = mark("Пловдив", kod);
        d.Adress = mark("бул. Марица", kod);
        d.Grad = mark("рег", kod);
        d.pDate = QStringLiteral("05 март 2008 г.");
        d.Platec = mark("Платец АД", kod);
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.BICp = QStringLiteral("UNCRBGSFXXX");
        d.Bankap = mark("УниКредит Булбанк", kod);
        d.Valuta = QStringLiteral("BGN");
        // Built from the raw value, so no parsing or rounding of text comes into the sample.
        d.suma = storage::Currency::fromRaw(12345678 + kod);
        d.osnovanie = mark("Фактура", kod);
        d.poiasnenia = mark("по договор", kod);
        d.Poluchatel = mark("Получател ЕООД", kod);
        d.IBANn = QStringLiteral("BG18RZBB91550123456789");
        d.BICn = QStringLiteral("RZBBBGSFXXX");
        d.PaySystem = QStringLiteral("БИСЕРА");
        d.tax = 3;
        d.workDate = QDate(2008, 3, 5);
        d.narMode = -1;
        d.polMode = 1; // any value but 0 is a foreign person; 1 tells it from narMode
        d.countryN = mark("Германия", kod);
        d.countryP = mark("Австрия", kod);
        d.adressN = mark("Берлин", kod);
        d.adressP = mark("Виена", kod);
        // 209 equal letters and a different one make 210: if the last character were cut off, the
        // comparison would notice.
        d.note = QString(209, QChar(u'н')) + QStringLiteral("к");
        d.BNBno = mark("БНБ", kod);
        return d;
    }
};

struct SDDKind {
    using Record = SDDDocument;
    static constexpr const char* table = "SDDTable";
    static constexpr const char* keyIndex = "SDDIndex";
    static constexpr const char* columns =
        "kod,DoBanka,clon,adress,Grad,pDate,Poluchatel,Razmer,IBANn,Srok,uslovia,Platec";
    static documents::DocumentStore<Record>& store() { return SDDDocuments(); }
    static bool open() { return documents::SDDDocuments().openShown(); }
    static bool write(const Record& r) { return documents::SDDDocuments().writeShown(r); }

    // Mirrors the order's sample with the consent's own fields. The values must stay distinct from
    // one another, or the round-trip test fails on its own count.
    static Record full(std::int32_t kod) {
        Record d;
        d.Kod = kod;
        d.DoBanka = mark("ОББ", kod);
        d.Clon = mark("Варна", kod);
        d.Adress = mark("ул. Славянска", kod);
        d.Grad = mark("Добрич", kod);
        d.pDate = QStringLiteral("16 декември 2026 г.");
        d.Poluchatel = mark("Енерго-Про", kod);
        // Text, not a currency value: the consent stores the amount as it was typed.
        d.Razmer = QStringLiteral("12,5");
        d.IBANn = QStringLiteral("BG80BNBG96611020345678");
        d.srok = mark("до 31.12.2027", kod);
        d.uslovia = QString(209, QChar(u'у')) + QStringLiteral("к");
        d.Platec = mark("Платец АД", kod);
        return d;
    }
};

// Each test gets a new folder and database. `folder` and `door` are members, so both are in place
// before SetUp creates the main database, and messages raised from then on are collected.
template <class Kind> class KindStorage : public ::testing::Test {
protected:
    using Record = typename Kind::Record;

    void SetUp() override { core::CreateMainDatabase(); }

    // Asks for the connection anew at each call, so tests can go on using it after CloseDatabases.
    storage::Connection& db() { return core::mainDatabase().connection(); }

    // Lists the numbers in the order in which the store walks them. The walk goes on as long as
    // the callback returns true.
    std::vector<std::int32_t> keys() {
        std::vector<std::int32_t> out;
        Kind::store().main().walk([&](const Record& d) {
            out.push_back(d.Kod);
            return true;
        });
        return out;
    }

    // Goes round the store to make rows it would not write: just the number is set, the other
    // columns stay Null, and a repeated number is stopped by the unique index alone. SQL takes no
    // parameter for a table name, so that is put into the text while the number is bound.
    void rawInsert(std::int32_t kod) {
        storage::Statement st = db().prepare(
            QStringLiteral("INSERT INTO %1 (kod) VALUES (?1)").arg(QString::fromUtf8(Kind::table)));
        st.bind(1, kod).run();
    }

    // Each column of `got` against `want`, named, through the schema: no field is left out.
    static void expectSameColumns(const Record& got, const Record& want) {
        for (const auto& column : Kind::store().schema().columns) {
            EXPECT_EQ(column.text(got), column.text(want)) << column.name.toStdString();
        }
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

using DebitKinds = ::testing::Types<IskKind, SDDKind>;
// Each TYPED_TEST below runs twice, once with the order and once with the consent.
TYPED_TEST_SUITE(KindStorage, DebitKinds);

TYPED_TEST(KindStorage, FreshTableHasItsColumnsInOrderAndTheUniqueKeyIndex) {
    ASSERT_TRUE(TypeParam::open());
    QStringList names;
    // In the rows of `table_info` column 0 is the position and column 1 the name.
    storage::Statement st = this->db().prepare(
        QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromUtf8(TypeParam::table)));
    while (st.step()) {
        names << st.text(1);
    }
    EXPECT_EQ(names.join(QChar(u',')), QString::fromUtf8(TypeParam::columns));
    EXPECT_TRUE(this->db().indexExists(QString::fromUtf8(TypeParam::keyIndex)));
    ASSERT_TRUE(TypeParam::write(TypeParam::full(4)));
    // An index of the right name could still allow repeats, so the uniqueness is tried out with a
    // second 4.
    EXPECT_THROW(this->rawInsert(4), storage::StorageError);
    EXPECT_TRUE(this->door.messages().empty());
}

TYPED_TEST(KindStorage, EveryFieldComesBackAsWritten) {
    const auto written = TypeParam::full(7);
    // The sample gives every column a value of its own, so that a column bound to another
    // column's field, or to none, cannot come back right by chance.
    QStringList values;
    for (const auto& column : TypeParam::store().schema().columns) {
        values << column.text(written);
    }
    values.removeDuplicates();
    // Fewer values than columns after removing repeats would mean that two columns share one, and
    // a mix-up between them would go unseen.
    EXPECT_EQ(values.size(), qsizetype(TypeParam::store().schema().columns.size()));
    ASSERT_TRUE(TypeParam::write(written));
    // Closing first makes the read come from the file and not from anything the open store still
    // holds.
    core::CloseDatabases();
    const auto back = TypeParam::store().read(7);
    ASSERT_TRUE(back);
    this->expectSameColumns(*back, written);
}

TYPED_TEST(KindStorage, NullColumnsReadAsEmptyNotAsTheDocumentBefore) {
    ASSERT_TRUE(TypeParam::write(TypeParam::full(1)));
    this->rawInsert(2);
    auto& store = TypeParam::store();
    // Reading the full document 1 first is the point of the test: only then could its values be
    // left over in document 2.
    ASSERT_TRUE(store.read(1));
    // Steps forward from number 1 to the next document, the bare row 2.
    const auto second = store.step(1, true);
    ASSERT_TRUE(second);
    // The expected record is one as constructed, with just its number set, so a Null must read as
    // the field's initial value.
    typename TypeParam::Record empty;
    empty.Kod = 2;
    this->expectSameColumns(*second, empty);
}

TYPED_TEST(KindStorage, WriteReplacesOrAddsAndNothingIsStoredUnderZero) {
    ASSERT_TRUE(TypeParam::write(TypeParam::full(2)));
    auto other = TypeParam::full(2);
    other.Platec = QStringLiteral("друг");
    ASSERT_TRUE(TypeParam::write(other));
    ASSERT_TRUE(TypeParam::write(TypeParam::full(5)));
    // Three writes, two documents: the second write under 2 replaced the first.
    EXPECT_EQ(this->keys(), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(TypeParam::store().read(2)->Platec.trimmed(), QStringLiteral("друг"));

    // Number 0 is refused with one message, and the table stays as it was.
    EXPECT_FALSE(TypeParam::write(TypeParam::full(0)));
    EXPECT_EQ(this->door.messages().size(), 1u);
    EXPECT_EQ(this->keys(), (std::vector<std::int32_t>{2, 5}));
    // The lowest free number fills gaps from 1 up; it does not continue after the 5.
    EXPECT_EQ(TypeParam::store().lowestFreeNumber(), 1);
}

TYPED_TEST(KindStorage, RepeatedNumbersAreRenumberedInTheirOldOrderAndTheUserIsTold) {
    ASSERT_TRUE(TypeParam::open());
    // With the unique index in place the second 7 could not be inserted.
    this->db().exec(QStringLiteral("DROP INDEX %1").arg(QString::fromUtf8(TypeParam::keyIndex)));
    for (int kod : {3, 7, 7, 12}) {
        this->rawInsert(kod);
    }
    // The repair happens when the table is opened, so the databases are closed and the walk in
    // `keys` opens them again.
    core::CloseDatabases();
    // The whole table is numbered anew from 1, not just the repeated rows: 3, 7, 7, 12 become 1,
    // 2, 3, 4.
    EXPECT_EQ(this->keys(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    ASSERT_EQ(this->door.messages().size(), 1u);
    EXPECT_TRUE(this->door.texts().front().contains(QStringLiteral("номерата им са променени")));
    EXPECT_THROW(this->rawInsert(1), storage::StorageError); // unique again
}

TYPED_TEST(KindStorage, RebuildOnAMissingTableCreatesItAndTwiceIsOnce) {
    auto rebuild = [] {
        // The rebuild is not among the kind's members, so the store is chosen here by type at
        // compile time.
        if constexpr (std::is_same_v<TypeParam, IskKind>) {
            IskDocuments().rebuildIndex();
        } else {
            SDDDocuments().rebuildIndex();
        }
    };
    rebuild();
    EXPECT_TRUE(this->db().indexExists(QString::fromUtf8(TypeParam::keyIndex)));
    ASSERT_TRUE(TypeParam::write(TypeParam::full(3)));
    ASSERT_TRUE(TypeParam::write(TypeParam::full(8)));
    // Without repeats a rebuild must leave the numbers alone: 3 and 8 stay with their gap and no
    // message appears, however often it runs.
    rebuild();
    rebuild();
    EXPECT_EQ(this->keys(), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(this->door.messages().empty());
}

// A plain fixture for the tests that concern the order alone; it takes over the setup and helpers
// of the typed one.
class IskStorage : public KindStorage<IskKind> {};

TEST_F(IskStorage, ReportsSideIsIskTableOfTheMainFileInDateTextOrder) {
    ASSERT_TRUE(documents::IskDocuments().openShown());
    EXPECT_FALSE(db().indexExists(QStringLiteral("IskDateIndex"))); // the reports side's
    auto dated = [](std::int32_t kod, const char* date) {
        IskDocument d = IskKind::full(kod);
        d.pDate = QString::fromUtf8(date);
        return d;
    };
    // Number 4 is written third on purpose, leaving 3 free for the document that goes in through
    // the reports side.
    documents::IskDocuments().writeShown(dated(1, "05 март 2008 г."));
    documents::IskDocuments().writeShown(dated(2, "01 април 2008 г."));
    documents::IskDocuments().writeShown(dated(4, "05 март 2008 г."));
    auto& store = IskDocuments();
    EXPECT_EQ(store.lowestFreeSprNumber(), 3);
    ASSERT_TRUE(documents::IskDocuments().writeSprShown(dated(3, "01 април 2008 г.")));
    ASSERT_TRUE(documents::IskDocuments().openSprShown());
    // The date index is absent after opening the main side and present once the reports side is
    // opened.
    EXPECT_TRUE(db().indexExists(QStringLiteral("IskDateIndex")));

    std::vector<std::int32_t> byDate;
    store.walkSpr(documents::SprOrder::Date, [&](const IskDocument& d) {
        byDate.push_back(d.Kod);
        return true;
    });
    // Texts in order, equal texts by number; not calendar order.
    EXPECT_EQ(byDate, (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4})); // the main side sees the copy
    EXPECT_EQ(store.lowestFreeNumber(), 5);
    expectSameColumns(*store.readSpr(3), dated(3, "01 април 2008 г."));
    // The reports file is made, but no order goes there.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Lumbrat.MDB"))));
    // Asks the reports file itself, since finding the order in the main table would not rule out a
    // second copy there.
    EXPECT_FALSE(core::sprDatabase().connection().tableExists(QStringLiteral("IskTable")));

    // Re-indexing the main side leaves the date index alone.
    IskDocuments().rebuildIndex();
    EXPECT_TRUE(db().indexExists(QStringLiteral("IskDateIndex")));
}

TEST_F(IskStorage, ThePayerAndTheRecipientLieInTheirOwnColumns) {
    // The order has the credit transfer's shape with these two renamed: a payer where the
    // credit transfer has its payee, a recipient where it has its orderer.
    ASSERT_TRUE(documents::IskDocuments().writeShown(IskKind::full(1)));
    // Plain SQL by column name, past the store's schema: two columns swapped both in writing and
    // in reading would pass a round trip, but not this.
    storage::Statement st =
        db().prepare(QStringLiteral("SELECT Platec, Poluchatel, BICp, BICn FROM IskTable"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0).trimmed(), QStringLiteral("Платец АД 1"));
    EXPECT_EQ(st.text(1).trimmed(), QStringLiteral("Получател ЕООД 1"));
    EXPECT_EQ(st.text(2), QStringLiteral("UNCRBGSFXXX"));
    EXPECT_EQ(st.text(3), QStringLiteral("RZBBBGSFXXX"));
}

class SDDStorage : public KindStorage<SDDKind> {};

TEST_F(SDDStorage, TheAmountIsStoredAsTheTextTheScreenWrote) {
    for (const char* text : {"12,5", "12.5", "0", "Препълва"}) {
        SDDDocument d = SDDKind::full(1);
        d.Razmer = QString::fromUtf8(text);
        ASSERT_TRUE(documents::SDDDocuments().writeShown(d));
        // Each text is written over the one before under number 1. The comma and the point both
        // survive, so nothing turns the amount into a number on the way.
        EXPECT_EQ(SDDDocuments().read(1)->Razmer.trimmed(), QString::fromUtf8(text));
    }
    // One row is left, holding the last text of the loop.
    storage::Statement st =
        db().prepare(QStringLiteral("SELECT typeof(Razmer), length(Razmer) FROM SDDTable"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("text"));
    // SQLite's `length` counts characters, not bytes: the eight-letter word comes back as 85, so
    // the field is stored padded to its full width. That is also why the comparison above trims.
    EXPECT_EQ(st.int64(1), 85);
    // The consent keeps nothing for reports, in either file.
    EXPECT_FALSE(SDDDocuments().hasReportsSide());
    // Asking for a reports side the consent does not have is an error, not an empty answer.
    EXPECT_THROW(SDDDocuments().reports(), storage::StorageError);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Lumbrat.MDB"))));
}

} // namespace
