// The firm data and report signature windows: commits, the main window's caption, the
// BULSTAT message, saving the signature lines.
#include "gui/window_fixture.h"
#include "support/gui/widget_helpers.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/params.h"
#include "core/startup.h"
#include "platform/text_fit.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_podpisi.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tandril;
using core::FirmaRecord;
using core::ParamRecord;

namespace {

class ReferenceScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds(); // as the program does before it starts
        core::StartUp(folder.path());
        door.clear();
    }
    template <class W> W& open(std::unique_ptr<W>& window) { return test::openActive(window); }
    void press(Qt::Key key) { test::pressInFocus(key); }
    void type(const QString& text) { test::typeOverFocus(text); }
    // The firm record as stored.
    core::FirmaData stored() {
        const core::FirmaData now = FirmaRecord;
        core::ReadFirma();
        const core::FirmaData read = FirmaRecord;
        FirmaRecord = now;
        return read;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(ReferenceScreensTest, FirmDataCommitsEachBoxAndTheCaptionFollows) {
    FirmaRecord.OsigNo = QStringLiteral("1234567890");
    ASSERT_TRUE(core::SaveFirma());
    core::Tandril main;
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = open(window);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Данни за фирмата"));
    EXPECT_EQ(QApplication::focusWidget(), w.box(reference::kFirmaIme));

    type(QStringLiteral("Тандрил ООД   "));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.box(reference::kFirmaGrad));
    EXPECT_EQ(stored().ime.trimmed(), QStringLiteral("Тандрил ООД"));
    EXPECT_EQ(w.box(reference::kFirmaIme)->text(), QStringLiteral("Тандрил ООД"));
    type(QStringLiteral("София"));
    w.box(reference::kFirmaObstina)->setFocus(); // leaving by a click commits too
    EXPECT_EQ(stored().Grad.trimmed(), QStringLiteral("София"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Тандрил ООД - София"));
    EXPECT_EQ(stored().OsigNo.trimmed(), QStringLiteral("1234567890"));

    // Leading blanks stay; trailing ones leave the box.
    type(QStringLiteral("  Лозенец  "));
    press(Qt::Key_Return);
    EXPECT_EQ(stored().Obstina.full().left(9), QStringLiteral("  Лозенец"));
    EXPECT_EQ(w.box(reference::kFirmaObstina)->text(), QStringLiteral("  Лозенец"));

    // Typing stops at the field's width: the box never shows what the field cannot store.
    w.box(reference::kFirmaStreet)->setFocus();
    type(QString(40, QChar(u'у')));
    press(Qt::Key_Return);
    EXPECT_EQ(w.box(reference::kFirmaStreet)->text(), QString(30, QChar(u'у')));

    w.box(reference::kFirmaKasier)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.box(reference::kFirmaIme));
}

// The street and the BULSTAT hold no more than their fields, as every other box of the window:
// typing stops at the width; a paste past it keeps what fits, says which box and how much was
// left out, and what the box shows is what is stored.
TEST_F(ReferenceScreensTest, FirmBoxesHoldNoMoreThanTheirFields) {
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = open(window);
    const struct {
        int box;
        const char* caption;
        QString typed;
        int width;
    } cases[] = {
        {reference::kFirmaStreet, "Улица",
         QStringLiteral("бул. Цар Освободител Руски № 42, ет. 2, офис Централен"), 30},
        {reference::kFirmaBulstat, "Булстат", QStringLiteral("1210000050000123456"), 13},
        {reference::kFirmaEmail, "e-mail",
         QStringLiteral("счетоводство.главна.книга@родопи-инвест.бг"), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QLineEdit* box = w.box(c.box);
        box->setFocus();
        type(c.typed);
        EXPECT_EQ(box->text(), c.typed.left(c.width));

        QApplication::clipboard()->setText(c.typed);
        door.clear();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.typed.left(c.width));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !door.texts().isEmpty(); }, 5000));
        EXPECT_EQ(door.texts().first(), ui::leftOutMessage(QString::fromUtf8(c.caption), c.width,
                                                           c.typed.size() - c.width));
        press(Qt::Key_Return);
    }
    EXPECT_EQ(stored().street.trimmedRight(), w.box(reference::kFirmaStreet)->text());
    EXPECT_EQ(stored().email.trimmedRight(), w.box(reference::kFirmaEmail)->text());
}

