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

// The payee's account, its bank's code and its bank's name, captioned for the side that
// receives (`pSide`).
template <class R>
Columns<R> PayeeBankColumns(const QString& pSide = QStringLiteral("получателя")) {
    using storage::column;
    return {
        column(QStringLiteral("IBANp"), &R::IBANp).captioned(QStringLiteral("IBAN на ") + pSide),
        column(QStringLiteral("BICp"), &R::BICp)
            .captioned(QStringLiteral("BIC на банката на ") + pSide),
        column(QStringLiteral("Bankap"), &R::Bankap)
            .captioned(QStringLiteral("При банка - име на банката на ") + pSide),
    };
}

// The number, the bank with its branch and address, the registration number (`registration`;
// "grad" in most tables) and the date of submission.
template <class R>
Columns<R> OrderHeadColumns(storage::ColumnSpec<R> registration =
                                storage::column(QStringLiteral("grad"), &R::Grad)
                                    .captioned(QStringLiteral("Уникален регистрационен номер")),
                            const QString& dateCaption = QStringLiteral("Дата на подаване")) {
    using storage::column;
    return {
        column(QStringLiteral("kod"), &R::Kod),
        column(QStringLiteral("DoBanka"), &R::DoBanka).captioned(QStringLiteral("До")),
        column(QStringLiteral("clon"), &R::Clon).captioned(QStringLiteral("Клон")),
        column(QStringLiteral("adress"), &R::Adress).captioned(QStringLiteral("Адрес")),
        std::move(registration),
        column(QStringLiteral("pdate"), &R::pDate).captioned(dateCaption),
    };
}

// The head of an order handed in at a place: `grad` holds the place, beside the date.
template <class R> Columns<R> PlaceHeadColumns() {
    return OrderHeadColumns<R>(storage::column(QStringLiteral("grad"), &R::Grad)
                                   .captioned(QStringLiteral("Място на подаване")),
                               QStringLiteral("Дата на подаване"));
}

// What the parts two of the orders add: where each party is and the description of the
// payment (`note`: the member that holds it). The second party's country and address are
// captioned as its part two names it ("на " and `pSide`).
template <class R, class Note>
Columns<R> PartTwoColumns(Note R::*note, const QString& pSide = QStringLiteral("получателя")) {
    using storage::column;
    return {
        column(QStringLiteral("narMode"), &R::narMode)
            .captioned(QStringLiteral("Данни за наредителя")),
        column(QStringLiteral("polMode"), &R::polMode)
            .captioned(QStringLiteral("Данни за получателя")),
        column(QStringLiteral("countryN"), &R::countryN)
            .captioned(QStringLiteral("Държава на наредителя")),
        column(QStringLiteral("countryP"), &R::countryP)
            .captioned(QStringLiteral("Държава на ") + pSide),
        column(QStringLiteral("adressN"), &R::adressN)
            .captioned(QStringLiteral("Адрес на наредителя")),
        column(QStringLiteral("adressP"), &R::adressP)
            .captioned(QStringLiteral("Адрес на ") + pSide),
        column(QStringLiteral("note"), note)
            .captioned(QStringLiteral("Описание на икономическата същност на превода")),
        column(QStringLiteral("BNBno"), &R::BNBno).captioned(QStringLiteral("Номер на БНБ")),
    };
}

