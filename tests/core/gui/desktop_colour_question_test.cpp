// The colour question, "Печат на цветове?", answered through the program's own boxes as a user
// answers it: "Да" and "Не" store the choice; Esc and the box's close key answer neither and
// leave the stored choice as it was.
#include "app/kinds.h"
#include "core/gui/main_window.h"
#include "core/params.h"
#include "core/startup.h"
#include "platform/gui/qt_door.h"
#include "platform/ui/message_door.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::core {
namespace {

// Starts the program quietly, then switches to the real Qt message boxes so that the question can
// be answered with keys and clicks.
class DesktopColourQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        {
            // Boxes raised during start-up go to the scripted door; the block ends before
            // installQtDoor, so the two are not in use together.
            test::ScriptedDoor quiet;
            ASSERT_TRUE(StartUp(m_folder.path()));
        }
        ui::installQtDoor();
        m_window = std::make_unique<Tandril>();
        ASSERT_TRUE(test::showActive(m_window.get()));
    }
    // The window goes first, while the door it may still ask through is installed.
    void TearDown() override {
        m_window.reset();
        ui::setProgramDoor(nullptr);
    }

    // The choice as stored, read back from the file.
    static QString stored() {
        // The record in memory is blanked before reading, so the value returned can only come from
        // the file and not from what the test or the menu left behind.
        ParamRecord = ParamData{};
        ReadParams();
        return ParamRecord.DanNomer.full().trimmed();
    }

    test::TempProgramFolder m_folder;
    std::unique_ptr<Tandril> m_window;
};

// Returns the visible button whose text equals the caption exactly, or null when there is none; a
// mnemonic ampersand in the text would prevent a match.
QAbstractButton* keyCaptioned(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* key : box.buttons()) {
        if (key->isVisible() && key->text() == caption) {
            return key;
        }
    }
    return nullptr;
}

TEST_F(DesktopColourQuestion, EscAndTheCloseKeyKeepTheChoiceDaAndNeStoreIt) {
    struct Answer {
        const char* how;
        std::function<void(QMessageBox&)> act;
        const char* afterZero; // stored when the choice was "0" (colours)
        const char* afterOne;  // stored when it was "1"
    };
    // Each answer is tried over both stored values, eight rounds in all. The telling ones for the
    // two answering keys are those that change the value: "Да" turns "1" into "0" and "Не" turns
    // "0" into "1".
    const Answer answers[] = {
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, "0", "1"},
        {"close key", [](QMessageBox& box) { box.windowHandle()->close(); }, "0", "1"},
        {"Да",
         [](QMessageBox& box) {
             QTest::mouseClick(keyCaptioned(box, QStringLiteral("Да")), Qt::LeftButton);
         },
         "0", "0"},
        {"Не",
         [](QMessageBox& box) {
             QTest::mouseClick(keyCaptioned(box, QStringLiteral("Не")), Qt::LeftButton);
         },
         "1", "1"},
    };
    for (const Answer& a : answers) {
        for (const char* before : {"0", "1"}) {
            SCOPED_TRACE(std::string(a.how) + " over " + before);
            // Written to the file anew each round, because the round before may have changed it.
            ParamRecord.DanNomer = QString::fromLatin1(before);
            SaveParams();
            // Without this flag the Esc and close key rounds would pass even if no box appeared,
            // since they expect the value to stay as it was.
            bool asked = false;
            // Set up before the menu item is chosen, because the modal box holds up that call
            // until it is answered.
            test::whenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                ASSERT_TRUE(test::waitFramed(box));
                EXPECT_EQ(box->text(), QStringLiteral("Печат на цветове?"));
                ASSERT_NE(keyCaptioned(*box, QStringLiteral("Да")), nullptr);
                ASSERT_NE(keyCaptioned(*box, QStringLiteral("Не")), nullptr);
                // A failed ASSERT leaves only this callback, so the flag is set after them and
                // stays false for the check outside.
                asked = true;
                a.act(*box);
            });
            test::chooseMenuItem(m_window->menuBar(),
                                 m_window->menuItem(QStringLiteral("mnuColors")));
            EXPECT_TRUE(asked);
            EXPECT_EQ(stored().toStdString(),
                      std::string(QString::fromLatin1(before) == QStringLiteral("0") ? a.afterZero
                                                                                     : a.afterOne));
        }
    }
}

} // namespace
} // namespace tandril::core
