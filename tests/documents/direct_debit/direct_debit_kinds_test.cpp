// The direct-debit kinds as the rest of the program sees them: numbering kinds 5 and 10, the
// find lists of the orders (main and reports side) and of the consents, and the consent's
// amount, which is kept as the text the screen writes.
#include "support/list_fixture.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "core/launcher_registry.h"
#include "core/numbering.h"
#include "documents/direct_debit/isk_record.h"
#include "documents/direct_debit/sdd_amount.h"
#include "documents/direct_debit/sdd_record.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "transfer/sort_tables.h"

#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

// Adds clean current records and a ready-made order to the list fixture.
class DirectDebitKindsTest : public test::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // These records are global and outlive a test. The consent list picks its selected line
        // from SDDRecord, so a number left by an earlier test could change the outcome.
        IskRecord = IskDocument{};
        SDDRecord = SDDDocument{};
    }

    // Builds an order without storing it. The second argument of fromUnits counts ten-thousandths,
    // so 1234 and 5000 make 1234.50, the amount the reports list shows.
    static IskDocument order(std::int32_t kod, const QString& payer, const QString& recipient) {
        IskDocument d;
        d.Kod = kod;
        d.DoBanka = QStringLiteral("ОББ АД");
        d.Platec = payer;
        d.Poluchatel = recipient;
        d.osnovanie = QStringLiteral("Основание %1").arg(kod);
        d.poiasnenia = QStringLiteral("Пояснение %1").arg(kod);
        d.suma = storage::Currency::fromUnits(1234, 5000);
        return d;
    }
};

// Orders 1 and 3 leave 2 as the lowest gap. The consent with number 1 is counted apart from the
// orders, so the next consent is also 2.
TEST_F(DirectDebitKindsTest, NumberingFindsTheLowestFreeNumberOfEachKind) {
    IskDocuments().write(order(1, {}, {}));
    IskDocuments().write(order(3, {}, {}));
    SDDDocument consent;
    consent.Kod = 1;
    SDDDocuments().write(consent);
    EXPECT_EQ(core::FindFreeNumber(core::kIsk), 2);
    // The copies for reports are rows of the same table.
    EXPECT_EQ(core::FindFreeSprNumber(core::kIsk), 2);
    EXPECT_EQ(core::FindFreeNumber(core::kSDD), 2);
    EXPECT_TRUE(core::ReindexOrder().contains(QStringLiteral("RebuildIskIndex")));
    EXPECT_TRUE(core::RunAllReindex().empty());
    // The reindexing keeps the numbers: order 3 is still found under 3 and does not move into the
    // gap.
    EXPECT_TRUE(IskDocuments().read(3));
}

// The payers are set against the recipients: by payer order 1 would stay first, by recipient "Бета
// АД" comes before "Яна ЕООД" and takes number 1. The consents are likewise stored in the wrong
// order, so both tables have to be renumbered for the checks to hold.
TEST_F(DirectDebitKindsTest, TheSortNumbersOrdersAndConsentsByTheirRecipient) {
    IskDocuments().write(order(1, QStringLiteral("А платец"), QStringLiteral("Яна ЕООД")));
    IskDocuments().write(order(2, QStringLiteral("Я платец"), QStringLiteral("Бета АД")));
    SDDDocument consent;
    consent.Kod = 1;
    consent.Poluchatel = QStringLiteral("Топлофикация");
    SDDDocuments().write(consent);
    consent.Kod = 2;
    consent.Poluchatel = QStringLiteral("Водоснабдяване");
    SDDDocuments().write(consent);
    transfer::SortTablesByPayer();
    EXPECT_EQ(IskDocuments().read(1)->Poluchatel.trimmed(), QStringLiteral("Бета АД"));
    EXPECT_EQ(SDDDocuments().read(1)->Poluchatel.trimmed(), QStringLiteral("Водоснабдяване"));
}

TEST_F(DirectDebitKindsTest, OrderListsShowThePayerBeforeTheRecipient) {
    IskDocuments().write(order(1, QStringLiteral("Платец Едно"), QStringLiteral("Получател А")));
    IskDocuments().write(order(2, QStringLiteral("Платец Две"), QStringLiteral("Получател Б")));
    // The word matches "Платец Две" regardless of case and narrows the main list to order 2.
    core::SearchText = QStringLiteral("ДВЕ"); // the payer, search choice 0
    const auto main = open(find::kFindIsk);
    ASSERT_EQ(main.lines().size(), 1);
    EXPECT_TRUE(main.lines()[0].startsWith(QStringLiteral("    2 | ОББ АД          | Платец Две")));
    EXPECT_TRUE(main.lines()[0].contains(QStringLiteral("| Получател Б")));
    EXPECT_EQ(main.label(3).caption, QStringLiteral("Платец"));
    EXPECT_EQ(main.label(4).caption, QStringLiteral("Получател"));
    EXPECT_TRUE(main.expandVisible());

    const auto reports = open(find::kFindSprIsk); // no filter
    ASSERT_EQ(reports.lines().size(), 2);
    // The reports list holds both orders, and its lines end in the amount, written with a point
    // and two decimals.
    EXPECT_TRUE(reports.lines()[1].endsWith(QStringLiteral("  1234.50")));
    EXPECT_EQ(reports.label(3).caption, QStringLiteral("Платец"));
    EXPECT_TRUE(reports.label(7).visible);
}

