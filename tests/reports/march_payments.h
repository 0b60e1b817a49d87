// A firm's credit-transfer copies for reports in March 2008, for the pictures of a real report:
// its payments to six counterparties, each a whole copy as the order screen keeps it (the date
// in the long-date text it stores), and a payment of another orderer that the firm's report
// leaves out. The database must be open and the kinds registered.
#pragma once

#include "support/sample_orders.h"

#include "core/params.h"
#include "documents/credit_transfer/pln_record.h"
#include "reports/kind_report.h"

#include <array>

namespace tandril::test {

inline const QString kPayingFirm = QStringLiteral("Тандрил Софтуер ООД");
inline const QString kPayingFirmAccount = QStringLiteral("BG80BNBG96611020345678");

// Copies 1 to `count` of the firm, dated through March 2008 in number order, then copy
// `count` + 1 of another orderer.
inline void WriteMarchPayments(int count) {
    struct Payee {
        const char* name;
        const char* account;
    };
    static const std::array<Payee, 6> payees{{
        {"Витоша Консулт ЕООД", "BG22UNCR70001522334455"},
        {"Агро Трейд ООД", "BG72RZBB91551012345678"},
        {"Марица Транс АД", "BG03FINV91501017534825"},
        {"Дунав Строй ООД", "BG63STSA93000012345601"},
        {"Родопа Мебел ЕТ", "BG04CECB97901087654321"},
        {"Пирин Хляб АД", "BG67UBBS80021087654329"},
    }};
    core::ParamRecord.podpis3 = core::kSignatureLong;
    const auto write = [](int n, const Payee& payee, const QString& orderer,
                          const QString& account) {
        documents::PlnDocument d;
        FillSampleOrder(d);
        d.Kod = n;
        d.pDate = QStringLiteral("%1 март 2008 г.").arg(1 + (n - 1) % 31, 2, 10, QChar(u'0'));
        d.Poluchatel = QString::fromUtf8(payee.name);
        d.IBANp = QString::fromUtf8(payee.account);
        d.nareditel = orderer;
        d.IBANn = account;
        d.suma = storage::Currency::fromUnits(120 + (n * 7919) % 4800, (n * 37 % 100) * 100);
        documents::PlnDocuments().writeSpr(d);
    };
    for (int n = 1; n <= count; ++n) {
        write(n, payees[std::size_t(n * 5 % 6)], kPayingFirm, kPayingFirmAccount);
    }
    write(count + 1, payees[0], QStringLiteral("Друга Фирма ООД"),
          QStringLiteral("BG12BPBI79401012398765"));
}

// The firm's payments of March 2008 as the report screen asks for them: the firm picked as the
// orderer, its whole scope.
inline reports::ReportChoice MarchPaymentsChoice() {
    reports::ReportChoice choice;
    choice.from = QDate(2008, 3, 1);
    choice.to = QDate(2008, 3, 31);
    choice.scope = reports::Scope::Orderer;
    choice.orderer = reports::Party{kPayingFirm, kPayingFirmAccount};
    choice.signature = reports::ReportSignature(reports::ReportKind::Pln);
    return choice;
}

} // namespace tandril::test
