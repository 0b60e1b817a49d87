// frmCopy opened by F2 from the credit-transfer and budget transfer screens: the one dialog,
// each F2 starting from its design state, its OK, its checks keeping it open, Esc on Изход, and
// its picture.
#include "support/gui/program_boxes.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "support/typed_texts.h"

#include "app/gui/windows.h"
#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/text_trim.h"
#include "documents/budget_transfer/frm_plnb.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/credit_transfer/frm_pln.h"
#include "platform/gui/fonts.h"
#include "transfer/frm_copy.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

const QString kOld = QStringLiteral("BG80BNBG96611020345678");
const QString kNew = QStringLiteral("BG18RZBB91550123456789");

class FrmCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        RegisterWindows();
        documents::PlnRecord = {};
        PlnDocument d;
        d.Kod = 1;
        d.IBANp = kOld;
        PlnDocuments().write(d);
        documents::PlnRecord = d;
        screen = new documents::frmPln();
        screen->show();
    }
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        if (CopyDialog()) {
            CopyDialog()->close();
        }
        QApplication::processEvents();
    }

    // F2 pressed in a screen's box; the dialog it opened.
    static frmCopy* pressF2In(QWidget* box) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_F2);
        return CopyDialog();
    }
    frmCopy* pressF2(const char* box) { return pressF2In(screen->box(QString::fromLatin1(box))); }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<documents::frmPln> screen;
};

TEST_F(FrmCopyTest, OkReplacesInEveryDocumentPutsTheNewAccountInTheBoxAndCloses) {
    frmCopy* dialog = pressF2("IBANp");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Заменя"));
    EXPECT_EQ(dialog->Text1()->text(), kOld);
    EXPECT_TRUE(dialog->Text2()->text().isEmpty());

    // A second F2 takes the same dialog to the other box.
    EXPECT_EQ(pressF2("IBANn"), dialog);
    EXPECT_TRUE(dialog->Text1()->text().isEmpty());
    EXPECT_EQ(pressF2("IBANp"), dialog);

    dialog->Text2()->setText(QStringLiteral("BG00"));
    dialog->cmdOK()->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден IBAN номер: BG00")});
    EXPECT_TRUE(dialog->isVisible()); // a refused run keeps the dialog and its texts

    QPointer<frmCopy> alive(dialog);
    dialog->Text2()->setText(kNew);
    dialog->cmdOK()->click();
    EXPECT_EQ(door.texts().size(), 1);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(PlnDocuments().read(1)->IBANp.trimmed(), kNew);
    EXPECT_EQ(screen->boxText(QStringLiteral("IBANp")), kNew);
}

