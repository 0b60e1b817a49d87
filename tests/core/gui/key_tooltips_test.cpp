// Every key that shows no caption (a picture, or a sign such as "…" or "✓") says by its
// tooltip what it does: on every window the menu opens and on the companion windows of the
// entry screens.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"
#include "core/startup.h"
#include "documents/common/gui/entry_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::core {
namespace {

// A caption counts when its text holds at least one letter or digit: "OK" does, while "…", "✓" and
// an empty text do not.
bool showsACaption(const QAbstractButton& key) {
    const QString text = key.text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The search goes through nested children and does not ask whether a key is visible, so hidden
// keys are checked too.
QStringList keysWithoutTooltip(const QWidget& window, const QString& where) {
    QStringList out;
    for (const QAbstractButton* key : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QCheckBox*>(key) != nullptr ||
            qobject_cast<const QRadioButton*>(key) != nullptr) {
            continue;
        }
        // Trimming makes a tooltip of blanks count as none.
        if (!showsACaption(*key) && key->toolTip().trimmed().isEmpty()) {
            out << where + QStringLiteral(": ") + key->objectName();
        }
    }
    return out;
}

TEST(KeyTooltips, EveryKeyWithoutACaptionHasATooltip) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    RegisterKinds();
    StartUp(folder.path());
    QStringList items;
    for (const MenuSpec& menu : MainMenuSpec()) {
        // The menu's own name goes in as well, because a top-level entry can open a window without
        // having a submenu.
        items << menu.name;
        for (const MenuItemSpec& item : menu.items) {
            items << item.name;
        }
    }
    QStringList missing;
    int windows = 0;
    for (const QString& item : items) {
        // Empty names and names without a create function open no window and are passed over.
        const WindowEntry* entry = item.isEmpty() ? nullptr : RegisteredWindow(item);
        if (entry == nullptr || !entry->create) {
            continue;
        }
        std::unique_ptr<QWidget> window(entry->create());
        // The unique_ptr owns the window, so closing it must not also delete it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QApplication::processEvents();
        ++windows;
        missing << keysWithoutTooltip(*window, item);
        if (auto* screen = qobject_cast<documents::EntryScreen*>(window.get())) {
            // The companions end at the first index without a key; a screen with none skips the
            // loop.
            for (int i = 0; screen->companionKey(i) != nullptr; ++i) {
                missing << keysWithoutTooltip(*screen->showCompanion(i),
                                              item + QStringLiteral(" companion"));
            }
        }
        window->close();
        QApplication::processEvents();
    }
    // Without this floor an empty registry would pass, since no window opened means nothing
    // missing.
    EXPECT_GE(windows, 20);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

} // namespace
} // namespace tandril::core
