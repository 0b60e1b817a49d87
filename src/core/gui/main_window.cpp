/*
 * Builds the main window from the menu and toolbar specifications and starts what the user picks.
 * A menu action carries its item name to run(); a toolbar key goes through ButtonClick, which
 * first translates the key to an item name. run() prefers a command from m_commands and otherwise
 * opens the window registered under that name. refreshLaunchers decides which items can be picked,
 * and the keys follow their items. Closing the window and the exit item share one path: the
 * question, then the other windows, then endProgram.
 */
#include "core/gui/main_window.h"

#include "core/database.h"
#include "core/dialogs/frm_about.h"
#include "core/dialogs/frm_help.h"
#include "core/gui/dialog_style.h"
#include "core/gui/refusing_window.h"
#include "core/gui/single_windows.h"
#include "core/gui/toolbar_icons.h"
#include "core/launcher_registry.h"
#include "core/main_commands.h"
#include "core/main_menu.h"
#include "core/params.h"
#include "core/startup.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "platform/print/printer_choice.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tandril::core {

namespace {

constexpr int kWidthTwips = 7275;
constexpr int kHeightTwips = 3840;
constexpr int kToolbarTwips = 420;
constexpr int kBannerTwips = 2700;

QLabel* bannerLabel(QWidget& banner, const QString& text, const QFont& font, std::uint32_t colour) {
    auto* label = new QLabel(text, &banner);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::bgrColor(colour));
    label->setPalette(p);
    // The label is in no layout, so it must take its size here; buildBanner needs the width to
    // centre the title.
    label->adjustSize();
    return label;
}

} // namespace

QSize Tandril::designedSize() {
    return ui::clientSizeTwips(kWidthTwips, kHeightTwips);
}

namespace {

// RefreshMainCaption reaches every open main window through this.
void refreshOpenMainWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<Tandril*>(w)) {
            main->refreshCaption();
        }
    }
}

} // namespace

Tandril::Tandril(QWidget* parent) : QMainWindow(parent) {
    SetMainCaptionRefresh(&refreshOpenMainWindows);
    setObjectName(QStringLiteral("Tandril"));
    setWindowIcon(ProgramIcon());
    setBackground(*this, 0x00E0E0E0);
    // The window refuses to close, so the end of the program has to be asked for explicitly.
    endProgram = [] { QCoreApplication::exit(0); };

    // An item absent from this table opens the window registered under its own name. An item
    // listed here counts as available in refreshLaunchers unless it has a rule of its own there.
    m_commands = {
        {QStringLiteral("mnuColors"), [] { AskColorPrint(); }},
        {QStringLiteral("mnuSorting"), [] { AskSortTables(); }},
        {QStringLiteral("mnuIndex"), [] { ReindexAllTables(); }},
        {QStringLiteral("mnuPrinter"), [this] { print::RunPrinterSetup(this); }},
        {QStringLiteral("mnuExit"), [this] { mnuExit_Click(); }},
        {QStringLiteral("mnuHelp"), [] { ShowHelp(); }},
        {QStringLiteral("mnuOrder"), [] { ShowAbout(); }},
        {QStringLiteral("mnuPacking"), [] { PackDatabases(1); }},
        {QStringLiteral("mnuRemont"), [] { RepairDatabases(); }},
        {QStringLiteral("mnuDnevnik"), [this] { mnuDnevnik_Click(); }},
    };
    // The order matters: the menu fills m_items and the toolbar fills m_keys and m_keyItems, and
    // refreshLaunchers reads all three along with m_commands.
    buildMenu();
    buildToolbar();
    buildBanner();
    refreshLaunchers();
    refreshCaption();
    resize(designedSize());
}