// A credit transfer or a direct debit, whole: the p side's party (`pParty`) with its account,
// the amount and its reasons, the n side's party (`nParty`) with its account, the payment
// system and the part two. The captions name each side's party as its screen does ("IBAN на "
// and `pSide`), and the reasons as its screen words them (`reason`).
template <class R>
Columns<R> TransferOrderColumns(storage::ColumnSpec<R> pParty, storage::ColumnSpec<R> nParty,
                                const QString& pSide = QStringLiteral("получателя"),
                                const QString& nSide = QStringLiteral("наредителя"),
                                const QString& reason = QStringLiteral("Основание за плащане")) {
    using storage::column;
    return JoinColumns<R>({
        OrderHeadColumns<R>(),
        {
            std::move(pParty),
        },
        PayeeBankColumns<R>(pSide),
        {
            column(QStringLiteral("valuta"), &R::Valuta).captioned(QStringLiteral("Вид валута")),
            column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сума")),
            column(QStringLiteral("osnovanie"), &R::osnovanie)
                .captioned(reason + QStringLiteral(" - информация за ") + pSide),
            column(QStringLiteral("poiasnenia"), &R::poiasnenia)
                .captioned(QStringLiteral("Още пояснения")),
            std::move(nParty),
            column(QStringLiteral("IBANn"), &R::IBANn)
                .captioned(QStringLiteral("IBAN на ") + nSide),
            column(QStringLiteral("BICn"), &R::BICn)
                .captioned(QStringLiteral("BIC на банката на ") + nSide),
            column(QStringLiteral("paySystem"), &R::PaySystem)
                .captioned(QStringLiteral("Платежна система")),
            column(QStringLiteral("tax"), &R::tax).captioned(QStringLiteral("Такси")),
            column(QStringLiteral("workDate"), &R::workDate)
                .captioned(QStringLiteral("Дата на изпълнение")),
        },
        PartTwoColumns<R>(&R::note, pSide),
    });
}

// A budget transfer: the head with its registration number, the payee's side with the amount
// (captioned `amount`), the reasons of the payments (`payments`), and the orderer's side with
// its identity.
template <class R>
Columns<R> BudgetTransferColumns(Columns<R> payments,
                                 const QString& amount = QStringLiteral("Сума")) {
    using storage::column;
    return JoinColumns<R>({
        OrderHeadColumns<R>(column(QStringLiteral("RegNo"), &R::RegNo)
                                .captioned(QStringLiteral("Уникален регистрационен номер"))),
        {
            column(QStringLiteral("poluchatel"), &R::Poluchatel)
                .captioned(QStringLiteral("Платете на - име на получателя")),
        },
        PayeeBankColumns<R>(),
        {
            column(QStringLiteral("PayTypep"), &R::PayTypep)
                .captioned(QStringLiteral("Вид плащане")),
            column(QStringLiteral("valuta"), &R::Valuta).captioned(QStringLiteral("Вид валута")),
            column(QStringLiteral("suma"), &R::suma).captioned(amount),
        },
        std::move(payments),
        {
            column(QStringLiteral("uridic"), &R::uridic)
                .captioned(QStringLiteral("Задължено лице - наименование на юридическото лице или "
                                          "трите имена на физическото лице")),
            column(QStringLiteral("bulstat"), &R::Bulstat)
                .captioned(QStringLiteral("БУЛСТАТ на задълженото лице")),
            column(QStringLiteral("egn"), &R::egn)
                .captioned(QStringLiteral("ЕГН на задълженото лице")),
            column(QStringLiteral("LNC"), &R::LNC)
                .captioned(QStringLiteral("ЛНЧ на задълженото лице")),
            column(QStringLiteral("nareditel"), &R::nareditel)
                .captioned(QStringLiteral("Наредител - наименование на юридическото лице или "
                                          "трите имена на физическото лице")),
            column(QStringLiteral("IBANn"), &R::IBANn)
                .captioned(QStringLiteral("IBAN на наредителя")),
            column(QStringLiteral("BICn"), &R::BICn)
                .captioned(QStringLiteral("BIC на банката на наредителя")),
            column(QStringLiteral("PaySystem"), &R::PaySystem)
                .captioned(QStringLiteral("Платежна система")),
            column(QStringLiteral("tax"), &R::tax).captioned(QStringLiteral("Такси")),
            column(QStringLiteral("WorkDate"), &R::WorkDate)
                .captioned(QStringLiteral("Дата на изпълнение")),
            column(QStringLiteral("PayTypen"), &R::PayTypen)
                .captioned(QStringLiteral("Вид плащане (наредител)")),
        },
    });
}

} // namespace tandril::documents
