// The order-receipt as data: RazRecord, the one order-receipt on screen; RazTable with its key
// index RazIndex and, on the reports side, its date index RazDateIndex (the copies for reports
// are further rows of RazTable itself); and the storage procedures of the kind, all calls of
// the generic document store.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One order-receipt: the 14 fields, in the order of the columns of RazTable.
struct RazDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad;
    QDate pDate = storage::zeroDate();
    FixedText<85> nareditel;
    FixedText<22> IBANn;
    FixedText<85> BankaN;
    FixedText<3> Valuta;
    storage::Currency suma;
    FixedText<85> Poluchatel; // the person authorised to take the cash
    FixedText<15> pasport;
    FixedText<15> egn;
};

// The order-receipt on screen; it outlives the window.
extern RazDocument RazRecord;
// -1 while RazRecord holds an order-receipt that the deletion of reports documents took from
// the reports side; Save refuses it. 0 once the record holds another one.
extern std::int16_t RazFromArchive;

const storage::TableSchema<RazDocument>& RazSchema();
DocumentStore<RazDocument>& RazDocuments();

} // namespace tandril::documents
