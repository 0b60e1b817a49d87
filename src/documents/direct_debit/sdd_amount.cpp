/*
 * Converts the consent's amount between the text in the record and the text in its box, and builds
 * the box's rule from both directions. The rule keeps a reference to the record, which must
 * therefore outlive it.
 */
#include "documents/direct_debit/sdd_amount.h"

#include "core/number_text.h"
#include "core/text_trim.h"
#include "platform/regional.h"

namespace tandril::documents {

namespace {

storage::Currency amountOf(const QString& text) {
    // ParseAmount works on a local copy, so the caller's text cannot change.
    QString copy = text;
    return core::ParseAmount(copy);
}

} // namespace

QString RazmerText(storage::Currency amount) {
    QString text = amount.toString(4, regional::decimalSeparator());
    // Only the decimals the amount has.
    while (text.endsWith(QChar(u'0'))) {
        // The separator ends the loop, so zeros before it survive: 12.5 goes from "12,5000" to
        // "12,5", and 100 from "100,0000" to "100,", which then loses its separator below.
        text.chop(1);
    }
    if (text.endsWith(regional::decimalSeparator())) {
        text.chop(1);
    }
    return text;
}

QString RazmerShown(const QString& stored) {
    return core::trimBlanks(core::FormatRight(amountOf(stored), 12, 2));
}

BoxRule razmerRule(SDDDocument& record) {
    return keeping(refusingNoAmount({[&record](const QString& text) {
                                         const QString stored = record.Razmer.stored();
                                         const auto typed =
                                             core::ReadTypedAmount(text, core::AmountSign::Allowed);
                                         // The box shows two decimals but the record may hold
                                         // four. A stored 12,3401 shows as 12.34; taking that
                                         // unchanged text back would lose the last decimals, so
                                         // the record stays as it is.
                                         if (ShowsField(text, RazmerShown(stored)) &&
                                             (!typed || *typed != amountOf(stored))) {
                                             return;
                                         }
                                         if (typed) {
                                             record.Razmer = RazmerText(*typed);
                                         }
                                     },
                                     [&record] { return RazmerShown(record.Razmer.stored()); }},
                                    QStringLiteral("при условие на директен дебит в размер на"),
                                    core::AmountSign::Allowed),
                   record.Razmer);
}

} // namespace tandril::documents
