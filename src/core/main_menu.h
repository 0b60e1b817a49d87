// The main window's menu and toolbar as data: every item with its caption, every toolbar key
// with its tool-tip and the menu item it stands for.
#pragma once

#include <QString>
#include <vector>

namespace tandril::core {

struct MenuItemSpec {
    QString name;    // "mnuPln"; empty for a separator
    QString caption; // empty for a separator
    QString shortcut;
    bool visible = true; // a separator kept in the list but not shown
};

struct MenuSpec {
    QString name;
    QString caption;
    // Empty: a top-level item that runs its own action ("Трансфер").
    std::vector<MenuItemSpec> items;
};

const std::vector<MenuSpec>& MainMenuSpec();

struct ToolKeySpec {
    enum class Kind { Key, Separator, Gap };
    Kind kind = Kind::Key;
    QString key; // the key's Key text
    QString tooltip;
    QString item; // the menu item whose action the key runs
};

const std::vector<ToolKeySpec>& ToolbarSpec();

} // namespace tandril::core
