// The credit-transfer order as data: PlnRecord, the one order on screen; PlnTable with its key
// index PlnIndex and, on the reports side, its date index PlnDateIndex (the reports side of
// this kind is PlnTable itself); and the storage procedures of the kind, all calls of the
// generic document store.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One credit-transfer order: the 28 fields, in the order of the columns of PlnTable.
struct PlnDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad;
    FixedText<35> pDate;
    FixedText<85> Poluchatel;
    FixedText<22> IBANp;
    FixedText<11> BICp;
    FixedText<85> Bankap;
    FixedText<3> Valuta;
    storage::Currency suma;
    FixedText<85> osnovanie;
    FixedText<85> poiasnenia;
    FixedText<85> nareditel;
    FixedText<22> IBANn;
    FixedText<11> BICn;
    FixedText<35> PaySystem;
    std::int16_t tax = 0;
    QDate workDate = storage::zeroDate();
    std::int16_t narMode = 0;
    std::int16_t polMode = 0;
    FixedText<35> countryN;
    FixedText<35> countryP;
    FixedText<35> adressN;
    FixedText<35> adressP;
    FixedText<210> note;
    FixedText<15> BNBno;
};

// The order on screen; it outlives the window.
extern PlnDocument PlnRecord;
// -1 while PlnRecord holds an order that the deletion of reports documents took from the
// reports side; Save refuses it. 0 once the record holds another order.
extern std::int16_t PlnFromArchive;

const storage::TableSchema<PlnDocument>& PlnSchema();
DocumentStore<PlnDocument>& PlnDocuments();
// The kind's descriptor: its store, PlnRecord and PlnFromArchive.
Kind<PlnDocument>& PlnKind();

} // namespace tandril::documents
