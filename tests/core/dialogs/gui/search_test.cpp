/*
 * Drives the document search dialog and the name prompt and checks what they leave in the globals
 * SearchText, LastSearchText and SearchField. AskDocumentSearch does not return while its dialog
 * is up, so a test first gives whenModal the callback that plays the user, then makes the call,
 * then reads the globals. The name search is answered through the scripted door, whose replies are
 * queued before the call.
 */
#include "core/dialogs/frm_search.h"
#include "core/dialogs/search_state.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

using test::whenModal;

frmSearch* searchOf(QWidget* w) {
    return qobject_cast<frmSearch*>(w);
}

class Search : public ::testing::Test {
protected:
    // The globals outlive a test, so each one starts from empty texts and the first field.
    void SetUp() override {
        SearchText.clear();
        LastSearchText.clear();
        SearchField = 0;
    }
};

TEST_F(Search, TrimsKeepsCaseForThePresetAndUpperCasesTheFilter) {
    LastSearchText = QStringLiteral("старо");
    whenModal([](QWidget* modal) {
        frmSearch* s = searchOf(modal);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Търси документ"));
        EXPECT_EQ(modal->focusWidget(), s->Text1());
        EXPECT_EQ(s->Text1()->text(), QStringLiteral("старо"));
        s->Text1()->clear();
        // One trimmed text ends up in two forms: "  абв  " becomes the filter "АБВ" and the next
        // preset "абв".
        test::typeText(s->Text1(), QStringLiteral("  абв  "));
        QTest::keyClick(s->Text1(), Qt::Key_Return); // Start is the default key
    });
    EXPECT_TRUE(AskDocumentSearch(nullptr));
    EXPECT_EQ(SearchText, QStringLiteral("АБВ"));
    EXPECT_EQ(LastSearchText, QStringLiteral("абв"));
}

TEST_F(Search, EmptyTextSearchesAllAndKeepsThePreset) {
    LastSearchText = QStringLiteral("abc");
    whenModal([](QWidget* modal) {
        searchOf(modal)->Text1()->clear();
        searchOf(modal)->cmdStart()->click();
    });
    // An empty text is a valid answer, not a cancel: the call returns true with an empty filter,
    // and the old preset is not overwritten.
    EXPECT_TRUE(AskDocumentSearch(nullptr));
    EXPECT_EQ(SearchText, QString());
    EXPECT_EQ(LastSearchText, QStringLiteral("abc"));
}

TEST_F(Search, FieldChoiceThenExitAndEveryShowingStartsOnTheFirstField) {
    SearchText = QStringLiteral("ПРЕДИ");
    whenModal([](QWidget* modal) {
        frmSearch* s = searchOf(modal);
        QTest::mouseClick(s->Option1(1), Qt::LeftButton);
        EXPECT_EQ(modal->focusWidget(), s->Text1());
        s->cmdExit()->click();
    });
    EXPECT_FALSE(AskDocumentSearch(nullptr));
    // The clicked field survives the exit, while the filter from the earlier search stays
    // untouched.
    EXPECT_EQ(SearchField, 1);
    EXPECT_EQ(SearchText, QStringLiteral("ПРЕДИ"));

    // Constructing the dialog is enough to put the field back to 0; it need not be shown.
    frmSearch again;
    EXPECT_EQ(SearchField, 0);
    EXPECT_TRUE(again.Option1(0)->isChecked());
}

TEST_F(Search, EscapeAndCloseBoxAreExit) {
    for (bool closeBox : {false, true}) {
        whenModal([closeBox](QWidget* modal) {
            test::typeText(searchOf(modal)->Text1(), QStringLiteral("x"));
            if (closeBox) {
                modal->close();
            } else {
                QTest::keyClick(searchOf(modal)->Text1(), Qt::Key_Escape);
            }
        });
        EXPECT_FALSE(AskDocumentSearch(nullptr));
        EXPECT_EQ(SearchText, QString());
    }
}

TEST_F(Search, NameSearchThroughTheInputBox) {
    test::ScriptedDoor door;
    LastSearchText = QStringLiteral("Иван");
    SearchField = 2;
    door.type({QStringLiteral("петров")});
    EXPECT_TRUE(AskNameSearch());
    EXPECT_EQ(SearchText, QStringLiteral("ПЕТРОВ"));
    // The prompt offers no choice of field, so the value set beforehand must come through
    // unchanged.
    EXPECT_EQ(SearchField, 2);
    ASSERT_EQ(door.requests().size(), 1u);
    EXPECT_EQ(door.requests()[0].title, QStringLiteral("Търси фирма по име"));
    EXPECT_EQ(door.requests()[0].prompt, QStringLiteral("\n\nПосочете име за търсене."));
    EXPECT_EQ(door.requests()[0].defaultText, QStringLiteral("Иван"));
    // An empty optional plays the user cancelling the prompt, as opposed to confirming an empty
    // text.
    door.type({std::nullopt});
    EXPECT_FALSE(AskNameSearch());
}

} // namespace
} // namespace tandril::core
