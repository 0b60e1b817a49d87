// The main window: the program's launcher with the menu, the toolbar and the banner. It keeps
// its designed size, and every way of closing it asks the exit question.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QToolBar;

namespace tandril::core {

class Tandril : public QMainWindow {
    Q_OBJECT
public:
    explicit Tandril(QWidget* parent = nullptr);

    // The menu item or toolbar key by its name ("mnuPln", "PLN").
    QAction* menuItem(const QString& name) const { return m_items.value(name); }
    QAction* toolKey(const QString& key) const { return m_keys.value(key); }
    QToolBar* Toolbar1() const { return m_toolbar; }
    QLabel* versionLabel() const { return m_version; }

    // The toolbar's press of a key by its Key text; a text no key has does nothing.
    void ButtonClick(const QString& key);
    // The exit question; OK closes every other open window and ends the program, unless a
    // window stays open; Cancel changes nothing.
    void mnuExit_Click();
    // The cash journal.
    void mnuDnevnik_Click();
    // Sets the caption from the firm record (after the firm data changed).
    void refreshCaption();
    // Enables the items whose windows have been registered since.
    void refreshLaunchers();

    // How OK on the exit question ends the program; tests put their own here.
    std::function<void()> endProgram;

    // The designed client size (7275 x 3840 twips with border and caption).
    static QSize designedSize();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True when every other open window closed.
    bool closeOtherWindows();
    void buildMenu();
    void buildToolbar();
    void buildBanner();
    void run(const QString& item);
    void showWindow(const QString& item);

    QHash<QString, QAction*> m_items;
    QHash<QString, QAction*> m_keys;
    QHash<QString, QString> m_keyItems;
    QHash<QString, std::function<void()>> m_commands;
    QToolBar* m_toolbar = nullptr;
    QLabel* m_version = nullptr;
};

} // namespace tandril::core
