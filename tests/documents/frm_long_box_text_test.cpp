// A box the user is not typing in shows its text from the start, on an entry screen and its
// companion window: after the box is left, and after a pick fills it. The texts are longer than
// their boxes, as a utility's or an agency's name is. A box told of by a message shows the
// start of its text too, when the keys come back to it with the whole text selected.
#include "support/gui/drawn_texts.h"
#include "support/gui/program_boxes.h"
#include "support/gui/screen_fixture.h"

#include "documents/common/gui/companion_window.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/direct_debit/frm_isk.h"
#include "documents/direct_debit/isk_record.h"
#include "find/list_line.h"
#include "reference/klient_table.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace tandril;

namespace {

const QString kLongPayee = QStringLiteral(
    "Топлофикация София ЕАД за отопление и топла вода на етажните собственици в София");
// As long as the field takes.
const QString kLongAddress = QStringLiteral("Жилищен комплекс Младост, блок 256А");

// The text is longer than the box shows, else the box would show its start anyway.
void expectStartShown(QWidget* box, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(box);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->text(), text);
    ASSERT_GT(QFontMetrics(line->font()).horizontalAdvance(text), line->width())
        << "a text the box shows whole";
    const QString firstWord = text.section(QChar(u' '), 0, 0);
    EXPECT_TRUE(test::textBegunInside(*line).startsWith(firstWord))
        << box->objectName().toStdString() << " shows: \""
        << test::textBegunInside(*line).toStdString() << '"';
}

class DesktopLongBoxText : public test::ScreenFixture<documents::frmPln> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        documents::PlnRecord = documents::PlnDocument{};
        open();
    }
};

TEST_F(DesktopLongBoxText, ALeftBoxShowsTheStartOfItsText) {
    type("Poluchatel", kLongPayee);
    enter();
    expectStartShown(box("Poluchatel"), kLongPayee);

    // Leaving by a click in another box does the same.
    type("osnovanie", kLongPayee);
    QTest::mouseClick(box("Nareditel"), Qt::LeftButton);
    QApplication::processEvents();
    expectStartShown(box("osnovanie"), kLongPayee);

    documents::CompanionWindow* two = screen->showCompanion();
    ASSERT_TRUE(test::showActive(two));
    QWidget* address = two->box(QStringLiteral("adressN"));
    test::retype(address, kLongAddress);
    test::pressEnter();
    expectStartShown(address, kLongAddress);
}

TEST_F(DesktopLongBoxText, APickFillsTheBoxesShowingTheirStart) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = kLongPayee;
    reference::KlientTable().write(k);
    picked = find::NumberField(4) + QStringLiteral(" | ТОПЛОФИКАЦИЯ");
    focus("suma");
    door.type({std::nullopt});
    click("cmdFindP");
    expectStartShown(box("Poluchatel"), kLongPayee);
}

class DesktopLongBoxTextToldOf : public test::ScreenFixture<documents::frmIsk> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        documents::IskRecord = documents::IskDocument{};
        open();
    }
};

// The direct debit's charges box is 585 twips wide: "40.000" is more than it shows. Told of as
// it is left, the box takes the keys back with the text selected, and shows "40.000" from its
// start, not "0.000"; what is typed then replaces the text, and the box left shows its start.
TEST_F(DesktopLongBoxTextToldOf, TheBoxToldOfShowsTheStartOfItsSelectedText) {
    const test::ProgramBoxes boxes(door);
    QWidget* tax = box("tax");
    const QString refused = QStringLiteral("40.000");
    type("tax", refused);
    QTest::keyClick(tax, Qt::Key_Tab);
    ASSERT_TRUE(test::waitKeysIn(qobject_cast<QLineEdit*>(tax), refused)) << test::keysHolder();
    EXPECT_EQ(boxes.told().size(), 1);
    expectStartShown(tax, refused);

    const QString taken = QStringLiteral("-32768");
    test::typeText(tax, taken);
    QTest::keyClick(tax, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), tax);
    EXPECT_EQ(documents::IskRecord.tax, -32768);
    expectStartShown(tax, taken);
    EXPECT_EQ(boxes.told().size(), 1);
}

} // namespace
