// The find list of a kind's orders as the transfer orders show it: the number, the bank (15
// characters), the payee (20), the orderer (20) and the reason (25); the search choices look in
// the orderer (0), the payee (1) and the bank (2); the order on screen is preselected, else the
// line the list last started on. A kind gives its members and adds what is its own (a detail).
#pragma once

#include "find/list_row.h"

namespace tandril::documents {

template <class R, int B, int P, int N, int O>
find::ListRow<R> OrderListRow(std::int16_t findKind, std::function<storage::TableStore<R>&()> table,
                              const R& screenRecord, storage::FixedText<B> R::*bank,
                              storage::FixedText<P> R::*payee, storage::FixedText<N> R::*orderer,
                              storage::FixedText<O> R::*reason) {
    using find::field;
    using find::textColumn;
    const QString bankColumn = QStringLiteral("DoBanka");
    const QString payeeColumn = QStringLiteral("poluchatel");
    const QString ordererColumn = QStringLiteral("nareditel");
    return {
        .findKind = findKind,
        .table = std::move(table),
        .columns =
            {
                textColumn(bankColumn, bank, 15),
                textColumn(payeeColumn, payee, 20),
                textColumn(ordererColumn, orderer, 20),
                textColumn(QStringLiteral("osnovanie"), reason, 25),
            },
        .filter = find::ListFilter::Document,
        .filterFields =
            {
                field(ordererColumn, orderer),
                field(payeeColumn, payee),
                field(bankColumn, bank),
            },
        .start = find::StartingLine::DocumentElseRemembered,
        .documentKod = [&screenRecord] { return screenRecord.Kod; },
    };
}

} // namespace tandril::documents
