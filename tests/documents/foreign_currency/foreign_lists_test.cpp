// The find lists of the foreign-currency orders: what a line of each shows and which field each
// search choice looks in, so that a search finds what the list shows.
#include "support/temp_folder.h"

#include "core/database.h"
#include "documents/foreign_currency/buy_lists.h"
#include "documents/foreign_currency/buy_record.h"
#include "documents/foreign_currency/plnm_lists.h"
#include "documents/foreign_currency/plnm_record.h"
#include "find/load_frame.h"

#include "core/dialogs/search_state.h"
#include "find/find_kind.h"
#include "find/find_list.h"

#include <gtest/gtest.h>

using namespace tandril;
using namespace tandril::documents;

namespace {

// Gives each test a fresh main database and blank global records, and reads a list the way the
// find window does. A test writes its orders, gets the list kind under test and passes it to
// lines(), which puts the search into shared globals, loads the list and returns its text lines.
// The records and the search state are globals, so what one call leaves there is still there for
// the next.
class ForeignLists : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        PlnMRecord = {};
        BuyValutaRecord = {};
    }

    // The search reaches FindList through three globals, which must be set before load(). With the
    // default empty search the whole table is listed, which is how the tests get the lines they
    // compare in full.
    static QStringList lines(const find::FindListKind& list, const QString& search = {},
                             int field = 0) {
        // Through the list the window shows, as the kind registers it.
        find::RegisterFindList(list);
        core::SearchText = search;
        core::SearchField = std::int16_t(field);
        find::FindKind = list.findKind;
        find::FindList shown;
        shown.load();
        // Just the text is put back; the field and the kind stay as set until the next call
        // overwrites them.
        core::SearchText.clear();
        return shown.lines();
    }

    // A member is constructed before SetUp runs, so the folder is in place when the database is
    // created, and it lasts until the test is over.
    test::TempProgramFolder folder;
};

TEST_F(ForeignLists, TransferOrdersShowBankPayeeOrdererAndReasonAndSearchThem) {
    PlnMDocument d;
    d.Kod = 2;
    d.DoBanka = QStringLiteral("Тарвен банка АД София");
    d.Poluchatel = QStringLiteral("MÜLLER GMBH");
    d.nareditel = QStringLiteral("ЛУМБРАТ ЕООД");
    d.osnovanie = QStringLiteral("Invoice 15/2008");
    PlnMDocuments().write(d);
    // A second order with little more than a number: the searches below must return one line out
    // of two, so a search that filtered nothing would fail.
    PlnMDocument other;
    other.Kod = 5;
    other.nareditel = QStringLiteral("ДРУГ");
    PlnMDocuments().write(other);

    const find::FindListKind list = PlnMFindList();
    EXPECT_EQ(list.findKind, 35);
    EXPECT_FALSE(list.detail); // the detail key is hidden
    const QStringList all = lines(list);
    ASSERT_EQ(all.size(), 2);
    // The columns have fixed widths: the number is right-aligned in 5, the bank is cut at 15
    // characters (so "София" is dropped), payee and orderer are padded to 20 and the reason to 25.
    EXPECT_EQ(all[0],
              QStringLiteral("    2 | Тарвен банка АД | MÜLLER GMBH          | ЛУМБРАТ ЕООД "
                             "        | Invoice 15/2008          "));
    EXPECT_EQ(lines(list, QStringLiteral("ЛУМБ"), 0).size(), 1);   // orderer
    EXPECT_EQ(lines(list, QStringLiteral("MÜLLER"), 1).size(), 1); // payee
    // The bank is stored in mixed case and searched in capitals, so the match must ignore case for
    // Cyrillic too.
    EXPECT_EQ(lines(list, QStringLiteral("ТАРВЕН"), 2).size(), 1); // bank
    // The same text that found the orderer under choice 0 finds nothing under choice 1, which
    // looks at the payee.
    EXPECT_TRUE(lines(list, QStringLiteral("ЛУМБ"), 1).isEmpty());
}

TEST_F(ForeignLists, BuyOrdersShowTheHolderHisNumberAndBothAmountsAndSearchWhatTheyShow) {
    BuyValutaDocument d;
    d.Kod = 3;
    d.DoBanka = QStringLiteral("Тарвен");
    d.Titul = QStringLiteral("ИВАН ПЕТРОВ");
    d.IDnomer = QStringLiteral("7501011234");
    // The second argument counts ten-thousandths of a unit: 5000 is 0.50 and 8900 is 0.89, as the
    // line below shows them.
    d.suma[kBuyPage] = storage::Currency::fromUnits(100, 5000);
    d.suma[kSellPage] = storage::Currency::fromUnits(1234567, 8900);
    BuyValutaDocuments().write(d);

    const find::FindListKind list = BuyValutaFindList();
    EXPECT_EQ(list.findKind, 36);
    const QStringList all = lines(list);
    ASSERT_EQ(all.size(), 1);
    // Both amounts are right-aligned in 12 places with a single space and no bar between them.
    EXPECT_EQ(all[0], QStringLiteral("    3 | Тарвен          | ИВАН ПЕТРОВ          | 7501011234 "
                                     "          |       100.50   1234567.89"));
    // The text matches inside the field, not just at its start: the surname is the second word of
    // the name.
    EXPECT_EQ(lines(list, QStringLiteral("ПЕТРОВ"), 0).size(), 1); // the holder
    EXPECT_EQ(lines(list, QStringLiteral("750101"), 1).size(), 1); // the holder's number
    EXPECT_EQ(lines(list, QStringLiteral("ТАРВЕН"), 2).size(), 1); // the bank
    EXPECT_TRUE(lines(list, QStringLiteral("ПЕТРОВ"), 2).isEmpty());
}

} // namespace
