#include "documents/budget_transfer4/plnb4_lists.h"

#include "core/number_text.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "find/find_kind.h"
#include "find/list_row.h"

namespace tandril::documents {

using find::field;
using find::textColumn;
using R = PlnB4Document;

namespace {

// The bank, the payee and the orderer, then the reason cut to `reasonWidth`.
std::vector<find::ListColumn<R>> orderColumns(int reasonWidth) {
    return {
        textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15),
        textColumn(QStringLiteral("poluchatel"), &R::Poluchatel, 20),
        textColumn(QStringLiteral("nareditel"), &R::nareditel, 20),
        textColumn(QStringLiteral("osnovanie"), &R::osnovanie, reasonWidth),
    };
}

std::vector<find::ListField<R>> paymentOneDetail() {
    return {field(QStringLiteral("osnovanie"), &R::osnovanie),
            field(QStringLiteral("poiasnenia"), &R::poiasnenia)};
}

std::int32_t onScreen() {
    return PlnB4Record.Kod;
}

} // namespace

find::FindListKind PlnB4FindList() {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindPlnB4,
        .table = []() -> storage::TableStore<R>& { return PlnB4Documents().main(); },
        .columns = orderColumns(25),
        .filter = find::ListFilter::Document,
        .filterFields =
            {
                field(QStringLiteral("nareditel"), &R::nareditel),
                field(QStringLiteral("poluchatel"), &R::Poluchatel),
                field(QStringLiteral("DoBanka"), &R::DoBanka),
            },
        .start = find::StartingLine::DocumentElseRemembered,
        .documentKod = onScreen,
        .detail = paymentOneDetail(),
    });
}

find::FindListKind SprPlnB4FindList() {
    std::vector<find::ListColumn<R>> columns = orderColumns(14);
    columns.push_back({9, {{QStringLiteral("suma")}, [](const R& r) {
                               return core::FormatRight(r.suma, 9, 2);
                           }}});
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindSprPlnB4,
        .table = []() -> storage::TableStore<R>& { return PlnB4Documents().reports(); },
        .columns = std::move(columns),
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = {{.label = 5, .width = 2025}, {.label = 7, .visible = true}},
        .documentKod = onScreen,
        .detail = paymentOneDetail(),
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents
