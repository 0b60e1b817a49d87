// Replace in all documents of a kind, without the dialog: which stored accounts match, the
// checks of the new account, the copies into every document, and the record on screen.
#include "support/pln_shaped_schema.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/mass_payment/mass_record.h"
#include "transfer/replace_all.h"

#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

// The account the tests store and search for. Its replacement below has to pass the IBAN check, or
// the calls that expect Done would be refused.
const QString kOld = QStringLiteral("BG80BNBG96611020345678");
const QString kNew = QStringLiteral("BG18RZBB91550123456789");

class ReplaceAll : public ::testing::Test {
protected:
    // The kinds must be registered before a replace can find one by its code. PlnRecord is a
    // global that outlives each test, so it is emptied here to keep one test's document from
    // reaching the next.
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        documents::PlnRecord = {};
    }

    // The payee comes before the orderer, and an orderer left out is stored as an empty account.
    static void store(std::int32_t kod, const QString& payee, const QString& orderer = {}) {
        PlnDocument d;
        d.Kod = kod;
        d.IBANp = payee;
        d.IBANn = orderer;
        PlnDocuments().write(d);
    }

    // Collects the payee accounts by walking the table. The callback returns true to go on to the
    // next document, and the accounts are trimmed so that padding does not count in the
    // comparisons.
    static QStringList payees() {
        QStringList out;
        PlnDocuments().main().walk([&](const PlnDocument& d) {
            out << d.IBANp.trimmed();
            return true;
        });
        return out;
    }

    // Members are built before SetUp runs, so the temporary folder is in place when the database
    // is created, and it is destroyed after the door.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(ReplaceAll, AStoredAccountMatchesWithItsBlanksAsideButNotInAnotherLetterCase) {
    store(1, kOld);
    store(2, kOld.toLower());
    store(3, QStringLiteral("BG66UNCR70001519562303"));
    store(4, {});
    // The four strings are the kind code, the field code, the text to replace or copy, and the new
    // text. For kind 4, field 1 is the payee account and field 2 the orderer's.
    EXPECT_EQ(ReplaceInAllDocuments({"4", "1", QStringLiteral("  ") + kOld + "  ", kNew}),
              ReplaceResult::Done);
    // Only document 1 changes: the blanks typed around the searched account are dropped, the
    // lower-case copy does not match, and the document without an account stays empty.
    EXPECT_EQ(payees(), (QStringList{kNew, kOld.toLower(), "BG66UNCR70001519562303", ""}));
    EXPECT_TRUE(door.texts().isEmpty());
}

