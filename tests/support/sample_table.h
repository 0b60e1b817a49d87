// The generic store's test table: the credit-transfer order's 28 columns of every type, under
// a table and key index of its own so that store tests never meet the kind's own table.
#pragma once

#include "documents/credit_transfer/pln_record.h"
#include "platform/storage/table_store.h"

#include <cstdint>

namespace tandril::test {

using storage::Currency;
using SampleDoc = documents::PlnDocument;

inline const storage::TableSchema<SampleDoc>& SampleSchema() {
    static const storage::TableSchema<SampleDoc> schema = [] {
        storage::TableSchema<SampleDoc> s = documents::PlnSchema();
        s.table = QStringLiteral("SampleTable");
        s.keyIndex = QStringLiteral("SampleIndex");
        return s;
    }();
    return schema;
}

// A filled document with number `kod`, distinct texts per number.
inline SampleDoc SampleDocument(std::int32_t kod) {
    SampleDoc d;
    d.Kod = kod;
    d.DoBanka = QStringLiteral("Банка %1").arg(kod);
    d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
    d.nareditel = QStringLiteral("Наредител %1").arg(kod);
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.BICp = QStringLiteral("BNBGBGSDXXX");
    d.Valuta = QStringLiteral("BGN");
    d.suma = Currency::fromUnits(1000 + kod, 5000);
    d.tax = 2;
    d.workDate = QDate(2008, 3, 5);
    d.narMode = -1;
    d.note = QString(210, QChar(u'ж'));
    return d;
}

} // namespace tandril::test