TEST_F(FrmCopyTest, EscClosesOnlyFromTheExitKeyAndWritesNothing) {
    frmCopy* dialog = pressF2("IBANp");
    dialog->Text2()->setText(kNew);
    QTest::keyClick(dialog->Text2(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    QPointer<frmCopy> alive(dialog);
    QTest::keyClick(dialog->cmdExit(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(PlnDocuments().read(1)->IBANp.trimmed(), kOld);
}

TEST_F(FrmCopyTest, EachF2StartsFromTheDesignStateThenTakesItsOwnSettings) {
    documents::PlnBDocument d;
    d.Kod = 1;
    d.pDate = QStringLiteral("05 март 2008 г.");
    d.IBANn = kOld;
    documents::PlnBDocuments().write(d);
    documents::PlnBRecord = d;
    QPointer<documents::frmPlnB> budget = new documents::frmPlnB();
    budget->show();
    const auto f2 = [&](const char* name) {
        return pressF2In(budget->box(QString::fromLatin1(name)));
    };

    // The date is copied into every order: one box, no new text.
    frmCopy* dialog = f2("pDate");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Label1()->text(), QStringLiteral("Копира текста във всички документи."));
    EXPECT_FALSE(dialog->Text2()->isVisible());
    EXPECT_EQ(dialog->Text1()->font().pointSizeF(), 10);
    dialog->Text2()->setText(QStringLiteral("остатък"));

    // The orderer's account, with the dialog still open, gets both boxes back, the second empty.
    EXPECT_EQ(f2("IBANn"), dialog);
    EXPECT_EQ(dialog->Label1()->text(), QStringLiteral("Заменя Сметка:"));
    EXPECT_EQ(dialog->Label2()->text(), QStringLiteral("Със Сметка:"));
    EXPECT_TRUE(dialog->Label2()->isVisible());
    EXPECT_TRUE(dialog->Text2()->isVisible());
    EXPECT_TRUE(dialog->Text2()->text().isEmpty());
    EXPECT_EQ(dialog->Text1()->font().pointSizeF(), 12);
    EXPECT_EQ(dialog->Text1()->text(), kOld);

    QTest::keyClicks(dialog->Text2(), kNew);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(QChar(u'|')).toStdString();
    EXPECT_EQ(documents::PlnBDocuments().read(1)->IBANn.trimmed(), kNew);
    budget->close();
}

// F2 on the budget transfer screen's copied boxes, the text typed into the dialog and OK
// pressed: a text the box takes reaches every order as Save stores it from the box; one the
// box refuses, or one its column cannot hold, is told, the dialog stays with it and no order
// changes. The replace mode still finds a stored account that is no IBAN.
class FrmCopyBudgetTest : public FrmCopyTest {
protected:
    void SetUp() override {
        FrmCopyTest::SetUp();
        for (std::int32_t kod : {1, 2, 3}) {
            documents::PlnBDocument d;
            d.Kod = kod;
            d.pDate = QStringLiteral("05 март 2008 г.");
            d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
            d.BICp = QStringLiteral("UNCRBGSF");
            d.Bankap = QStringLiteral("Уникредит Булбанк");
            d.IBANn = kod == 3 ? QStringLiteral("BG00BAD") : kOld;
            documents::PlnBDocuments().write(d);
        }
        documents::PlnBRecord = *documents::PlnBDocuments().read(1);
        budget = new documents::frmPlnB();
        budget->show();
    }
    void TearDown() override {
        if (budget) {
            budget->close();
        }
        FrmCopyTest::TearDown();
    }

    // The dialog active, as the user sees it after F2: a refusal's focus lands in it.
    frmCopy* budgetF2(const char* box) {
        frmCopy* dialog = pressF2In(budget->box(QString::fromLatin1(box)));
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }
    // A key of the screen's row clicked.
    void press(const char* key) {
        QToolButton* button = budget->key(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The user's own text in place of what F2 put there.
    static void typeOver(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        test::typeText(box, text);
    }
    // What every stored order holds in the column, the blanks that fill it aside.
    static QStringList column(const char* name) {
        QStringList out;
        documents::PlnBKind().mainTable().walkStoredTexts(
            {QString::fromLatin1(name)}, [&](const QStringList& values) {
                out << core::trimBlanksRight(values.front());
                return true;
            });
        return out;
    }

    QPointer<documents::frmPlnB> budget;
};

TEST_F(FrmCopyBudgetTest, ACopiedTextIsTakenAsItsBoxTakesItOrToldAndNothingIsWritten) {
    const QString longName = test::textKinds()[0].typed;
    const QString longBank = test::textKinds()[1].typed;
    const auto tooLong = [](const QString& text, int width) {
        return QStringLiteral("Текстът „%1“ е по-дълъг от %2 знака.").arg(text).arg(width);
    };
    const struct {
        const char* box;
        QString typed;
        std::optional<QString> stored; // none: told, and every order keeps what it held
        QString told = {};
    } cases[] = {
        // Bare digits as the date box reads them, written as the reports read a date.
        {"pDate", QStringLiteral("021226"), QStringLiteral("02.12.2026")},
        {"pDate", QStringLiteral("15 март 2008 г."), QStringLiteral("15 март 2008 г.")},
        {"pDate", QStringLiteral("31.02.2008"), std::nullopt,
         QStringLiteral("Полето „Дата на подаване“ съдържа „31.02.2008“, което не е дата.\r\n"
                        "Въведете датата във вида дд.мм.гггг.")},
        {"Poluchatel", QStringLiteral("  Министерство на финансите "),
         QStringLiteral("Министерство на финансите")},
        {"Poluchatel", longName, std::nullopt, tooLong(longName, 85)},
        {"BICp", QStringLiteral("bnbgbgsd"), QStringLiteral("BNBGBGSD")},
        {"BICp", QStringLiteral("BNBGBGSDXXX12345"), std::nullopt,
         tooLong(QStringLiteral("BNBGBGSDXXX12345"), 15)},
        {"Bankap", QStringLiteral("Българска народна банка"),
         QStringLiteral("Българска народна банка")},
        {"Bankap", longBank, std::nullopt, tooLong(longBank, 85)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            (QString::fromLatin1(c.box) + QStringLiteral(" \"") + c.typed + u'"').toStdString());
        door.clear();
        const QStringList before = column(c.box);
        QPointer<frmCopy> dialog = budgetF2(c.box);
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->Text2()->isVisible());
        typeOver(dialog->Text1(), c.typed);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.stored) {
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            EXPECT_TRUE(dialog.isNull());
            EXPECT_EQ(column(c.box), QStringList(3, *c.stored));
            continue;
        }
        EXPECT_EQ(door.texts(), QStringList{c.told});
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Text1()->text(), c.typed);
        EXPECT_EQ(column(c.box), before);
        dialog->close();
    }

    // The old account is what is looked for, not judged: one that is no IBAN is replaced too.
    door.clear();
    frmCopy* dialog = budgetF2("IBANn");
    ASSERT_NE(dialog, nullptr);
    typeOver(dialog->Text1(), QStringLiteral("BG00BAD"));
    typeOver(dialog->Text2(), QStringLiteral("BG00"));
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден IBAN номер: BG00")});
    EXPECT_EQ(column("IBANn"), (QStringList{kOld, kOld, QStringLiteral("BG00BAD")}));
    typeOver(dialog->Text2(), kNew);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(door.texts().size(), 1);
    EXPECT_EQ(column("IBANn"), (QStringList{kOld, kOld, kNew}));
}

// The dialog's refusals on a desktop, answered in the program's own message box as the user
// answers them.
class DesktopCopyDialogKeys : public FrmCopyBudgetTest {};

// After the dialog's own refusal of a typed text the box told of has the keys, in the dialog,
// with its whole text selected, as after every message about a box: what is typed next
// replaces that text and nothing else. A date or a code the copy refuses, a new account that is
// no IBAN, an old or a new account left blank.
TEST_F(DesktopCopyDialogKeys, AfterARefusalTheBoxToldOfHasTheKeysWithItsTextSelected) {
    const struct {
        const char* what;
        const char* box; // where F2 is pressed
        QString text1;
        std::optional<QString> text2; // none: the copy has no second box
        bool toldOfText2;
    } cases[] = {
        {"a date that is none", "pDate", QStringLiteral("31.02.2008"), std::nullopt, false},
        {"a code too long", "BICp", QStringLiteral("BNBGBGSDXXX12345"), std::nullopt, false},
        {"a new account that is no IBAN", "IBANn", kOld, QStringLiteral("BG00"), true},
        {"no old account", "IBANn", QString(), kNew, false},
        {"no new account", "IBANn", kOld, QString(), true},
    };
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        typeOver(box, text);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = column(c.box);
        QPointer<frmCopy> dialog = budgetF2(c.box);
        ASSERT_NE(dialog, nullptr);
        typeInto(dialog->Text1(), c.text1);
        if (c.text2) {
            typeInto(dialog->Text2(), *c.text2);
        }
        QLineEdit* told = c.toldOfText2 ? dialog->Text2() : dialog->Text1();
        QLineEdit* other = c.toldOfText2 ? dialog->Text1() : dialog->Text2();
        const QString otherText = other->text();
        {
            test::ProgramBoxes boxes(door);
            QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
            EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(test::waitKeysIn(told, told->text())) << test::keysHolder();
        }
        test::typeWhereTheKeysAre(QStringLiteral("5"));
        QApplication::processEvents();
        EXPECT_EQ(told->text(), QStringLiteral("5"));
        EXPECT_EQ(other->text(), otherText);
        EXPECT_EQ(column(c.box), before);
        ASSERT_FALSE(dialog.isNull());
        dialog->close();
        QApplication::processEvents();
    }
}

// The order on screen is one of every order: after F2's copy its box shows the copy and its
// record holds it, so that Save ("Презапис") keeps it in the stored order instead of writing the
// old text back over it.
TEST_F(FrmCopyBudgetTest, ACopyReachesTheOrderOnScreenAndItsSaveKeepsIt) {
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(1); }; // "Презапис"
    const struct {
        const char* box;
        QString typed;
        QString stored;
    } cases[] = {
        {"pDate", QStringLiteral("10.12.2026"), QStringLiteral("10.12.2026")},
        {"pDate", QStringLiteral("021226"), QStringLiteral("02.12.2026")},
        {"Poluchatel", QStringLiteral("  Министерство на финансите "),
         QStringLiteral("Министерство на финансите")},
        {"BICp", QStringLiteral("bnbgbgsd"), QStringLiteral("BNBGBGSD")},
        {"Bankap", QStringLiteral("Българска народна банка"),
         QStringLiteral("Българска народна банка")},
    };
    // No 3 on screen, reached as the user reaches it.
    press("cmdNext");
    press("cmdNext");
    ASSERT_EQ(documents::PlnBRecord.Kod, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.box) + u' ' + c.typed).toStdString());
        frmCopy* dialog = budgetF2(c.box);
        ASSERT_NE(dialog, nullptr);
        typeOver(dialog->Text1(), c.typed);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        EXPECT_EQ(budget->boxText(QString::fromLatin1(c.box)), c.stored);
        press("cmdSave");
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        EXPECT_EQ(column(c.box), QStringList(3, c.stored));
        EXPECT_EQ(documents::PlnBRecord.Kod, 3);
    }
}

