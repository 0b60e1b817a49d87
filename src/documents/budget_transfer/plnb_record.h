// The budget transfer order as data: PlnBRecord, the one order on screen; PlnBTable with its
// key index PlnBIndex in the main file; the reports copies in a PlnBTable of their own in the
// reports file, numbered apart and with the date index PlnBDateIndex; and the storage
// procedures of the kind, all calls of the generic document store.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

// One order for a payment from or to the budget: the 31 fields, in the order of the columns
// of PlnBTable. pDate is the long-date text of the day of submission, not a date.
struct PlnBDocument {
    std::int32_t Kod = 0;
    storage::FixedText<35> DoBanka;
    storage::FixedText<35> Clon;
    storage::FixedText<35> Adress;
    storage::FixedText<35> RegNo;
    storage::FixedText<35> pDate;
    storage::FixedText<85> Poluchatel;
    storage::FixedText<22> IBANp;
    storage::FixedText<15> BICp;
    storage::FixedText<85> Bankap;
    storage::FixedText<10> PayTypep;
    storage::FixedText<3> Valuta;
    storage::Currency suma;
    storage::FixedText<85> osnovanie;
    storage::FixedText<85> poiasnenia;
    std::int16_t VidDoc = 0;
    storage::FixedText<35> DocNum;
    QDate DocDate = storage::zeroDate();
    QDate period1 = storage::zeroDate();
    QDate period2 = storage::zeroDate();
    storage::FixedText<85> uridic;
    storage::FixedText<15> Bulstat;
    storage::FixedText<15> egn;
    storage::FixedText<15> LNC;
    storage::FixedText<85> nareditel;
    storage::FixedText<22> IBANn;
    storage::FixedText<15> BICn;
    storage::FixedText<35> PaySystem;
    std::int16_t tax = 0;
    QDate WorkDate = storage::zeroDate();
    storage::FixedText<10> PayTypen;
};

// The order on screen; it outlives the window.
extern PlnBDocument PlnBRecord;
// -1 while PlnBRecord holds an order that the deletion of reports documents took from the
// reports file; Save refuses it. Read clears it.
extern std::int16_t PlnBFromArchive;

const storage::TableSchema<PlnBDocument>& PlnBSchema();
DocumentStore<PlnBDocument>& PlnBDocuments();
// The kind's descriptor: its store, PlnBRecord and PlnBFromArchive. Its find lists join it with the
// entry screen.
Kind<PlnBDocument>& PlnBKind();

} // namespace tandril::documents