void Tandril::buildMenu() {
    for (const MenuSpec& menu : MainMenuSpec()) {
        // A menu without items is itself a command in the menu bar.
        if (menu.items.empty()) {
            QAction* action = menuBar()->addAction(menu.caption);
            action->setObjectName(menu.name);
            // The name is captured by value, since `menu` is a reference that ends with the loop
            // step while the action lives on.
            connect(action, &QAction::triggered, this, [this, name = menu.name] { run(name); });
            m_items.insert(menu.name, action);
            continue;
        }
        QMenu* sub = menuBar()->addMenu(menu.caption);
        sub->setObjectName(menu.name);
        sub->menuAction()->setObjectName(menu.name);
        // The drop-down's own action is recorded too; refreshLaunchers knows it by its menu and
        // leaves its state alone.
        m_items.insert(menu.name, sub->menuAction());
        for (const MenuItemSpec& item : menu.items) {
            if (item.name.isEmpty()) {
                sub->addSeparator()->setVisible(item.visible);
                continue;
            }
            QAction* action = sub->addAction(item.caption);
            action->setObjectName(item.name);
            if (!item.shortcut.isEmpty()) {
                action->setShortcut(QKeySequence(item.shortcut));
                // The shortcut works while the main window is active, menus closed or not.
                addAction(action);
            }
            connect(action, &QAction::triggered, this, [this, name = item.name] { run(name); });
            m_items.insert(item.name, action);
        }
    }
}

void Tandril::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolbar->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    m_toolbar->setFixedHeight(ui::twips(kToolbarTwips));
    // Eighteen keys across the fixed width: tight keys, no overflow arrow.
    m_toolbar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                                            "QToolButton { padding: 1px; margin: 0px; }"));
    // A QMainWindow offers this action in its context menu, where the user could hide the toolbar
    // with it.
    m_toolbar->toggleViewAction()->setVisible(false);
    for (const ToolKeySpec& entry : ToolbarSpec()) {
        switch (entry.kind) {
        case ToolKeySpec::Kind::Separator:
            m_toolbar->addSeparator();
            break;
        case ToolKeySpec::Kind::Gap: {
            auto* gap = new QWidget(m_toolbar);
            gap->setFixedWidth(kToolbarIconSize);
            m_toolbar->addWidget(gap);
            break;
        }
        case ToolKeySpec::Kind::Key: {
            QAction* action = m_toolbar->addAction(ToolbarIcon(entry.key), entry.tooltip);
            action->setObjectName(entry.key);
            action->setToolTip(entry.tooltip);
            connect(action, &QAction::triggered, this,
                    [this, key = entry.key] { ButtonClick(key); });
            m_keys.insert(entry.key, action);
            // Links the key to its menu item, both for the click and for the enabled state.
            m_keyItems.insert(entry.key, entry.item);
            break;
        }
        }
    }
}

void Tandril::buildBanner() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes the spare height, which pushes the banner to the bottom edge.
    layout->addStretch(1);
    auto* banner = new QWidget(central);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setFixedHeight(ui::twips(kBannerTwips));
    // Colours are written blue, green, red: 0x00FF0000 is pure blue, and the title's 0x0000FFFF is
    // green plus red, that is yellow.
    setBackground(*banner, 0x00FF0000);
    layout->addWidget(banner);
    setCentralWidget(central);

    QLabel* title =
        bannerLabel(*banner, QStringLiteral("ТАНДРИЛ"),
                    ui::formFont(QStringLiteral("Times New Roman"), 24, true, true), 0x0000FFFF);
    title->setObjectName(QStringLiteral("Label1"));
    // Centred on the designed width, as the banner has not been laid out yet and its own width is
    // not final. For a window of 485 pixels and a title of 185 the left edge is (485 - 185) / 2 =
    // 150.
    title->move((designedSize().width() - title->width()) / 2, ui::twips(540));
    // The version text is shown from its fifth character on: "Ver 3.4.0" gives "3.4.0".
    m_version =
        bannerLabel(*banner, kVersionText.mid(4).trimmed(),
                    ui::formFont(QStringLiteral("Microsoft Sans Serif"), 9, true), 0x00E0E0E0);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->move(ui::twips(5700, 1590));
}

// Works from the commands and windows registered at the time of the call, so it has to run again
// when a registration changes.
void Tandril::refreshLaunchers() {
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QString& name = it.key();
        QAction* action = it.value();
        if (action->menu() != nullptr) {
            continue;
        }
        bool enabled = m_commands.contains(name) || RegisteredWindow(name) != nullptr;
        // Both items below are in m_commands and would always count as available; what they depend
        // on, the sorting function or the registered window, is asked instead.
        if (name == QStringLiteral("mnuSorting")) {
            enabled = static_cast<bool>(SortTables());
        } else if (name == QStringLiteral("mnuDnevnik")) {
            enabled = RegisteredWindow(name) != nullptr;
        }
        action->setEnabled(enabled);
    }
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        // Runs after the items are settled, since a key copies the state of its item. The lookup
        // gives null for an unknown name, so each item named by a toolbar key must be in the menu.
        it.value()->setEnabled(m_items.value(m_keyItems.value(it.key()))->isEnabled());
    }
}

