// The foreign-currency transfer order as data: PlnMRecord, the one order on screen; PlnMTable
// with its key index PlnMIndex and, on the reports side, its date index PlnMDateIndex (the
// reports side of this kind is PlnMTable itself, and it only writes); and the storage
// procedures of the kind, all calls of the generic document store.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One foreign-currency transfer order: the 34 fields, in the order of the columns of
// PlnMTable.
struct PlnMDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Centre;
    FixedText<35> Adress;
    FixedText<35> pDate;
    FixedText<85> Poluchatel;
    FixedText<85> Addressp;
    FixedText<22> IBANp;
    FixedText<11> BICp;
    FixedText<85> Bankap;
    FixedText<85> BankAdr;
    FixedText<85> CorespBank;
    FixedText<3> Valuta;
    storage::Currency suma;
    FixedText<85> osnovanie;
    FixedText<85> nareditel;
    FixedText<85> NarAddress;
    FixedText<85> Bulstat;
    FixedText<22> IBANn;
    FixedText<11> BICn;
    // The charges: -1 for the option chosen, 0 for the others.
    std::int16_t OUR = 0;
    std::int16_t SHA = 0;
    std::int16_t BEN = 0;
    // 1 ticked, 0 not.
    std::int16_t Express = 0;
    QDate workDate = storage::zeroDate();
    FixedText<3> KodValuta;
    // 0 resident, -1 non-resident.
    std::int16_t narMode = 0;
    std::int16_t polMode = 0;
    FixedText<35> countryN;
    FixedText<35> countryP;
    FixedText<35> adressN;
    FixedText<35> adressP;
    FixedText<210> Note;
    FixedText<15> BNBno;
};

// The order on screen; it outlives the window.
extern PlnMDocument PlnMRecord;
// Save refuses while it is -1; the Read command clears it. Nothing takes a foreign-currency
// order from the reports side, so it stays 0.
extern std::int16_t PlnMFromArchive;

const storage::TableSchema<PlnMDocument>& PlnMSchema();
DocumentStore<PlnMDocument>& PlnMDocuments();

} // namespace tandril::documents
