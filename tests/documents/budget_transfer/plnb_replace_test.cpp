// What F2's replace-in-all-documents dialog does with the budget transfer orders: the two
// accounts replaced where they stand, the payee, its bank's code and name copied trimmed into
// every order, the date of submission copied as typed; the order on screen follows an account.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/budget_transfer/plnb_record.h"
#include "transfer/replace_all.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnBDocument;
using documents::PlnBDocuments;
using transfer::ReplaceInAllDocuments;
using transfer::ReplaceResult;

namespace {

const QString kOld = QStringLiteral("BG80BNBG96611020345678");
const QString kNew = QStringLiteral("BG18RZBB91550123456789");

TEST(PlnBReplace, AccountsStayWhereTheyStandAndTextsGoIntoEveryOrder) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    core::CreateMainDatabase();
    RegisterKinds();
    for (std::int32_t kod : {1, 2}) {
        PlnBDocument d;
        d.Kod = kod;
        d.IBANp = kod == 1 ? kOld : QStringLiteral("BG66UNCR70001519562303");
        d.IBANn = kOld;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        PlnBDocuments().write(d);
    }
    documents::PlnBRecord = *PlnBDocuments().read(1);

    EXPECT_EQ(ReplaceInAllDocuments({"1", "1", kOld, kNew}), ReplaceResult::Done);
    EXPECT_EQ(ReplaceInAllDocuments({"1", "3", QStringLiteral("  ТД на НАП  "), {}}),
              ReplaceResult::Done);
    EXPECT_EQ(ReplaceInAllDocuments({"1", "6", QStringLiteral(" 05 март 2008 г."), {}}),
              ReplaceResult::Done);
    EXPECT_EQ(ReplaceInAllDocuments({"1", "2", kOld, QStringLiteral("BG00")}),
              ReplaceResult::Refused); // not an account
    for (std::int32_t kod : {1, 2}) {
        const auto d = PlnBDocuments().read(kod);
        EXPECT_EQ(d->IBANp.trimmed(), kod == 1 ? kNew : QStringLiteral("BG66UNCR70001519562303"));
        EXPECT_EQ(d->IBANn.trimmed(), kOld);
        EXPECT_EQ(d->Poluchatel.trimmedRight(), QStringLiteral("ТД на НАП"));
        EXPECT_EQ(d->pDate.trimmedRight(), QStringLiteral(" 05 март 2008 г."));
    }
    EXPECT_EQ(documents::PlnBRecord.IBANp.trimmed(), kNew);
}

// A copy reaches the order on screen, stored or not, unless its field holds a change of the
// user's own since the copy was asked for: the text the box showed then, or what its stored
// order holds, is no such change.
TEST(PlnBReplace, ACopyReachesTheRecordUnlessItsFieldWasChangedSince) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    core::CreateMainDatabase();
    RegisterKinds();
    for (std::int32_t kod : {1, 2}) {
        PlnBDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        PlnBDocuments().write(d);
    }
    const QString start = QStringLiteral("Получател 1");
    const auto unsaved = [](const QString& payee) {
        PlnBDocument d;
        d.Poluchatel = payee;
        return d;
    };
    const auto changed = [](PlnBDocument d, const QString& payee) {
        d.Poluchatel = payee;
        return d;
    };
    const struct {
        const char* what;
        PlnBDocument record;
        bool boxHoldsTyping;
        bool takes;
    } cases[] = {
        {"the order F2 was pressed on", *PlnBDocuments().read(1), false, true},
        {"another order read since", *PlnBDocuments().read(2), false, true},
        {"a new order with the text", unsaved(start), false, true},
        {"the field typed over since", changed(*PlnBDocuments().read(1), QStringLiteral("Свой")),
         false, false},
        {"a new order typed since", unsaved(QStringLiteral("Свой")), false, false},
        {"the box holding a text of its own", *PlnBDocuments().read(1), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        documents::PlnBRecord = c.record;
        const QString before = c.record.Poluchatel.trimmedRight();
        const QString copy = QStringLiteral("Копие на %1").arg(QString::fromUtf8(c.what));
        bool took = !c.takes;
        transfer::ReplaceOrder order{"1", "3", copy, {}};
        order.startText = start;
        order.boxHoldsTyping = c.boxHoldsTyping;
        EXPECT_EQ(ReplaceInAllDocuments(order, nullptr, &took), ReplaceResult::Done);
        EXPECT_EQ(took, c.takes);
        EXPECT_EQ(documents::PlnBRecord.Poluchatel.trimmedRight(), c.takes ? copy : before);
        EXPECT_EQ(documents::PlnBRecord.Kod, c.record.Kod);
        EXPECT_EQ(PlnBDocuments().read(2)->Poluchatel.trimmedRight(), copy);
        // The next case starts from the stored orders as they were.
        for (std::int32_t kod : {1, 2}) {
            PlnBDocument d = *PlnBDocuments().read(kod);
            d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
            PlnBDocuments().write(d);
        }
    }
}

} // namespace
