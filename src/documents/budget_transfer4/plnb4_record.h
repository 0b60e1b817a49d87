// The four-payment budget order as data: PlnB4Record, the one order on screen; PlnB4Table with
// its key index PlnB4Index and, on the reports side, its date index PlnB4DateIndex (the copies
// for reports are further rows of PlnB4Table itself); and the storage procedures of the kind,
// all calls of the generic document store; the kind's descriptor and the rule of its total.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace tandril::documents {

using storage::FixedText;

// One four-payment order: the 60 fields, in the order of the columns of PlnB4Table. The four
// payments are groups of nine fields each; payment 1 has no number on most of its names.
struct PlnB4Document {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> RegNo;
    FixedText<35> pDate;
    FixedText<85> Poluchatel;
    FixedText<22> IBANp;
    FixedText<15> BICp;
    FixedText<85> Bankap;
    FixedText<10> PayTypep;
    FixedText<3> Valuta;
    storage::Currency suma; // the sum of the four payment amounts; never typed

    FixedText<10> PayTypep1;
    storage::Currency suma1;
    FixedText<85> osnovanie;
    FixedText<85> poiasnenia;
    std::int16_t VidDoc = 0;
    FixedText<35> DocNum;
    QDate DocDate = storage::zeroDate();
    QDate period1 = storage::zeroDate();
    QDate period2 = storage::zeroDate();

    FixedText<10> PayTypep2;
    storage::Currency suma2;
    FixedText<85> osnovanie2;
    FixedText<85> poiasnenia2;
    std::int16_t VidDoc2 = 0;
    FixedText<35> DocNum2;
    QDate DocDate2 = storage::zeroDate();
    QDate period12 = storage::zeroDate();
    QDate period22 = storage::zeroDate();

    FixedText<10> PayTypep3;
    storage::Currency suma3;
    FixedText<85> osnovanie3;
    FixedText<85> poiasnenia3;
    std::int16_t VidDoc3 = 0;
    FixedText<35> DocNum3;
    QDate DocDate3 = storage::zeroDate();
    QDate period13 = storage::zeroDate();
    QDate period23 = storage::zeroDate();

    FixedText<10> PayTypep4;
    storage::Currency suma4;
    FixedText<85> osnovanie4;
    FixedText<85> poiasnenia4;
    std::int16_t VidDoc4 = 0;
    FixedText<35> DocNum4;
    QDate DocDate4 = storage::zeroDate();
    QDate period14 = storage::zeroDate();
    QDate period24 = storage::zeroDate();

    FixedText<85> uridic;
    FixedText<15> Bulstat;
    FixedText<15> egn;
    FixedText<15> LNC;
    FixedText<85> nareditel;
    FixedText<22> IBANn;
    FixedText<15> BICn;
    FixedText<35> PaySystem;
    std::int16_t tax = 0;
    QDate WorkDate = storage::zeroDate();
    FixedText<10> PayTypen;

    // Field for field, the never-assigned state of a text included.
    friend bool operator==(const PlnB4Document&, const PlnB4Document&) = default;
};

// The fields of one payment group, so that the screens, the print and the total can treat the
// four payments alike.
struct PlnB4Payment {
    FixedText<10> PlnB4Document::*PayType;
    storage::Currency PlnB4Document::*suma;
    FixedText<85> PlnB4Document::*osnovanie;
    FixedText<85> PlnB4Document::*poiasnenia;
    std::int16_t PlnB4Document::*VidDoc;
    FixedText<35> PlnB4Document::*DocNum;
    QDate PlnB4Document::*DocDate;
    QDate PlnB4Document::*periodFrom;
    QDate PlnB4Document::*periodTo;
};

// Payments 1 to 4, in order.
const std::array<PlnB4Payment, 4>& PlnB4Payments();

// A payment's box named by its caption and the payment ("Сума, плащане 3"): the bands show the
// same captions, so messages and the transfer's reports name the payment too.
QString PaymentCaption(const QString& caption, int payment);

// The kinds of document a payment is made under, as the document-number lists offer them: each
// entry begins with the code that goes into the payment's VidDoc (there is no 7 or 8).
const QStringList& BudgetDocumentKinds();

// The order on screen; it outlives the windows.
extern PlnB4Document PlnB4Record;
// -1 while PlnB4Record holds an order that the deletion of reports documents took from the
// reports side; Save refuses it. 0 once the record holds another order.
extern std::int16_t PlnB4FromArchive;

const storage::TableSchema<PlnB4Document>& PlnB4Schema();
DocumentStore<PlnB4Document>& PlnB4Documents();
// The kind's descriptor: its store, PlnB4Record and PlnB4FromArchive.
Kind<PlnB4Document>& PlnB4Kind();

// The total of an order is the sum of its four payment amounts; nothing when that sum leaves
// the range of an amount.
std::optional<storage::Currency> PlnB4Total(const std::array<storage::Currency, 4>& amounts);
// The four amounts of the order as its record holds them.
std::array<storage::Currency, 4> PlnB4Amounts(const PlnB4Document& order);
// Whether the order's total is the sum of its four amounts.
bool PlnB4TotalHolds(const PlnB4Document& order);

} // namespace tandril::documents
