/*
 * Describes two find lists as data: the table, the fields that become columns, the field filtered
 * on, the starting line and the header labels. Each function fills a ListRow typed by its own row
 * struct, and MakeFindList turns it into a FindListKind, so callers handle both lists through one
 * type although their rows differ. Member pointers tie each column name to its field, so name and
 * pointer have to be changed together.
 */
#include "reference/directory_lists.h"

#include "find/find_kind.h"
#include "find/list_row.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

namespace tandril::reference {

using find::field;
using find::textColumn;

// Four columns stand against four visible labels, numbered from 2. Neighbouring labels overlap
// slightly: the first runs from 810 to 810 + 2930 = 3740, and the second starts at 3720. A change
// to one width therefore calls for a look at the next left edge.
find::FindListKind KlientFindList() {
    // Designated initializers must keep the order in which ListRow declares its members, or the
    // code does not compile.
    return find::MakeFindList(find::ListRow<KlientRow>{
        .findKind = find::kFindKlient,
        .table = &KlientTable,
        .columns =
            {
                textColumn(QStringLiteral("KlIme"), &KlientRow::KlIme, 25, true),
                textColumn(QStringLiteral("BankIme"), &KlientRow::BankIme, 22),
                textColumn(QStringLiteral("IBAN"), &KlientRow::IBAN, 22),
                textColumn(QStringLiteral("phone"), &KlientRow::Phone, 12),
            },
        .filter = find::ListFilter::Directory,
        .filterFields = {field(QStringLiteral("KlIme"), &KlientRow::KlIme)},
        // Every screen that opens it finds a line selected, whatever list was used before.
        .start = find::StartingLine::CurrentElseFirst,
        .header =
            {
                {.label = 2,
                 .caption = QStringLiteral("Име на контрагента"),
                 .left = 810,
                 .width = 2930,
                 .visible = true},
                {.label = 3,
                 .caption = QStringLiteral("Име на банката"),
                 .left = 3720,
                 .width = 2650,
                 .visible = true},
                {.label = 4,
                 .caption = QStringLiteral("Банкова сметка"),
                 .left = 6350,
                 .width = 2660,
                 .visible = true},
                {.label = 5,
                 .caption = QStringLiteral("Коментар"),
                 .left = 8970,
                 .width = 1540,
                 .visible = true},
            },
        .detail = {field(QStringLiteral("phone"), &KlientRow::Phone)},
    });
}

// Only two columns are filled, so labels 4 and 5 are listed as not visible. The two shown labels
// meet exactly: 840 + 1580 = 2420, the left edge of the second.
find::FindListKind ParagrafFindList() {
    // No detail is named here, so that member keeps its default, and the list starts at its first
    // line whatever the current record is.
    return find::MakeFindList(find::ListRow<ParagrafRow>{
        .findKind = find::kFindParagraf,
        .table = &ParagrafTable,
        .columns =
            {
                textColumn(QStringLiteral("kod"), &ParagrafRow::kod, 12),
                textColumn(QStringLiteral("ime"), &ParagrafRow::ime, 100, true),
            },
        .filter = find::ListFilter::Directory,
        .filterFields = {field(QStringLiteral("ime"), &ParagrafRow::ime)},
        .start = find::StartingLine::FirstLine,
        .header =
            {
                {.label = 2,
                 .caption = QStringLiteral("Параграф"),
                 .left = 840,
                 .width = 1580,
                 .visible = true},
                {.label = 3,
                 .caption = QStringLiteral("Обяснителен текст"),
                 .left = 2420,
                 .width = 8160,
                 .visible = true},
                {.label = 4, .visible = false},
                {.label = 5, .visible = false},
            },
    });
}

} // namespace tandril::reference
