// The runs of columns that the bank orders' tables share, each in the order the tables create
// it: the head of an order, the part-two tail, a credit transfer or direct debit whole, and the
// two sides of a budget transfer. A kind's schema joins them with its own columns, so that a
// shared column is named once.
#pragma once

#include "platform/storage/schema.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tandril::documents {

template <class R> using Columns = std::vector<storage::ColumnSpec<R>>;

// One column list out of runs, in the order given.
template <class R> Columns<R> JoinColumns(std::initializer_list<Columns<R>> runs) {
    Columns<R> out;
    for (const Columns<R>& run : runs) {
        out.insert(out.end(), run.begin(), run.end());
    }
    return out;
}

// The number, the bank with its branch and address, the registration number (`registration`;
// "grad" in most tables) and the date of submission.
template <class R>
Columns<R> OrderHeadColumns(
    storage::ColumnSpec<R> registration = storage::column(QStringLiteral("grad"), &R::Grad)) {
    using storage::column;
    return {
        column(QStringLiteral("kod"), &R::Kod),
        column(QStringLiteral("DoBanka"), &R::DoBanka),
        column(QStringLiteral("clon"), &R::Clon),
        column(QStringLiteral("adress"), &R::Adress),
        std::move(registration),
        column(QStringLiteral("pdate"), &R::pDate),
    };
}

// What the parts two of the orders add: where each party is and the description of the
// payment (`note`: the member that holds it).
template <class R, class Note> Columns<R> PartTwoColumns(Note R::*note) {
    using storage::column;
    return {
        column(QStringLiteral("narMode"), &R::narMode),
        column(QStringLiteral("polMode"), &R::polMode),
        column(QStringLiteral("countryN"), &R::countryN),
        column(QStringLiteral("countryP"), &R::countryP),
        column(QStringLiteral("adressN"), &R::adressN),
        column(QStringLiteral("adressP"), &R::adressP),
        column(QStringLiteral("note"), note),
        column(QStringLiteral("BNBno"), &R::BNBno),
    };
}

// A credit transfer or a direct debit, whole: the p side's party (`pParty`) with its account,
// the amount and its reasons, the n side's party (`nParty`) with its account, the payment
// system and the part two.
template <class R>
Columns<R> TransferOrderColumns(storage::ColumnSpec<R> pParty, storage::ColumnSpec<R> nParty) {
    using storage::column;
    return JoinColumns<R>({
        OrderHeadColumns<R>(),
        {
            std::move(pParty),
            column(QStringLiteral("IBANp"), &R::IBANp),
            column(QStringLiteral("BICp"), &R::BICp),
            column(QStringLiteral("Bankap"), &R::Bankap),
            column(QStringLiteral("valuta"), &R::Valuta),
            column(QStringLiteral("suma"), &R::suma),
            column(QStringLiteral("osnovanie"), &R::osnovanie),
            column(QStringLiteral("poiasnenia"), &R::poiasnenia),
            std::move(nParty),
            column(QStringLiteral("IBANn"), &R::IBANn),
            column(QStringLiteral("BICn"), &R::BICn),
            column(QStringLiteral("paySystem"), &R::PaySystem),
            column(QStringLiteral("tax"), &R::tax),
            column(QStringLiteral("workDate"), &R::workDate),
        },
        PartTwoColumns<R>(&R::note),
    });
}

// A budget transfer: the head with its registration number, the payee's side with the amount,
// the reasons of the payments (`payments`), and the orderer's side with its identity.
template <class R> Columns<R> BudgetTransferColumns(Columns<R> payments) {
    using storage::column;
    return JoinColumns<R>({
        OrderHeadColumns<R>(column(QStringLiteral("RegNo"), &R::RegNo)),
        {
            column(QStringLiteral("poluchatel"), &R::Poluchatel),
            column(QStringLiteral("IBANp"), &R::IBANp),
            column(QStringLiteral("BICp"), &R::BICp),
            column(QStringLiteral("Bankap"), &R::Bankap),
            column(QStringLiteral("PayTypep"), &R::PayTypep),
            column(QStringLiteral("valuta"), &R::Valuta),
            column(QStringLiteral("suma"), &R::suma),
        },
        std::move(payments),
        {
            column(QStringLiteral("uridic"), &R::uridic),
            column(QStringLiteral("bulstat"), &R::Bulstat),
            column(QStringLiteral("egn"), &R::egn),
            column(QStringLiteral("LNC"), &R::LNC),
            column(QStringLiteral("nareditel"), &R::nareditel),
            column(QStringLiteral("IBANn"), &R::IBANn),
            column(QStringLiteral("BICn"), &R::BICn),
            column(QStringLiteral("PaySystem"), &R::PaySystem),
            column(QStringLiteral("tax"), &R::tax),
            column(QStringLiteral("WorkDate"), &R::WorkDate),
            column(QStringLiteral("PayTypen"), &R::PayTypen),
        },
    });
}

} // namespace tandril::documents