void Tandril::refreshCaption() {
    setWindowTitle(MainCaption());
}

void Tandril::ButtonClick(const QString& key) {
    const auto it = m_keyItems.constFind(key);
    if (it != m_keyItems.constEnd()) {
        run(it.value());
    }
}

void Tandril::run(const QString& item) {
    // A disabled QAction does not fire, but a call by name does not pass through one, so the state
    // is checked here as well. An unknown name gives null and is ignored.
    if (QAction* action = m_items.value(item); action == nullptr || !action->isEnabled()) {
        return;
    }
    if (auto command = m_commands.constFind(item); command != m_commands.constEnd()) {
        command.value()();
        return;
    }
    showWindow(item);
}

void Tandril::showWindow(const QString& item) {
    const WindowEntry* entry = RegisteredWindow(item);
    if (entry == nullptr) {
        return;
    }
    // Adds the entry's offset to the corner of the main window or of the available screen area. At
    // 15 twips a pixel an offset of 300, 600 moves a corner at 100, 100 to 120, 140. An entry
    // without an offset gets no position here.
    auto place = [this, entry](QWidget& window) {
        if (!entry->offsetTwips) {
            return;
        }
        const QPoint at = ui::twips(entry->offsetTwips->x(), entry->offsetTwips->y());
        const QPoint corner = entry->fromMainWindow ? ui::outerRect(*this).topLeft()
                                                    : ui::availableArea(this).topLeft();
        ui::placeInside(window, corner + at, this);
    };
    if (entry->modal) {
        // A report may decline to open while a window it reads keeps a text back.
        QWidget* window = entry->create();
        if (window == nullptr) {
            return;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Modality has to be set before show(); on a visible window it takes effect only after
        // hiding and showing it again.
        window->setWindowModality(Qt::ApplicationModal);
        place(*window);
        // show() returns at once, unlike exec(): input to the other windows is blocked, yet the
        // code after this call runs on while the window is open. WA_DeleteOnClose frees it later.
        window->show();
        return;
    }
    // `place` is captured by reference and lives only until this method returns, so the function
    // must not be kept for later use.
    ShowSingle(item, [entry, &place] {
        QWidget* window = entry->create();
        place(*window);
        return window;
    });
}

void Tandril::mnuExit_Click() {
    // The other windows are touched only after the user agrees to leave, and the program ends only
    // if all of them let go.
    if (AskExit() && closeOtherWindows()) {
        endProgram();
    }
}

bool Tandril::closeOtherWindows() {
    // Each open window closes as its close box closes it, so that it writes what it writes
    // then. A window that keeps a text it cannot store yet is asked before any window closes:
    // it says so, stays active with the focus in that text, and every window stays open.
    const LeavingProgram leaving;
    // The list is gathered first because closing changes the set of windows. Closing one may
    // delete another, and QPointer then turns null, which is why both loops test the pointer
    // again.
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) {
            open.append(w);
        }
    }
    for (const QPointer<QWidget>& w : open) {
        if (w && w->isVisible() && !MayLetGo(*w)) {
            return false;
        }
    }
    for (const QPointer<QWidget>& w : open) {
        // A refusal at this stage comes after earlier windows have closed: with A, B and C in the
        // list and B refusing, A is closed, C stays open and the program goes on.
        if (w && w->isVisible() && !w->close()) {
            return false;
        }
    }
    return true;
}

void Tandril::mnuDnevnik_Click() {
    showWindow(QStringLiteral("mnuDnevnik"));
}

void Tandril::closeEvent(QCloseEvent* event) {
    // The window itself never closes: the exit question decides whether the program ends.
    event->ignore();
    mnuExit_Click();
}

void Tandril::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Back to the designed size; a minimized or maximized window keeps the user's state.
    if (!isMinimized() && !isMaximized() && !isFullScreen() && size() != designedSize()) {
        // This resize brings another resizeEvent; the size comparison above ends the chain once
        // the designed size is reached.
        resize(designedSize());
    }
}

} // namespace tandril::core