TEST_F(ReferenceScreensTest, FirmBulstatIsTestedOncePerAction) {
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = open(window);
    w.box(reference::kFirmaBulstat)->setFocus();
    type(QStringLiteral(" 831642181 "));
    press(Qt::Key_Return);
    EXPECT_EQ(stored().Bulstat.trimmedRight(), QStringLiteral("831642181"));
    EXPECT_TRUE(door.messages().empty());

    w.box(reference::kFirmaBulstat)->setFocus();
    type(QStringLiteral("123"));
    press(Qt::Key_Return);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Невалиден булстат!"));
    EXPECT_EQ(door.messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), w.box(reference::kFirmaDanSub));
    // The typed text stays for correction; the stored one is kept.
    EXPECT_EQ(w.box(reference::kFirmaBulstat)->text(), QStringLiteral("123"));
    EXPECT_EQ(stored().Bulstat.trimmedRight(), QStringLiteral("831642181"));

    // Other boxes committed, the box left again, another window and back: it stays, told once.
    type(QStringLiteral("София"));
    press(Qt::Key_Return);
    EXPECT_EQ(stored().Dzveno.trimmed(), QStringLiteral("София"));
    w.box(reference::kFirmaBulstat)->setFocus();
    w.box(reference::kFirmaIme)->setFocus();
    QWidget other;
    ASSERT_TRUE(test::showActive(&other));
    ASSERT_TRUE(test::showActive(&w));
    EXPECT_EQ(w.box(reference::kFirmaBulstat)->text(), QStringLiteral("123"));
    EXPECT_EQ(stored().Bulstat.trimmedRight(), QStringLiteral("831642181"));
    EXPECT_EQ(door.messages().size(), 1u);

    // An emptied box passes and clears the stored one.
    w.box(reference::kFirmaBulstat)->setFocus();
    w.box(reference::kFirmaBulstat)->clear();
    w.box(reference::kFirmaIme)->setFocus();
    EXPECT_TRUE(stored().Bulstat.trimmed().isEmpty());
    EXPECT_EQ(door.messages().size(), 1u);
}

