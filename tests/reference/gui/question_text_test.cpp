// The counterparty directory's question about a row's details without a name, as the user sees
// it on a desktop: a value without a blank as long as its field (85 wide capitals, a bank's
// name) stands whole inside the box, on one line where the screen has room for it, broken inside
// the box where it has not; the box takes the room of the screen for it, stands over the
// directory and shows its whole title.
#include "directory_fixture.h"
#include "support/gui/box_text_seen.h"
#include "support/gui/captions.h"
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/firma.h"
#include "core/startup.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/units.h"
#include "reference/frm_klients.h"
#include "reference/klient_table.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::question_text {
namespace {

class DesktopDirectoryQuestion : public test::DirectoryFixture {
protected:
    void SetUp() override {
        DirectoryFixture::SetUp();
        // The program's own boxes, each acted on by the test as it comes up.
        ui::installQtDoor();
        ui::setDoor(nullptr);
    }
    void TearDown() override {
        ui::setDoor(&door);
        ui::setProgramDoor(nullptr);
    }
};

TEST_F(DesktopDirectoryQuestion, AValueWithoutABlankStandsWholeInsideTheBoxUnderItsWholeTitle) {
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    const QString bank(85, QChar(u'Ш'));
    // The bank's name typed into the first row, which has no name, and left with Tab.
    QTest::mouseClick(w.Ime(0), Qt::LeftButton, {}, QPoint(4, w.Ime(0)->height() / 2));
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(w.fieldBox(reference::kBankIme), bank));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    bool seen = false;
    test::whenBoxSays(QStringLiteral("Назад – "), [&](QMessageBox& box) {
        seen = true;
        const QStringList lines = test::linesDrawnWithin(box);
        const qsizetype broken = test::firstBreakIn(lines, bank);
        ASSERT_GE(broken, 0) << "the bank's name is not drawn whole in "
                             << lines.join(u'\n').toStdString();
        // Broken only where the screen has no room for it: the box is then as wide as the
        // screen lets it be.
        const QRect screen = box.screen()->availableGeometry();
        if (broken < bank.size()) {
            EXPECT_GE(ui::outerRect(box).width(), screen.width() * 17 / 20)
                << broken << " letters on the first line, in a box of "
                << ui::outerRect(box).width() << " on a screen of " << screen.width();
        }
        test::expectStandsOver(box, w);
        EXPECT_TRUE(test::cutTitle(box).isEmpty()) << test::cutTitle(box).join(u'\n').toStdString();
        test::clickKey(box, QStringLiteral("Назад"));
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 10000));
    EXPECT_TRUE(w.isVisible());
}

} // namespace
} // namespace tandril::question_text
