// RazTable and VnosTable, each with its reports side in the same table: columns as created,
// the round trip of every field, Null columns, the date index, and copies for reports as
// further rows under the table's lowest free number.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "documents/counter_documents/raz_record.h"
#include "documents/counter_documents/vnos_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using namespace tandril::documents;

namespace {

// What the tests need to know of each kind.
struct Raz {
    using Document = RazDocument;
    static DocumentStore<Document>& store() { return RazDocuments(); }
    static bool open() { return RazDocuments().openShown(); }
    static bool openSpr() { return RazDocuments().openSprShown(); }
    static bool write(const Document& d) { return RazDocuments().writeShown(d); }
    static bool writeSpr(const Document& d) { return RazDocuments().writeSprShown(d); }
    static void rebuild() { RazDocuments().rebuildIndex(); }
    static void rebuildSpr() { RazDocuments().rebuildSprIndexes(); }
    // The SQL names are spelled out here and not taken from the store, so a renamed table, column
    // or index shows up as a failing test.
    static inline const QString table = QStringLiteral("RazTable");
    static inline const QString keyIndex = QStringLiteral("RazIndex");
    static inline const QString dateIndex = QStringLiteral("RazDateIndex");
    // Compared as one joined string, so the order and the letter case of the columns count as well
    // as their presence. The field names of the document may differ in case: the column is
    // Pasport, the member pasport.
    static inline const QString columns =
        QStringLiteral("kod,DoBanka,clon,adress,grad,pdate,nareditel,IBANn,BankaN,valuta,suma,"
                       "poluchatel,Pasport,egn");

    // Every field filled; the kind's own ones checked by ownFieldsMatch.
    static void fillOwn(Document& d) {
        d.IBANn = QStringLiteral("BG80BNBG96611020345678");
        d.BankaN = QStringLiteral("Българска народна банка");
        d.Poluchatel = QStringLiteral("Иван Петров Иванов");
        d.pasport = QStringLiteral("AB 1234567");
        d.egn = QStringLiteral("8001011234");
    }
    // The counterpart of fillOwn: a value changed there must be changed here too. full() shows the
    // stored width and trimmed() only the text: the passport's 10 characters come back with 5
    // spaces after them, 15 in all, while the 22 characters of the IBAN fill their field exactly.
    static void ownFieldsMatch(const Document& d) {
        EXPECT_EQ(d.IBANn.full(), QStringLiteral("BG80BNBG96611020345678"));
        EXPECT_EQ(d.BankaN.trimmed(), QStringLiteral("Българска народна банка"));
        EXPECT_EQ(d.Poluchatel.trimmed(), QStringLiteral("Иван Петров Иванов"));
        EXPECT_EQ(d.pasport.full(), QStringLiteral("AB 1234567     "));
        EXPECT_EQ(d.egn.trimmed(), QStringLiteral("8001011234"));
    }
    // Asks isAssigned and not for an empty text, so a field that came back as spaces would count
    // as filled.
    static bool ownFieldsEmpty(const Document& d) {
        return !d.IBANn.isAssigned() && !d.BankaN.isAssigned() && !d.Poluchatel.isAssigned() &&
               !d.pasport.isAssigned() && !d.egn.isAssigned();
    }
};

// Offers the same static names as Raz, since the typed tests are compiled once against each. A
// helper added to one is needed in the other as soon as a test uses it through TypeParam.
struct Vnos {
    using Document = VnosDocument;
    static DocumentStore<Document>& store() { return VnosDocuments(); }
    static bool open() { return VnosDocuments().openShown(); }
    static bool openSpr() { return VnosDocuments().openSprShown(); }
    static bool write(const Document& d) { return VnosDocuments().writeShown(d); }
    static bool writeSpr(const Document& d) { return VnosDocuments().writeSprShown(d); }
    static void rebuild() { VnosDocuments().rebuildIndex(); }
    static void rebuildSpr() { VnosDocuments().rebuildSprIndexes(); }
    static inline const QString table = QStringLiteral("VnosTable");
    static inline const QString keyIndex = QStringLiteral("VnosIndex");
    static inline const QString dateIndex = QStringLiteral("VnosDateIndex");
    static inline const QString columns =
        QStringLiteral("kod,DoBanka,clon,adress,grad,pdate,nareditel,IBANp,BankaP,valuta,suma,"
                       "Vnositel,osnovanie");