// A line is the number set right in 5 places, then the bank in 25, the recipient in 30 and the
// payer in 30. Recipient and payer stand the other way round than in the order lists.
TEST_F(DirectDebitKindsTest, ConsentListHasThreeColumnsAndNoDetail) {
    SDDDocument consent;
    consent.Kod = 4;
    consent.DoBanka = QStringLiteral("ДСК");
    consent.Poluchatel = QStringLiteral("Топлофикация");
    consent.Platec = QStringLiteral("Иван Иванов");
    SDDDocuments().write(consent);
    // Makes consent 4 the current one, which is why the list opens with its line selected.
    SDDRecord.Kod = 4;
    const auto list = open(find::kFindSDD);
    ASSERT_EQ(list.lines().size(), 1);
    EXPECT_EQ(list.lines()[0],
              QStringLiteral("    4 | ") + QStringLiteral("ДСК").leftJustified(25) +
                  QStringLiteral(" | ") + QStringLiteral("Топлофикация").leftJustified(30) +
                  QStringLiteral(" | ") + QStringLiteral("Иван Иванов").leftJustified(30));
    EXPECT_EQ(list.label(3).caption, QStringLiteral("Получател"));
    EXPECT_EQ(list.label(4).caption, QStringLiteral("Платец"));
    EXPECT_FALSE(list.label(5).visible);
    EXPECT_FALSE(list.expandVisible());
    EXPECT_EQ(list.selectedLine(), 0);
}

// Follows an amount from the box to the stored text and back. The stored form has a comma and no
// trailing zeros, the shown form a point and two decimals. A lone point is the decimal sign, but
// before a comma it parts thousands: "1.000,50" is stored as 1000,5. "0,1254" is rounded to 0,13,
// and an empty box is stored as 0 and shown empty again.
TEST(SDDAmount, TheBoxWritesTheNumberAndShowsTwoDecimals) {
    const struct {
        const char* typed;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"12,5", "12,5", "12.50"},  {"12.5", "12,5", "12.50"},         {"100", "100", "100.00"},
        {"0,1254", "0,13", "0.13"}, {"1.000,50", "1000,5", "1000.50"}, {"", "0", ""},
        {"-3", "-3", "-3.00"},
    };
    SDDDocument record;
    // The rule works on this record directly, so the rows run one after another on the same
    // consent and the last one leaves -3 in it for the checks after the loop.
    const BoxRule rule = razmerRule(record);
    for (const auto& c : cases) {
        // An empty answer from StopOf means the text is accepted.
        EXPECT_EQ(StopOf(rule, {}, QString::fromUtf8(c.typed)), QString()) << c.typed;
        rule.toRecord(QString::fromUtf8(c.typed));
        EXPECT_EQ(record.Razmer.trimmed(), QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(rule.toScreen(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // A text that is no amount is told and leaves the amount as it was.
    EXPECT_FALSE(StopOf(rule, {}, QStringLiteral("abc")).isEmpty());
    // Even when the refused text is copied to the record, the rule ignores it and -3 stays.
    rule.toRecord(QStringLiteral("abc"));
    EXPECT_EQ(record.Razmer.trimmed(), QStringLiteral("-3"));
    // A consent stored by another installation with a point reads the same.
    record.Razmer = QStringLiteral("12.5");
    EXPECT_EQ(rule.toScreen(), QStringLiteral("12.50"));
}

// The box cannot show ten digits before the decimal sign and shows the overflow word instead,
// while the record keeps the full amount. Since the screen may copy its boxes back unchanged, that
// word must not be taken for an amount and overwrite 1234567890,5.
TEST(SDDAmount, AnAmountTooWideForItsBoxIsNotReadBackAsZero) {
    SDDDocument record;
    const BoxRule rule = razmerRule(record);
    rule.toRecord(QStringLiteral("1234567890,5"));
    EXPECT_EQ(record.Razmer.trimmed(), QStringLiteral("1234567890,5"));
    const QString shown = rule.toScreen();
    EXPECT_EQ(shown, QStringLiteral("Препълва"));
    rule.toRecord(shown); // the box copied back as it shows
    EXPECT_EQ(record.Razmer.trimmed(), QStringLiteral("1234567890,5"));
    rule.toRecord(QStringLiteral("5")); // a typed amount replaces it
    EXPECT_EQ(record.Razmer.trimmed(), QStringLiteral("5"));
}

} // namespace
} // namespace tandril::documents
