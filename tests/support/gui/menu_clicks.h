// Picking a menu item with the mouse: a click on its menu's title in the menu bar, then on the
// item in the menu that opened.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::test {

// Clicks the menu title that holds `item` and then the item. What the item opens runs inside
// the click, as it does for the user: arrange for a dialog it shows (whenModal) beforehand.
inline void clickMenuItem(QMainWindow& window, QAction* item) {
    ASSERT_NE(item, nullptr);
    QMenuBar* bar = window.menuBar();
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(item)) {
            continue;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }))
            << title->text().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return;
    }
    FAIL() << "no menu holds " << item->objectName().toStdString();
}

} // namespace tandril::test
