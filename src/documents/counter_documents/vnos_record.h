// The deposit slip as data: VnosRecord, the one deposit slip on screen; VnosTable with its key
// index VnosIndex and, on the reports side, its date index VnosDateIndex (the copies for
// reports are further rows of VnosTable itself); and the storage procedures of the kind, all
// calls of the generic document store.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One deposit slip: the 13 fields, in the order of the columns of VnosTable.
struct VnosDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad;
    QDate pDate = storage::zeroDate();
    FixedText<85> nareditel; // the beneficiary
    FixedText<22> IBANp;
    FixedText<85> Bankap;
    FixedText<3> Valuta;
    storage::Currency suma;
    FixedText<85> vnositel; // who pays the cash in
    FixedText<85> osnovanie;
};

// The deposit slip on screen; it outlives the window.
extern VnosDocument VnosRecord;
// -1 while VnosRecord holds a deposit slip that the deletion of reports documents took from
// the reports side; Save refuses it. 0 once the record holds another one.
extern std::int16_t VnosFromArchive;

const storage::TableSchema<VnosDocument>& VnosSchema();
DocumentStore<VnosDocument>& VnosDocuments();

} // namespace tandril::documents
