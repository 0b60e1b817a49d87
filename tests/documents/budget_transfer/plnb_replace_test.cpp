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

} // namespace