    static void fillOwn(Document& d) {
        d.IBANp = QStringLiteral("BG18RZBB91550123456789");
        d.Bankap = QStringLiteral("Райфайзенбанк");
        d.vnositel = QStringLiteral("Мария Георгиева");
        d.osnovanie = QStringLiteral("вноска по договор 17");
    }
    static void ownFieldsMatch(const Document& d) {
        EXPECT_EQ(d.IBANp.full(), QStringLiteral("BG18RZBB91550123456789"));
        EXPECT_EQ(d.Bankap.trimmed(), QStringLiteral("Райфайзенбанк"));
        EXPECT_EQ(d.vnositel.trimmed(), QStringLiteral("Мария Георгиева"));
        // 20 characters of text and 65 spaces: the field is 85 wide and comes back padded to its
        // full width.
        EXPECT_EQ(d.osnovanie.full(),
                  QStringLiteral("вноска по договор 17") + QString(65, QChar(u' ')));
    }
    static bool ownFieldsEmpty(const Document& d) {
        return !d.IBANp.isAssigned() && !d.Bankap.isAssigned() && !d.vnositel.isAssigned() &&
               !d.osnovanie.isAssigned();
    }
};

// Every TYPED_TEST below runs once with Raz and once with Vnos, each time with a new fixture
// object, so no rows pass from one test to the next. Inside the tests the members need this->, as
// the base class depends on the template parameter.
template <class Kind> class CounterStorage : public ::testing::Test {
protected:
    using Document = typename Kind::Document;

    // The members are already constructed when SetUp runs, so the database is made after the
    // temporary program folder is in place.
    void SetUp() override { core::CreateMainDatabase(); }

    storage::Connection& db() { return core::mainDatabase().connection(); }

    // A document whose orderer and amount are derived from its number, so a row mixed up with
    // another is noticed: number 4 gives "Наредител 4" and fromUnits(40, 5). Without a date it
    // carries zeroDate, the value a Null date column also reads as.
    static Document slip(std::int32_t kod, QDate date = storage::zeroDate()) {
        Document d;
        d.Kod = kod;
        d.pDate = date;
        d.nareditel = QStringLiteral("Наредител %1").arg(kod);
        d.suma = storage::Currency::fromUnits(10 * kod, 5);
        return d;
    }

    // The numbers in the order the walk meets them, not sorted here, so comparing the result
    // checks the order too. byDate counts only together with reports; the main side has a single
    // order.
    std::vector<std::int32_t> keys(bool reports = false, bool byDate = false) {
        std::vector<std::int32_t> out;
        auto visit = [&](const Document& d) {
            out.push_back(d.Kod);
            // True lets the walk go on to the next row.
            return true;
        };
        if (reports) {
            Kind::store().walkSpr(byDate ? SprOrder::Date : SprOrder::Number, visit);
        } else {
            Kind::store().main().walk(visit);
        }
        return out;
    }

    // Declared first and so destroyed last: the door goes before the folder does.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

using CounterKinds = ::testing::Types<Raz, Vnos>;
TYPED_TEST_SUITE(CounterStorage, CounterKinds);

TYPED_TEST(CounterStorage, MainSideCreatesTheColumnsInOrderAndTheKeyIndexOnly) {
    // Only the main side is opened at first. The date index must still be missing then, and
    // appears once the reports side is opened further down.
    ASSERT_TRUE(TypeParam::open());
    QStringList names;
    storage::Statement st =
        this->db().prepare(QStringLiteral("PRAGMA table_info(%1)").arg(TypeParam::table));
    while (st.step()) {
        names << st.text(1);
    }
    EXPECT_EQ(names.join(QChar(u',')), TypeParam::columns);
    EXPECT_TRUE(this->db().indexExists(TypeParam::keyIndex));
    EXPECT_FALSE(this->db().indexExists(TypeParam::dateIndex));
    ASSERT_TRUE(TypeParam::openSpr());
    EXPECT_TRUE(this->db().indexExists(TypeParam::dateIndex));
    // The reports side is the same table of the main file.
    EXPECT_FALSE(core::sprDatabase().connection().tableExists(TypeParam::table));
}

// Uses 29 February of a leap year, a date that a wrong conversion of day and month would lose or
// move.
TYPED_TEST(CounterStorage, RoundTripKeepsEveryFieldAndTheDateExactly) {
    typename TypeParam::Document d = this->slip(4, QDate(2008, 2, 29));
    d.DoBanka = QStringLiteral("Българска народна банка");
    d.Clon = QStringLiteral("Централно управление");
    d.Adress = QStringLiteral("пл. Княз Александър I 1");
    d.Grad = QStringLiteral("София");
    d.Valuta = QStringLiteral("EUR");
    TypeParam::fillOwn(d);
    ASSERT_TRUE(TypeParam::write(d));

    // Read by number into a new document, so every value below comes from the table and not from
    // d.
    const auto back = TypeParam::store().read(4);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kod, 4);
    EXPECT_EQ(back->DoBanka.trimmed(), QStringLiteral("Българска народна банка"));
    EXPECT_EQ(back->Clon.trimmed(), QStringLiteral("Централно управление"));
    // The address typed has 23 characters; the field gives it back padded with 12 spaces to 35.
    EXPECT_EQ(back->Adress.full().size(), 35);
    EXPECT_EQ(back->Adress.trimmed(), QStringLiteral("пл. Княз Александър I 1"));
    EXPECT_EQ(back->Grad.trimmed(), QStringLiteral("София"));
    EXPECT_EQ(back->pDate, QDate(2008, 2, 29));
    EXPECT_EQ(back->nareditel.trimmed(), QStringLiteral("Наредител 4"));
    EXPECT_EQ(back->Valuta.full(), QStringLiteral("EUR"));
    EXPECT_EQ(back->suma, storage::Currency::fromUnits(40, 5));
    TypeParam::ownFieldsMatch(*back);
}

// Document 1 is filled completely and read first, so a value carried over from it into the Null
// columns of document 2 would be seen.
TYPED_TEST(CounterStorage, NullColumnsReadAsEmptyNotAsThePreviousDocument) {
    typename TypeParam::Document full = this->slip(1, QDate(2009, 1, 5));
    TypeParam::fillOwn(full);
    ASSERT_TRUE(TypeParam::write(full));
    // Written past the store with only the number given, which leaves all the other columns Null.
    this->db().exec(QStringLiteral("INSERT INTO %1 (kod) VALUES (2)").arg(TypeParam::table));
    ASSERT_TRUE(TypeParam::store().read(1));
    // Steps from number 1 to the next document, which is 2.
    const auto second = TypeParam::store().step(1, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Kod, 2);
    EXPECT_EQ(second->pDate, storage::zeroDate());
    EXPECT_EQ(second->suma, storage::Currency());
    EXPECT_FALSE(second->nareditel.isAssigned());
    EXPECT_TRUE(TypeParam::ownFieldsEmpty(*second));
}

// The refusal is told to the user each time: two attempts, two messages, and no row in the table
// both sides share.
TYPED_TEST(CounterStorage, NumberZeroIsNeverStoredOnEitherSide) {
    EXPECT_FALSE(TypeParam::write(this->slip(0)));
    EXPECT_FALSE(TypeParam::writeSpr(this->slip(0)));
    EXPECT_EQ(this->door.messages().size(), 2u);
    EXPECT_TRUE(this->keys().empty());
}

TYPED_TEST(CounterStorage, CopiesForReportsAreFurtherRowsInCalendarOrderOnTheDateIndex) {
    TypeParam::write(this->slip(1, QDate(2008, 3, 5)));
    TypeParam::write(this->slip(2, QDate(2008, 4, 1)));
    // Number 3 is left out on purpose: the lowest free number has to be the gap, not the highest
    // number plus one.
    TypeParam::write(this->slip(4, QDate(2007, 12, 31)));
    auto& store = TypeParam::store();
    EXPECT_EQ(store.lowestFreeSprNumber(), 3);
    typename TypeParam::Document copy = this->slip(2, QDate(2008, 3, 5));
    // Only the number changes. The copy keeps the orderer and amount of slip 2, as a copy for
    // reports does.
    copy.Kod = store.lowestFreeSprNumber();
    ASSERT_TRUE(TypeParam::writeSpr(copy));
    // A date column: the order is the calendar's, then the number.
    EXPECT_EQ(this->keys(true, true), (std::vector<std::int32_t>{4, 1, 3, 2}));
    EXPECT_EQ(this->keys(true, false), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(this->keys(), (std::vector<std::int32_t>{1, 2, 3, 4})); // seen on the main side
    // The copy filled the gap, so the numbers 1 to 4 are taken for the main side as well.
    EXPECT_EQ(store.lowestFreeNumber(), 5);
    EXPECT_EQ(store.readSpr(3)->pDate, QDate(2008, 3, 5));
}

// Both rows have the same date, so the rebuilt date index has to take duplicates without dropping
// a row.
TYPED_TEST(CounterStorage, RebuildingTheIndexesKeepsEveryRow) {
    TypeParam::write(this->slip(3, QDate(2008, 1, 1)));
    TypeParam::write(this->slip(8, QDate(2008, 1, 1)));
    // Creates the date index if it is not there yet; DROP INDEX on a missing index is an error in
    // SQLite.
    ASSERT_TRUE(TypeParam::openSpr());
    this->db().exec(QStringLiteral("DROP INDEX %1").arg(TypeParam::dateIndex));
    TypeParam::rebuild();
    // The main side's rebuild comes first and then the reports side's, as each looks after its own
    // indexes of the one table.
    TypeParam::rebuildSpr();
    EXPECT_TRUE(this->db().indexExists(TypeParam::keyIndex));
    EXPECT_TRUE(this->db().indexExists(TypeParam::dateIndex));
    EXPECT_EQ(this->keys(), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(this->door.messages().empty());
}

} // namespace
