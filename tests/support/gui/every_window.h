// What the window tests walk: the menu items that open a window of their own, and the save
// choice in each of its uses, with five-digit numbers so that its keys have to grow.
#pragma once

#include "core/dialogs/frm_save.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace tandril::test {

// Help and the order list first, then every menu entry behind which a window is registered.
inline QStringList windowMenuItems() {
    QStringList items{QStringLiteral("mnuHelp"), QStringLiteral("mnuOrder")};
    for (const core::MenuSpec& menu : core::MainMenuSpec()) {
        if (menu.items.empty() && core::RegisteredWindow(menu.name) != nullptr) {
            items << menu.name;
        }
        for (const core::MenuItemSpec& item : menu.items) {
            if (core::RegisteredWindow(item.name) != nullptr) {
                items << item.name;
            }
        }
    }
    return items;
}

using SaveChoiceUse = std::pair<const char*, std::function<void(core::frmSave&)>>;

inline const std::vector<SaveChoiceUse>& saveChoiceUses() {
    static const std::vector<SaveChoiceUse> uses{
        {"save", [](core::frmSave& d) { d.prepareSave(12345, 12346); }},
        {"print copies", [](core::frmSave& d) { d.preparePrintCopies(); }},
        {"cash print", [](core::frmSave& d) { d.prepareCashPrint(); }},
        {"reports copy", [](core::frmSave& d) { d.prepareReportsCopy(12345, 12346); }},
        {"travel order", [](core::frmSave& d) { d.prepareTravelOrderPrint(); }},
    };
    return uses;
}

} // namespace tandril::test