// The dialog is modeless: the screen may have changed before OK. What the user typed into the
// box since F2 stays in the box and in the record, so Save stores it in the order on screen
// (the other orders have the copy); a text the box refuses stays for correction and stops
// Save. Another order read since takes the copy as every stored order does. A screen closed
// since shows the copy when it opens again, its record holding it, and stores it.
TEST_F(FrmCopyBudgetTest, ACopyLeavesWhatWasTypedSinceAndReachesAnotherOrderOrAClosedScreen) {
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(1); };
    const QString copy = QStringLiteral("Копиран получател");
    const auto f2AndType = [&](const char* box) {
        frmCopy* dialog = budgetF2(box);
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            typeOver(dialog->Text1(), copy);
        }
        return dialog;
    };
    const auto ok = [](frmCopy* dialog) {
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    auto* payee = qobject_cast<QLineEdit*>(budget->box(QStringLiteral("Poluchatel")));
    ASSERT_NE(payee, nullptr);

    // Typed into the box after F2: kept in the box, the record and order 1.
    frmCopy* dialog = f2AndType("Poluchatel");
    typeOver(payee, QStringLiteral("Свой получател"));
    ok(dialog);
    EXPECT_EQ(payee->text(), QStringLiteral("Свой получател"));
    EXPECT_EQ(documents::PlnBRecord.Poluchatel.trimmedRight(), QStringLiteral("Свой получател"));
    EXPECT_EQ(column("Poluchatel"), (QStringList{copy, copy, copy}));
    press("cmdSave");
    EXPECT_EQ(column("Poluchatel"), (QStringList{QStringLiteral("Свой получател"), copy, copy}));

    // A date the box refuses, typed after F2: it stays, told at Save, which writes nothing.
    auto* date = qobject_cast<QLineEdit*>(budget->box(QStringLiteral("pDate")));
    ASSERT_NE(date, nullptr);
    const QString held = documents::PlnBRecord.pDate.trimmedRight();
    dialog = budgetF2("pDate");
    ASSERT_NE(dialog, nullptr);
    typeOver(dialog->Text1(), QStringLiteral("10.12.2026"));
    typeOver(date, QStringLiteral("31.02.2026"));
    ok(dialog);
    EXPECT_EQ(date->text(), QStringLiteral("31.02.2026"));
    EXPECT_EQ(documents::PlnBRecord.pDate.trimmedRight(), held);
    door.clear();
    press("cmdSave");
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("31.02.2026")));
    EXPECT_EQ(column("pDate"), QStringList(3, QStringLiteral("10.12.2026")));
    typeOver(date, QStringLiteral("10.12.2026"));
    door.clear();

    // Order 2 read after F2 on order 1: it takes the copy, on screen and at Save.
    dialog = f2AndType("Bankap");
    press("cmdNext");
    ASSERT_EQ(documents::PlnBRecord.Kod, 2);
    ok(dialog);
    EXPECT_EQ(budget->boxText(QStringLiteral("Bankap")), copy);
    press("cmdSave");
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    EXPECT_EQ(column("Bankap"), QStringList(3, copy));

    // The screen closed before OK: the record takes the copy, the screen opened again shows
    // it, and its Save keeps it.
    dialog = f2AndType("BICp");
    typeOver(dialog->Text1(), QStringLiteral("BNBGBGSD"));
    budget->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ok(dialog);
    EXPECT_EQ(documents::PlnBRecord.BICp.trimmedRight(), QStringLiteral("BNBGBGSD"));
    budget = new documents::frmPlnB();
    budget->show();
    EXPECT_EQ(budget->boxText(QStringLiteral("BICp")), QStringLiteral("BNBGBGSD"));
    press("cmdSave");
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    EXPECT_EQ(column("BICp"), QStringList(3, QStringLiteral("BNBGBGSD")));
}

TEST_F(FrmCopyTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    frmCopy* dialog = pressF2("IBANp");
    dialog->Text2()->setText(kNew);
    QApplication::processEvents();
    ASSERT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("frmCopy.png"))));
}

} // namespace
} // namespace tandril::transfer
