// The exit question as the user meets it after typing into every entry screen of the menu and
// leaving each by Esc: it names each of those windows once, stands whole on the screen with its
// keys, and „Отказ“ keeps the program and the typing.
#include "app/kinds.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"
#include "core/startup.h"
#include "documents/common/gui/entry_screen.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

TEST(DesktopExitQuestion, NamesEveryWindowWithTypingAndStandsWholeOnTheScreen) {
    RegisterKinds();
    test::TempProgramFolder folder;
    {
        // The scripted door lives only for this block, so it is gone before the Qt door goes in
        // and the exit question comes up as a real message box.
        test::ScriptedDoor quiet;
        ASSERT_TRUE(core::StartUp(folder.path()));
    }
    ui::installQtDoor();
    auto main = std::make_unique<core::Tandril>();
    // Esc on the question must not get as far as ending the program; if it does, the test fails
    // here.
    main->endProgram = [] { ADD_FAILURE() << "the program ended"; };
    ASSERT_TRUE(test::showActive(main.get()));

    // Each entry screen of the documents' menu, typed into where the keys are and left by Esc.
    int typedInto = 0;
    for (const core::MenuSpec& menu : core::MainMenuSpec()) {
        for (const core::MenuItemSpec& item : menu.items) {
            const core::WindowEntry* entry = core::RegisteredWindow(item.name);
            // Items without a registered window, and modal ones, are passed over and stay out of
            // the count.
            if (entry == nullptr || entry->modal) {
                continue;
            }
            test::chooseMenuItem(main->menuBar(), main->menuItem(item.name));
            // QPointer turns null when the widget is deleted, so the wait after Esc passes only
            // once the window is destroyed, not merely hidden.
            const QPointer<QWidget> window = core::OpenSingle(item.name);
            ASSERT_NE(window, nullptr) << item.name.toStdString();
            if (qobject_cast<documents::EntryScreen*>(window.data()) == nullptr) {
                window->close();
                continue;
            }
            ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << item.name.toStdString();
            // The typing goes to whatever box has the focus on opening; no box is picked by name.
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr) << item.name.toStdString();
            QTest::keyClicks(box, "12");
            QTest::keyClick(box, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }))
                << item.name.toStdString();
            ++typedInto;
        }
    }
    // Without this floor, a menu that yielded no entry screens would leave the later checks with
    // next to nothing to compare.
    ASSERT_GT(typedInto, 10);

    QString asked;
    QRect frame;
    QRect screen;
    QStringList keysOutside;
    // Queued before Ctrl+X because the question runs its own event loop: the key click returns
    // only after this handler has answered it. A failed ASSERT in here leaves only the lambda;
    // `asked` then stays empty and the first-line check below fails.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] {
            return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(test::waitFramed(box));
        asked = box->text();
        frame = ui::outerRect(*box);
        screen = ui::availableArea(box);
        for (QAbstractButton* key : box->buttons()) {
            // The key's position is relative to its parent, so it is mapped to screen coordinates
            // before being compared with the screen's area.
            const QRect onScreen(key->mapToGlobal(QPoint(0, 0)), key->size());
            if (!screen.contains(onScreen)) {
                keysOutside << key->text();
            }
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QApplication::setActiveWindow(main.get());
    QTest::keyClick(main.get(), Qt::Key_X, Qt::ControlModifier);

    // U+2060 is the invisible word joiner; left in, it would break the comparison of the first
    // line.
    const QStringList lines = asked.remove(QChar(0x2060)).split(QStringLiteral("\r\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("              Изход ?"));
    // One heading and one line per window: 12 windows typed into give 13 lines.
    EXPECT_EQ(lines.size(), typedInto + 1) << asked.toStdString();
    // A set drops repeats, so a window named twice among 13 lines would leave 12.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), lines.size())
        << asked.toStdString();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " on "
        << screen.width() << "x" << screen.height();
    EXPECT_TRUE(keysOutside.isEmpty()) << keysOutside.join(u' ').toStdString();
    // „Отказ“: the program and the windows' typing stay.
    EXPECT_TRUE(main->isVisible());
    ui::setProgramDoor(nullptr);
    test::ScriptedDoor quiet;
    // Destroyed by hand while `quiet` is still in place: locals go in reverse order, so `main`
    // would otherwise outlive it.
    main.reset();
}

} // namespace
} // namespace tandril
