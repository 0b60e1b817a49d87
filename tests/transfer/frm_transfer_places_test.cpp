// The transfer screen's place box on a desktop: it keeps its designed width, its tooltip gives
// the whole path of the place shown, and its opened list shows the longest folder name whole,
// inside the screen.
#include "support/gui/drawn_texts.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "transfer/frm_transfer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace tandril::transfer {
namespace {

class DesktopTransferPlaces : public ::testing::Test {
protected:
    void SetUp() override {
        ui::installFontSubstitutions();
        core::CreateMainDatabase();
        RegisterKinds();
        screen = std::make_unique<frmTransfer>();
        ASSERT_TRUE(test::showActive(screen.get()));
    }
    void TearDown() override {
        screen.reset();
        QApplication::processEvents();
    }

    test::TempProgramFolder folder;
    QTemporaryDir parent;
    test::ScriptedDoor door;
    std::unique_ptr<frmTransfer> screen;
};

TEST_F(DesktopTransferPlaces, TheOpenedListShowsTheLongestFolderNameWholeAndTheTipItsPath) {
    const QString name = QStringLiteral("Платежни документи за банката от счетоводството 2026");
    ASSERT_TRUE(QDir(parent.path()).mkdir(name));
    const QString chosen = QDir(parent.path()).filePath(name);
    QComboBox* drive = screen->Drive1();
    const int designedWidth = drive->width();
    EXPECT_EQ(designedWidth, ui::twips(1005));

    // "Друга папка...", the list's last entry, picked with End and Enter in the opened list
    // (a click can land on the row beside it while a loaded window system still moves the
    // list), the folder chosen in the folder dialog.
    door.chooseFolders({chosen});
    test::openList(drive);
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(drive->view(), Qt::Key_End);
    ASSERT_EQ(drive->view()->currentIndex().row(), drive->count() - 1);
    QTest::keyClick(drive->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([drive] { return !drive->view()->isVisible(); }));
    QApplication::processEvents();
    ASSERT_EQ(screen->place(), chosen);
    EXPECT_EQ(drive->currentText(), name);
    EXPECT_EQ(drive->toolTip(), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(drive->width(), designedWidth);

    test::openList(drive);
    ASSERT_FALSE(HasFatalFailure());
    QAbstractItemView* view = drive->view();
    QApplication::processEvents();
    const QRect row = view->visualRect(view->model()->index(drive->currentIndex(), 0));
    QString line;
    qreal right = 0;
    for (const test::DrawnText& run : test::drawnTexts(*view->viewport())) {
        if (row.contains(run.rect.center().toPoint())) {
            line += run.text;
            right = std::max(right, run.rect.right());
        }
    }
    EXPECT_EQ(line, name);
    EXPECT_LE(right, view->viewport()->width());
    const QWidget* popup = view->window();
    EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->frameGeometry()))
        << popup->frameGeometry().x() << "," << popup->frameGeometry().width();
    drive->hidePopup();
    QApplication::processEvents();
}

} // namespace
} // namespace tandril::transfer