TEST_F(ReplaceAll, ANewAccountThatIsNotAnIbanOrABlankOneIsRefusedWithTheMessagesInOrder) {
    store(1, kOld);
    // With both texts blank only field 1 is reported, so the replaced account is checked first and
    // the first failure ends the checks. A lone tab counts as blank.
    const struct {
        const char* replacedOrCopied;
        const char* newText;
        const char* message;
    } cases[] = {
        {"BG80BNBG96611020345678", "BG00", "Невалиден IBAN номер: BG00"},
        {"BG80BNBG96611020345678", "  ", "В поле 2 не е посочена сметка."},
        {"", "", "В поле 1 не е посочена сметка."},
        {"\t", "BG18RZBB91550123456789", "В поле 1 не е посочена сметка."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        door.clear();
        EXPECT_EQ(ReplaceInAllDocuments({"4", "1", QString::fromUtf8(c.replacedOrCopied),
                                         QString::fromUtf8(c.newText)}),
                  ReplaceResult::Refused);
        EXPECT_EQ(door.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    // The first two cases name an account that document 1 does hold, so an unchanged payee shows
    // that the refusal came before any write.
    EXPECT_EQ(payees(), QStringList{kOld});
}

TEST_F(ReplaceAll, TheDocumentOnScreenTakesTheNewAccountOnlyWhereItHeldTheOld) {
    // Document 1 holds the old account on both sides, which shows that replacing field 2 leaves an
    // equal payee alone.
    store(1, kOld, kOld);
    store(2, kOld);
    // No stored document has number 9, so the change to the orderer below can only come from
    // updating the record itself.
    documents::PlnRecord.Kod = 9;
    documents::PlnRecord.IBANp = QStringLiteral("BG66UNCR70001519562303");
    documents::PlnRecord.IBANn = kOld;
    ASSERT_EQ(ReplaceInAllDocuments({"4", "2", kOld, kNew}), ReplaceResult::Done);
    // The walk does not pass through the record: it keeps its document and number.
    EXPECT_EQ(documents::PlnRecord.Kod, 9);
    EXPECT_EQ(documents::PlnRecord.IBANp.trimmed(), QStringLiteral("BG66UNCR70001519562303"));
    EXPECT_EQ(documents::PlnRecord.IBANn.trimmed(), kNew);
    EXPECT_EQ(PlnDocuments().read(1)->IBANn.trimmed(), kNew);
    EXPECT_EQ(PlnDocuments().read(1)->IBANp.trimmed(), kOld);
}

TEST_F(ReplaceAll, ABlankTextForTheCopiedFieldsIsAskedAboutAndCancelWritesNothing) {
    using documents::PlnBDocuments;
    for (std::int32_t kod : {1, 2}) {
        documents::PlnBDocument d;
        d.Kod = kod;
        d.pDate = QStringLiteral("05 март 2008 г.");
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.BICp = QStringLiteral("UNCRBGSF");
        d.Bankap = QStringLiteral("Уникредит");
        PlnBDocuments().write(d);
    }
    // Positions in this list serve the checks below: 0 is the text that code 3 writes, and 2 the
    // one that code 5 writes.
    const auto fields = [](std::int32_t kod) {
        const auto d = PlnBDocuments().read(kod);
        return QStringList{d->Poluchatel.trimmed(), d->BICp.trimmed(), d->Bankap.trimmed(),
                           d->pDate.trimmed()};
    };
    const QStringList first = fields(1);
    const QStringList second = fields(2);
    const char* const codes[] = {"3", "4", "5", "6"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        for (const QString& blank : {QString(), QStringLiteral("   ")}) {
            // No answer is scripted after this, so the question gets its default one.
            door.clear();
            // Cancel is the default: Enter writes nothing either.
            EXPECT_EQ(ReplaceInAllDocuments({"1", code, blank, {}}), ReplaceResult::Refused);
            // An assertion that ends the test, because front() on an empty list would be
            // undefined.
            ASSERT_EQ(door.messages().size(), 1u);
            const ui::Message& asked = door.messages().front();
            EXPECT_EQ(asked.text, QStringLiteral("Изчиства полето във всички документи?"));
            EXPECT_EQ(asked.buttons, ui::Buttons::OkCancel);
            EXPECT_EQ(ui::defaultAnswer(asked), ui::Answer::Cancel);
            EXPECT_EQ(fields(1), first);
            EXPECT_EQ(fields(2), second);
        }
    }
    // OK wipes the field in every document; a text that is not blank asks nothing.
    door.clear();
    // One OK is enough for both calls: the blank text for code 5 uses it, and the text for code 3
    // raises no question, so the count stays at one message.
    door.answer({ui::Answer::Ok});
    EXPECT_EQ(ReplaceInAllDocuments({"1", "5", QString(), {}}), ReplaceResult::Done);
    EXPECT_EQ(ReplaceInAllDocuments({"1", "3", QStringLiteral("Бюджет"), {}}), ReplaceResult::Done);
    EXPECT_EQ(door.messages().size(), 1u);
    for (std::int32_t kod : {1, 2}) {
        EXPECT_EQ(fields(kod)[0], QStringLiteral("Бюджет"));
        EXPECT_EQ(fields(kod)[2], QString());
    }
}

TEST_F(ReplaceAll, CodesNoKindOrFieldHasWriteNothing) {
    store(1, kOld);
    // An unknown field or kind code is not a refusal: the call returns Done with nothing written.
    EXPECT_EQ(ReplaceInAllDocuments({"4", "7", kOld, kNew}), ReplaceResult::Done);
    EXPECT_EQ(ReplaceInAllDocuments({"99", "1", kOld, kNew}), ReplaceResult::Done);
    EXPECT_EQ(payees(), QStringList{kOld});
}

TEST_F(ReplaceAll, CopiesAndCodesOfAKindThatHasThem) {
    // A kind of the budget screens' shape: a code replaced where it stands, texts copied into
    // every document; under a kind code no registered kind takes.
    static PlnDocument screen;
    // Static, like the screen record and the kind, because the kind is built on both and they must
    // last as long as it does.
    static documents::DocumentStore<PlnDocument> store2(
        test::PlnShapedSchema(QStringLiteral("Copy")), {}, documents::ReportsFile::None, &screen);
    // The mode 9 is the kind code passed in the calls below. Each field entry ties a field code to
    // a column and to the way its text is written.
    static documents::Kind<PlnDocument> kind(
        {.tag = QStringLiteral("Copy"),
         .title = QStringLiteral("Копия"),
         .tableKind = core::kBuyValuta,
         .replaceMode = QStringLiteral("9"),
         .replaceFields = {{QStringLiteral("2"), QStringLiteral("BICn"),
                            documents::ReplaceHow::Code},
                           {QStringLiteral("3"), QStringLiteral("poluchatel"),
                            documents::ReplaceHow::CopyTrimmed},
                           {QStringLiteral("6"), QStringLiteral("pdate"),
                            documents::ReplaceHow::CopyAsTyped}}},
        store2, screen);
    documents::RegisterDocumentKind(kind);
    for (std::int32_t kod : {1, 2}) {
        PlnDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Някой %1").arg(kod);
        // Different codes, so that replacing 1234567 must touch document 1 and leave document 2 as
        // it is.
        d.BICn = kod == 1 ? QStringLiteral("1234567") : QStringLiteral("7654321");
        store2.write(d);
    }
    EXPECT_EQ(ReplaceInAllDocuments({"9", "3", QStringLiteral("  Бюджет  "), {}}),
              ReplaceResult::Done);
    door.answer({ui::Answer::Ok}); // a blank text is asked about first
    EXPECT_EQ(ReplaceInAllDocuments({"9", "6", QString(), {}}), ReplaceResult::Done);
    // The new code has 12 characters against a limit of 11. The refusal writes nothing, so
    // document 1 still holds 1234567 for the next replace to find.
    EXPECT_EQ(ReplaceInAllDocuments(
                  {"9", "2", QStringLiteral("1234567"), QStringLiteral("123456789012")}),
              ReplaceResult::Refused);
    // The two texts are the question about the blank date and this refusal; copying a text that is
    // not blank added none.
    ASSERT_EQ(door.texts().size(), 2);
    EXPECT_EQ(door.texts().back(), QStringLiteral("Кодът „123456789012“ е по-дълъг от 11 знака."));
    EXPECT_EQ(ReplaceInAllDocuments({"9", "2", QStringLiteral("1234567"), QStringLiteral("99")}),
              ReplaceResult::Done);
    for (std::int32_t kod : {1, 2}) {
        const auto d = store2.read(kod);
        EXPECT_EQ(d->Poluchatel.trimmed(), QStringLiteral("Бюджет"));
        // Compared untrimmed: a wiped date is stored as blanks over the full 35 characters of the
        // field.
        EXPECT_EQ(d->pDate.stored(), QString(35, QChar(u' ')));
        EXPECT_EQ(d->BICn.trimmed(), kod == 1 ? QStringLiteral("99") : QStringLiteral("7654321"));
    }
    documents::UnregisterDocumentKind(kind);
}

// A copy is judged by what the field keeps of a text: a column wider than the record's field
// the text passes through keeps only the field's width, and a longer text would be cut there.
TEST_F(ReplaceAll, AFieldKeepsTheNarrowerOfItsColumnAndTheRecordsField) {
    EXPECT_EQ(documents::MassKind().textWidth(QStringLiteral("paper")), 20);   // a column of 85
    EXPECT_EQ(documents::MassKind().textWidth(QStringLiteral("kontrol")), 10); // a column of 35
    // A name that matches no field gives width 0.
    EXPECT_EQ(documents::MassKind().textWidth(QStringLiteral("none")), 0);
}

} // namespace
} // namespace tandril::transfer
