// The window that deletes single reports documents, under the offscreen platform: a key per
// kind in the screen's order, the kind's reports list and caption, deposit slip 12 deleted with
// its question and message and then refused by the deposit-slip screen's Save until a Read,
// Cancel and an empty pick leaving the record and the open screen alone, and its screenshot.
#include "support/gui/captions.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "documents/counter_documents/frm_vnos.h"
#include "documents/counter_documents/vnos_record.h"
#include "find/find_kind.h"
#include "reports/frm_del_doc.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using documents::VnosDocument;
using documents::VnosDocuments;
using documents::VnosFromArchive;
using documents::VnosRecord;

class FrmDelDocTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        core::SearchText.clear();
        VnosRecord = VnosDocument{};
        VnosFromArchive = 0;
        for (std::int32_t kod : {12, 13}) {
            VnosDocument d;
            d.Kod = kod;
            d.vnositel = QStringLiteral("Вносител %1").arg(kod);
            d.pDate = QDate(2008, 3, 5);
            VnosDocuments().writeSpr(d);
        }
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            pickedKinds.push_back(kind);
            pickCaptions << caption;
            return picked;
        };
        dialogs.runSearch = [] { return true; };
        dialogs.runChoice = [this](core::frmSave&) {
            ++choices;
            return std::int16_t(0);
        };
        window = new frmDelDoc();
        ASSERT_TRUE(test::showActive(window));
    }
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(window), static_cast<QWidget*>(vnos)}) {
            if (w != nullptr) {
                w->close();
            }
        }
        QApplication::processEvents();
    }
    void openVnos() {
        vnos = new documents::frmVnos();
        ASSERT_TRUE(test::showActive(vnos));
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<frmDelDoc> window;
    QPointer<documents::frmVnos> vnos;
    QString picked;
    QStringList pickCaptions;
    std::vector<std::int16_t> pickedKinds;
    int choices = 0;
};

TEST_F(FrmDelDocTest, AKeyPerKindInTheScreensOrder) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Изтрива документ от база СПРАВКИ"));
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("БАЗА СПРАВКИ"));
    int top = -1;
    for (const char* tag : {"PlnB", "PlnB4", "BPln", "Pln", "Isk", "Vnos", "Raz", "PKO", "RKO"}) {
        QPushButton* key = window->key(QString::fromLatin1(tag));
        ASSERT_NE(key, nullptr) << tag;
        EXPECT_GT(key->y(), top);
        top = key->y();
    }
    EXPECT_EQ(window->key(QStringLiteral("RKO"))->text(), QStringLiteral("Разходен Касов Ордер"));
    EXPECT_EQ(window->key(QStringLiteral("PlnM")), nullptr);
}

TEST_F(FrmDelDocTest, DepositSlipTwelveWaitsInTheRecordAndItsScreenRefusesSaveUntilRead) {
    openVnos();
    picked = QStringLiteral("   12 | Вносител 12");
    door.answer({ui::Answer::Ok});
    window->key(QStringLiteral("Vnos"))->click();

    EXPECT_EQ(pickedKinds, std::vector<std::int16_t>{find::kFindSprVnos});
    EXPECT_EQ(pickCaptions, QStringList{QStringLiteral("Вносна Бележка")});
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.texts()[0], QStringLiteral("Изтрива: Вносна Бележка No: 12"));
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("БАЗА СПРАВКИ"));
    EXPECT_TRUE(door.texts()[1].startsWith(QStringLiteral("Вносна Бележка 12 е изтрита.\r\n")));
    EXPECT_FALSE(VnosDocuments().readSpr(12).has_value());
    EXPECT_TRUE(VnosDocuments().readSpr(13).has_value());
    EXPECT_EQ(VnosRecord.Kod, 12);
    EXPECT_EQ(VnosFromArchive, -1);
    // The open screen shows the deleted document.
    EXPECT_EQ(vnos->boxText(QStringLiteral("vnositel")).trimmed(), QStringLiteral("Вносител 12"));

    door.clear();
    vnos->key(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});
    EXPECT_EQ(choices, 0);

    // A Read puts another document in the record: Save works again.
    picked = QStringLiteral("   13 | Вносител 13");
    VnosDocuments().write(*VnosDocuments().readSpr(13));
    vnos->key(QStringLiteral("cmdRead"))->click();
    EXPECT_EQ(VnosFromArchive, 0);
    door.clear();
    vnos->key(QStringLiteral("cmdSave"))->click();
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(choices, 1);
}

TEST_F(FrmDelDocTest, CancelAndAnEmptyPickLeaveTheRecordAndTheScreen) {
    VnosRecord.Kod = 4;
    VnosRecord.vnositel = QStringLiteral("На екрана");
    openVnos();
    picked = QStringLiteral("   12 | Вносител 12");
    door.answer({ui::Answer::Cancel});
    window->key(QStringLiteral("Vnos"))->click();
    picked.clear();
    window->key(QStringLiteral("Vnos"))->click();

    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(VnosDocuments().readSpr(12).has_value());
    EXPECT_EQ(VnosRecord.Kod, 4);
    EXPECT_EQ(VnosFromArchive, 0);
    EXPECT_EQ(vnos->boxText(QStringLiteral("vnositel")).trimmed(), QStringLiteral("На екрана"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FrmDelDocTest, EscCloses) {
    QTest::keyClick(window->key(QStringLiteral("Pln")), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(FrmDelDocTest, NoCaptionIsClipped) {
    test::reopenInProgramFonts(window, [] { return new frmDelDoc(); });
    EXPECT_EQ(test::clippedCaptions(*window).join(u'\n').toStdString(), "");
}

TEST_F(FrmDelDocTest, Screenshot) {
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    test::reopenInProgramFonts(window, [] { return new frmDelDoc(); });
    test::saveWindow(*window, "frmDelDoc.png");
}

} // namespace
} // namespace tandril::reports