TEST_F(ReferenceScreensTest, EscClosesTheFirmScreenWithoutCommitting) {
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = open(window);
    type(QStringLiteral("Друга"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(stored().ime.trimmed() == QStringLiteral("Друга"));
}

// „Изход“ stores what the boxes hold and closes only when none holds a text back: a BULSTAT the
// check refuses is told once a press, whether the press took the focus from its box or the box
// was left before, and stays in its box with the window open. Esc still closes without storing.
TEST_F(ReferenceScreensTest, FirmExitKeepsTheWindowWhileABoxHoldsATextBack) {
    FirmaRecord.Bulstat = QStringLiteral("831642181");
    ASSERT_TRUE(core::SaveFirma());
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = open(window);
    QLineEdit* bulstat = w.box(reference::kFirmaBulstat);
    const auto exit = [&] {
        QTest::mouseClick(w.cmdExit(), Qt::LeftButton);
        QApplication::processEvents();
    };
    const auto expectHeld = [&](std::size_t told) {
        ASSERT_EQ(door.messages().size(), told);
        EXPECT_EQ(door.messages().back().text, QStringLiteral("Невалиден булстат!"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(bulstat->text(), QStringLiteral("123"));
        EXPECT_EQ(stored().Bulstat.trimmedRight(), QStringLiteral("831642181"));
    };
    bulstat->setFocus();
    type(QStringLiteral("123"));
    exit();
    expectHeld(1);
    EXPECT_EQ(QApplication::focusWidget(), bulstat);
    exit();
    expectHeld(2);

    // The box left already, told then: the press tells again, once, and stores the box it took
    // the focus from.
    w.box(reference::kFirmaIme)->setFocus();
    type(QStringLiteral("Тандрил ООД"));
    exit();
    expectHeld(3);
    EXPECT_EQ(stored().ime.trimmed(), QStringLiteral("Тандрил ООД"));

    bulstat->setFocus();
    type(QStringLiteral("121212121"));
    exit();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stored().Bulstat.trimmedRight(), QStringLiteral("121212121"));
    EXPECT_EQ(door.messages().size(), 3u);

    std::unique_ptr<reference::frmFirmaData> again;
    reference::frmFirmaData& next = open(again);
    next.box(reference::kFirmaBulstat)->setFocus();
    type(QStringLiteral("123"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(next.isVisible());
    EXPECT_EQ(stored().Bulstat.trimmedRight(), QStringLiteral("121212121"));
    EXPECT_EQ(door.messages().size(), 3u);
}

TEST_F(ReferenceScreensTest, SignatureLinesAreShownTrimmedAndSaved) {
    std::unique_ptr<reference::frmPodpisi> window;
    reference::frmPodpisi& w = open(window);
    EXPECT_EQ(w.Text(1)->text(), core::kSignatureLong);
    EXPECT_EQ(w.Text(8)->text(), core::kSignatureShort);
    // A line holds no more than its 85 characters: typing stops there.
    w.Text(1)->setFocus();
    QTest::keyClick(w.Text(1), Qt::Key_End);
    test::typeText(w.Text(1), QString(20, QChar(u'ж')));
    EXPECT_EQ(w.Text(1)->text(),
              core::kSignatureLong + QString(85 - core::kSignatureLong.size(), QChar(u'ж')));
    ParamRecord.podpis10 = QStringLiteral("десети");
    ParamRecord.textraz = QStringLiteral("заплати");

    w.Text(3)->setText(QStringLiteral("Кредитен"));
    w.Text(5)->clear();
    w.Text(9)->setText(QStringLiteral("Девети"));
    w.cmdSave()->click();
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Параметрите са записани."));

    ParamRecord = {};
    core::ReadParams();
    EXPECT_EQ(ParamRecord.podpis3.trimmedRight(), QStringLiteral("Кредитен"));
    EXPECT_EQ(ParamRecord.podpis5.full(), QString(85, QChar(u' '))); // no default comes back
    EXPECT_EQ(ParamRecord.podpis9.trimmedRight(), QStringLiteral("Девети"));
    EXPECT_EQ(ParamRecord.podpis10.trimmedRight(), QStringLiteral("десети"));
    EXPECT_EQ(ParamRecord.textraz.trimmedRight(), QStringLiteral("заплати"));

    // Esc after an edit keeps the record as it was.
    w.Text(3)->setText(QStringLiteral("Друго"));
    QTest::keyClick(w.Text(3), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ParamRecord.podpis3.trimmedRight(), QStringLiteral("Кредитен"));
}

TEST_F(ReferenceScreensTest, SignaturesTellSavedOnlyWhenTheyWere) {
    EXPECT_TRUE(reference::SavePodpisi({QString(90, QChar(u'ж'))}));
    EXPECT_EQ(ParamRecord.podpis1.full(), QString(85, QChar(u'ж')));
    test::refuseWrites(core::mainDatabase().connection(), "INSERT", "ParamTable");
    door.clear();
    EXPECT_FALSE(reference::SavePodpisi({QStringLiteral("нов")}));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.messages()[0].text.contains(QStringLiteral("refused")));
    EXPECT_EQ(ParamRecord.podpis1.full(), QString(85, QChar(u'ж')));
}

} // namespace

namespace {

TEST_F(ReferenceScreensTest, TheMainWindowOpensTheFourScreens) {
    core::Tandril main;
    const std::pair<const char*, const char*> items[] = {{"mnuKlient", "frmKlients"},
                                                         {"mnuParagraf", "frmParagraf"},
                                                         {"frmFirma", "frmFirmaData"},
                                                         {"mnuLastText", "frmPodpisi"}};
    for (const auto& [item, form] : items) {
        QAction* action = main.menuItem(QString::fromLatin1(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        QWidget* window = core::OpenSingle(QString::fromLatin1(item));
        ASSERT_NE(window, nullptr) << item;
        EXPECT_EQ(window->objectName(), QString::fromLatin1(form));
        delete window;
    }
    EXPECT_TRUE(main.toolKey(QStringLiteral("Klients"))->isEnabled());
}

} // namespace
