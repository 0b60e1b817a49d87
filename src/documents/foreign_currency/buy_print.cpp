/*
 * Builds the print description of the currency order: a one-page layout and a fill table that ties
 * each printed control to the screen box of the same name. Header controls have plain names, while
 * those of the two pages carry a page index made by PageControl, which the layout uses too, so
 * both sides agree on the names.
 */
#include "documents/foreign_currency/buy_print.h"

#include "documents/foreign_currency/buy_print_layout.h"
#include "documents/foreign_currency/buy_record.h"

namespace tandril::documents {

namespace {

std::vector<FillRow> fillTable() {
    std::vector<FillRow> rows;
    // One name serves as both the printed control and the box it is read from.
    auto add = [&rows](const QString& name, Fill how = Fill::AsIs) {
        rows.push_back({name, fromBox(name), how});
    };
    for (const char* header : {"Titul", "Centre", "IDnomer", "Address", "RegNo"}) {
        add(QString::fromLatin1(header));
    }
    // Both pages, whichever the screen shows.
    for (int page : {kBuyPage, kSellPage}) {
        const auto control = [page](const char* name) {
            return PageControl(QString::fromLatin1(name), page);
        };
        add(control("IBAN1"), Fill::SpaceOutInFours);
        for (const char* name : {"Valuta", "suma", "Valuta2", "slovom", "kurs", "VidValuta"}) {
            add(control(name));
        }
        add(control("Check1"), Fill::CheckedWhen);
        // add takes no argument value, so it is set on the row just appended; nothing may be added
        // between the two lines.
        rows.back().arg = 1;
        add(control("Check2"), Fill::CheckedWhen);
        rows.back().arg = 1;
        add(control("IBAN2"), Fill::SpaceOutInFours);
        add(control("Mesto"));
        add(control("workDate"));
    }
    return rows;
}

} // namespace

const DocumentPrint& BuyValutaPrint() {
    static const DocumentPrint print{
        .layout = [](int) { return PrintBuyValuta(); },
        .copies = CopyLayout::OnePerPage,
        .fill = fillTable(),
        .ibanBoxes = {PageControl(QStringLiteral("IBAN1"), kBuyPage),
                      PageControl(QStringLiteral("IBAN2"), kBuyPage),
                      PageControl(QStringLiteral("IBAN1"), kSellPage),
                      PageControl(QStringLiteral("IBAN2"), kSellPage)},
    };
    return print;
}

} // namespace tandril::documents
