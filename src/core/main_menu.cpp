/*
 * Describes the main menu and the toolbar as plain data, without creating any widget. Small helper
 * functions turn literals into specs, and two functions return the finished tables, whose order is
 * the order of the entries. The link between the tables is the item name: a toolbar key carries
 * the name of the menu item it stands for, so a renamed item has to be renamed in both. The same
 * names serve as keys in the window registry.
 */
#include "core/main_menu.h"

namespace tandril::core {

namespace {

// Names and shortcuts are plain ASCII, so Latin-1 decoding suffices; captions are Cyrillic and
// must be decoded as UTF-8, or each letter would turn into two wrong ones. Without a shortcut the
// field is an empty string.
MenuItemSpec item(const char* name, const char* caption, const char* shortcut = "") {
    return {QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(shortcut)};
}

MenuItemSpec separator(bool visible = true) {
    // A separator is an entry with empty name, caption and shortcut. Passing false keeps it in the
    // table but marks it as not visible, as with the one ahead of "mnuRaz".
    return {{}, {}, {}, visible};
}

// The first argument is the Key text, which also selects the picture in ToolbarIcon, so a new key
// needs a picture there. The last is the menu item's name: "PLN" leads to "mnuPln".
ToolKeySpec key(const char* key, const char* tooltip, const char* item) {
    return {ToolKeySpec::Kind::Key, QString::fromLatin1(key), QString::fromUtf8(tooltip),
            QString::fromLatin1(item)};
}

} // namespace

// Each top-level menu has a name, a caption and its items. "mnuTransfer" has an empty item list,
// so code walking the menus must cope with one that has nothing under it.
const std::vector<MenuSpec>& MainMenuSpec() {
    static const std::vector<MenuSpec> menu{
        {QStringLiteral("mnuDoc"),
         QStringLiteral("Документи"),
         {
             item("mnuNarBudjet", "Преводно Нареждане от/към бюджета"),
             item("mnuNarBudjet4", "Преводно Нареждане4 от/към бюджета"),
             item("mnuBudjetNar", "Бюджетно платежно нареждане"),
             separator(),
             item("mnuPln", "Преводно Нареждане за Кредитен Превод"),
             item("mnuPli", "Предодно Нареждане за Директен Дебит"),
             item("mnuMassPay", "Нареждане за масово плащане"),
             item("mnuSDD", "СЪГЛАСИЕ за Директен Дебит"),
             separator(),
             item("mnuMNKP", "ПРЕВОДНО НАРЕЖДАНЕ В ЧУЖДЕСТРАННА ВАЛУТА"),
             item("mnuCurrency", "НАРЕЖДАНЕ ЗА ПОКУПКА / ПРОДАЖБА НА ВАЛУТА"),
             separator(false),
             item("mnuRaz", "Нареждане-разписка"),
             item("mnuVnos", "Вносна бележка"),
             separator(),
             item("mnuPKO", "Приходен Касов Ордер"),
             item("mnuRKO", "Разходен Касов Ордер"),
             separator(),
             item("mnuCommand", "Заповед за командировка"),
             separator(),
             item("mnuKlient", "Контрагенти"),
             item("mnuParagraf", "Параграфи"),
             item("frmFirma", "Данни за фирмата"),
             separator(),
             item("mnuColors", "Печат на цветове"),
             item("mnuSorting", "Подрежда базата"),
             item("mnuIndex", "Индексиране"),
             item("mnuPrinter", "Принтер"),
             separator(),
             item("mnuExit", "Изход", "Ctrl+X"),
         }},
        {QStringLiteral("mnuTransfer"), QStringLiteral("Трансфер"), {}},
        {QStringLiteral("mnuTnSpravki"),
         QStringLiteral("Справки"),
         {
             item("mnuSpravki", "Справки"),
             item("mnuCashReport", "Списък на касовите документи"),
             item("mnuLastText", "Подписи"),
             item("mnuEndPeriod", "Приключва период"),
             item("mnuDelDoc", "Изтрива документ"),
         }},
        {QStringLiteral("mnuKasa"),
         QStringLiteral("Каса"),
         {
             item("mnuKasaTable", "Касова книга"),
             item("mnuDnevnik", "Дневник на касата"),
         }},
        {QStringLiteral("mnuHelpMenu"),
         QStringLiteral("Помощ"),
         {
             item("mnuHelp", "Помощ ", "F1"),
             item("mnuOrder", "За програмата"),
             item("mnuPacking", "Пакетира базата"),
             item("mnuRemont", "Ремонтира базата"),
         }},
    };
    // The table is constant and lives until the program ends, so references to its entries stay
    // valid.
    return menu;
}

// Separator and Gap entries have empty texts, so their Kind has to be checked before the key or
// item name is used. Each real key names an item present in MainMenuSpec.
const std::vector<ToolKeySpec>& ToolbarSpec() {
    static const std::vector<ToolKeySpec> keys{
        key("Klients", "Контрагенти", "mnuKlient"),
        key("PLNB", "Преводно Нареждане (вносна бележка) за Бюджета", "mnuNarBudjet"),
        key("PLNB4", "Преводно Нареждане4 (вносна бележка) за Бюджета", "mnuNarBudjet4"),
        key("BPLN", "Бюджетно Платежно Нареждане", "mnuBudjetNar"),
        key("PLN", "Преводно Нареждане за Кредитен Превод", "mnuPln"),
        key("ISK", "Преводно Нареждане за Директен Дебит", "mnuPli"),
        key("MASS", "Нареждане за масово плащане", "mnuMassPay"),
        key("SDD", "СЪГЛАСИЕ за директен дебит", "mnuSDD"),
        key("VNOS", "Вносна Бележка", "mnuVnos"),
        key("RAZ", "Нареждане-разписка", "mnuRaz"),
        key("PKO", "Приходен Касов Ордер", "mnuPKO"),
        key("RKO", "Разходен Касов Ордер", "mnuRKO"),
        key("Kasa", "Касова книга", "mnuKasaTable"),
        key("Command", "Заповед за командировка", "mnuCommand"),
        {ToolKeySpec::Kind::Separator, {}, {}, {}},
        key("Packing", "Пакетира базата", "mnuPacking"),
        key("Remont", "Ремонтира базата", "mnuRemont"),
        key("Help", "Помощ", "mnuHelp"),
        {ToolKeySpec::Kind::Gap, {}, {}, {}},
        key("Exit", "Изход", "mnuExit"),
    };
    return keys;
}

} // namespace tandril::core
