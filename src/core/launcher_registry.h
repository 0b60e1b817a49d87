// What the main menu launches that lives in other subsystems: each subsystem registers its
// windows under the menu item that shows them, its re-index procedures under their names, and
// the sort procedure. The core never names another subsystem's module; an item whose window
// is not registered stays disabled.
#pragma once

#include "platform/storage/storage_error.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tandril::core {

struct WindowEntry {
    // Creates the window; it is deleted when it closes. A modal window may decline (nullptr):
    // it has told the user why.
    std::function<QWidget*()> create;
    bool modal = false;
    // Where a window opens, in twips: from the corner of the screen's available area, or from
    // the main window's corner when `fromMainWindow` (the window is then shifted inside the
    // screen where it would reach past its edges).
    std::optional<QPoint> offsetTwips;
    bool fromMainWindow = false;
};

// `item` is the menu item's name ("mnuPln", "mnuKlient", "mnuTransfer", ...).
void RegisterWindow(const QString& item, WindowEntry entry);
void UnregisterWindow(const QString& item);
const WindowEntry* RegisteredWindow(const QString& item);

// The re-index procedures in the order "Индексиране" runs them.
const QStringList& ReindexOrder();
// `name` is one of ReindexOrder(); a procedure that fails throws its StorageError.
void RegisterReindex(const QString& name, std::function<void()> procedure);
void UnregisterReindex(const QString& name);
// Runs every registered procedure in ReindexOrder(); one that fails does not stop the next.
// Returns the errors of those that failed, in the order they ran.
std::vector<storage::StorageError> RunAllReindex();

void RegisterSortTables(std::function<void()> procedure);
// Empty until the sort procedure is registered.
const std::function<void()>& SortTables();

} // namespace tandril::core
