// Deleting one reports-side document without the window: the question and message of each
// kind, the document kept in the kind's record with its flag, and Cancel or a number that is
// gone leaving table, record and flag alone.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/counter_documents/vnos_record.h"
#include "reports/delete_document.h"
#include "reports/period_closing.h"

#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using documents::DocumentKind;
using documents::VnosDocument;
using documents::VnosDocuments;
using documents::VnosFromArchive;
using documents::VnosRecord;

class DeleteDocument : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        VnosRecord = VnosDocument{};
        VnosRecord.vnositel = QStringLiteral("на екрана");
        VnosFromArchive = 0;
        VnosDocument d;
        d.Kod = 12;
        d.vnositel = QStringLiteral("Иван Петров");
        d.pDate = QDate(2008, 3, 5);
        VnosDocuments().writeSpr(d);
    }

    static DocumentKind& kind(const char* tag) {
        for (DocumentKind* k : UpkeepKinds()) {
            if (k->info().tag == QLatin1String(tag)) {
                return *k;
            }
        }
        throw std::runtime_error(tag);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(DeleteDocument, DepositSlipTwelveIsGoneAndWaitsInTheRecordWithItsFlag) {
    door.answer({ui::Answer::Ok});
    EXPECT_TRUE(DeleteReportsDocument(kind("Vnos"), 12));
    EXPECT_FALSE(VnosDocuments().readSpr(12).has_value());
    EXPECT_EQ(VnosRecord.Kod, 12);
    EXPECT_EQ(VnosRecord.vnositel.trimmed(), QStringLiteral("Иван Петров"));
    EXPECT_EQ(VnosFromArchive, -1);

    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Изтрива: Вносна Бележка No: 12"));
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("БАЗА СПРАВКИ"));
    EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(door.messages()[1].text,
              QStringLiteral("Вносна Бележка 12 е изтрита.\r\nДанните са запомнени.\r\n"
                             "Можете да я запишете отново с бутона [Запис в базата за справки]."));
    EXPECT_TRUE(door.messages()[1].title.isEmpty());
}

TEST_F(DeleteDocument, CancelOrANumberThatIsGoneLeavesEverything) {
    door.answer({ui::Answer::Cancel});
    EXPECT_FALSE(DeleteReportsDocument(kind("Vnos"), 12));
    EXPECT_FALSE(DeleteReportsDocument(kind("Vnos"), 13)); // asks nothing
    EXPECT_FALSE(DeleteReportsDocument(kind("Vnos"), 0));
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(VnosDocuments().readSpr(12).has_value());
    EXPECT_EQ(VnosRecord.Kod, 0);
    EXPECT_EQ(VnosRecord.vnositel.trimmed(), QStringLiteral("на екрана"));
    EXPECT_EQ(VnosFromArchive, 0);
}

TEST_F(DeleteDocument, EachKindNamesItsDocumentInItsOwnWords) {
    const struct {
        const char* tag;
        const char* pick;
        const char* question;
        const char* message;
    } cases[] = {
        {"PlnB", "Изтрива Преводно Нареждане от/към Бюджета",
         "Изтрива: Преводно Нареждане от/към Бюджета No: 7",
         "Преводно Нареждане от/към Бюджета 7 е изтрито.\r\nДанните са запомнени.\r\n"
         "Можете да го запишете отново с бутона [Запис в базата за справки]."},
        {"PlnB4", "Изтрива Преводно Нареждане4 за Бюджета",
         "Изтрива: Преводно Нареждане4 за Бюджета No: 7",
         "Преводно Нареждане4 за Бюджета 7 е изтрито.\r\nДанните са запомнени.\r\n"
         "Можете да го запишете отново с бутона [Запис в базата за справки]."},
        {"Pln", "Преводно Нареждане за Кредитет Превод",
         "Изтрива: Преводно Нареждане за Кредитет Превод No: 7",
         "Преводно Нареждане за Кредитет Превод 7 е изтрито.\r\nДанните са запомнени.\r\n"
         "Можете да го запишете отново с бутона [Запис в базата за справки]."},
        {"Raz", "Нареждане-Разписка", "Изтрива: Нареждане-Разписка No: 7",
         "Нареждане-Разписка 7 е изтрита.\r\nДанните са запомнени.\r\n"
         "Можете да я запишете отново с бутона [Запис в базата за справки]."},
        {"RKO", "Разходен  Касов Ордер", "Изтрива: Разходен  Касов Ордер No: 7",
         "Разходен  Касов Ордер 7 е изтрит.\r\nДанните са запомнени.\r\n"
         "Можете да го запишете отново с бутона [Записва документ]."},
    };
    for (const auto& c : cases) {
        const DocumentKind& k = kind(c.tag);
        EXPECT_EQ(PickCaption(k), QString::fromUtf8(c.pick)) << c.tag;
        EXPECT_EQ(DeleteQuestion(k, 7), QString::fromUtf8(c.question)) << c.tag;
        EXPECT_EQ(DeletedMessage(k, 7), QString::fromUtf8(c.message)) << c.tag;
    }
    EXPECT_EQ(kind("RKO").info().upkeep.caption, QStringLiteral("Разходен Касов Ордер"));
}

