// The direct-debit order as data: IskRecord, the one order on screen; IskTable with its key
// index IskIndex and, on the reports side, its date index IskDateIndex (the reports side of
// this kind is IskTable itself, in the main file); and the storage procedures of the kind, all
// calls of the generic document store, with the kind's descriptor.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One direct-debit order: the 28 fields, in the order of the columns of IskTable. The p side
// (Platec, IBANp, BICp, Bankap) is the payer, the n side (Poluchatel, IBANn, BICn) the
// recipient who asks for the debit.
struct IskDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad; // the unique registration number of the screen
    FixedText<35> pDate;
    FixedText<85> Platec;
    FixedText<22> IBANp;
    FixedText<11> BICp;
    FixedText<85> Bankap;
    FixedText<3> Valuta;
    storage::Currency suma;
    FixedText<85> osnovanie;
    FixedText<85> poiasnenia;
    FixedText<85> Poluchatel;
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
extern IskDocument IskRecord;
// -1 while IskRecord holds an order that the deletion of reports documents took from the
// reports side; Save refuses it. 0 once the record holds another order.
extern std::int16_t IskFromArchive;

const storage::TableSchema<IskDocument>& IskSchema();
DocumentStore<IskDocument>& IskDocuments();
// The kind's descriptor: its store, IskRecord and IskFromArchive.
Kind<IskDocument>& IskKind();

} // namespace tandril::documents