// The deleted document takes the record's place: typing a closed window kept for the document
// on the record goes with it, and the question says so first. That typing is what its boxes
// held, or what the record holds and nothing stores (the fixture's name typed into a new
// document). Typing kept over a document the record no longer holds, and a window that kept
// nothing over a document as the record was given it (a fresh one, the one the deletion left
// there), add nothing to the question.
TEST_F(DeleteDocument, TheQuestionNamesTheTypingAClosedWindowKeptForTheDocumentOnTheRecord) {
    DocumentKind& vnos = kind("Vnos");
    const QString plain = QStringLiteral("Изтрива: Вносна Бележка No: 12");
    const QString typingGoes =
        QStringLiteral("\r\nНаписаното в прозореца „%1“ не е записано и ще се загуби: "
                       "прозорецът ще покаже изтрития документ.")
            .arg(vnos.info().title);
    const QString screen = QStringLiteral("frmVnos");
    vnos.keepClosedTyping(screen, {});
    EXPECT_EQ(DeleteQuestion(vnos, 12), plain + typingGoes);
    documents::VnosKind().replaceRecord(VnosDocument{});
    EXPECT_EQ(DeleteQuestion(vnos, 12), plain);
    vnos.keepClosedTyping(screen, {});
    EXPECT_EQ(DeleteQuestion(vnos, 12), plain);
    vnos.keepClosedTyping(screen,
                          {0, {{QStringLiteral("suma"), QStringLiteral("12а"), {}, true}}, {}});
    EXPECT_EQ(DeleteQuestion(vnos, 12), plain + typingGoes);

    door.answer({ui::Answer::Ok});
    EXPECT_TRUE(DeleteReportsDocument(vnos, 12));
    ASSERT_FALSE(door.messages().empty());
    EXPECT_EQ(door.messages()[0].text, plain + typingGoes);
    // The record holds the deleted document now: the typing was over the one before it.
    EXPECT_EQ(DeleteQuestion(vnos, 12), plain);
    EXPECT_FALSE(vnos.takeClosedTyping(screen).has_value());
    // A window closed on the deleted document, stored nowhere now, with nothing typed.
    vnos.keepClosedTyping(screen, {12, {}, {}});
    EXPECT_EQ(DeleteQuestion(vnos, 12), plain);
    documents::ForgetClosedTyping();
    VnosFromArchive = 0;
}

TEST_F(DeleteDocument, ABudgetTransferOrderGoesFromTheReportsFileOnly) {
    documents::PlnBDocument d;
    d.Kod = 3;
    documents::PlnBDocuments().write(d);
    documents::PlnBDocuments().writeSpr(d);
    door.answer({ui::Answer::Ok});
    EXPECT_TRUE(DeleteReportsDocument(kind("PlnB"), 3));
    EXPECT_FALSE(documents::PlnBDocuments().readSpr(3).has_value());
    EXPECT_TRUE(documents::PlnBDocuments().read(3).has_value());
    EXPECT_EQ(documents::PlnBFromArchive, -1);
    documents::PlnBFromArchive = 0;
}

} // namespace
} // namespace tandril::reports
