// Part two of a bank order (the balance-of-payments block) as a companion window, built from
// the kind's look: whether orderer and the other party are local or foreign persons, their
// countries and addresses, the nature of the transfer and the national bank's number, edited
// straight in the kind's record. Every kind with such a part names the same fields.
#pragma once

#include "documents/common/box_rules.h"
#include "documents/common/gui/companion_window.h"

#include <QSize>
#include <array>

namespace tandril::documents {

struct PartTwoLook {
    FormSpec form;
    QPoint placeTwips;
    // The places of the six boxes, in their Enter order: countryN, countryP, adressN,
    // adressP, note, BNBno.
    std::array<QRect, 6> boxes = {};
    // The first button ("местно лице") of each pair; the second lies `optionStep` below it.
    QPoint ordererOptions = {};
    QPoint otherOptions = {};
    QSize optionSize = {};
    int optionStep = 0;
};

// The record's fields: countryN, countryP, adressN, adressP (trimmed), note (one line),
// BNBno (trimmed), narMode and polMode (0 local, -1 foreign; a click writes the field at once,
// and Enter passes the buttons by).
template <class R> CompanionSpec PartTwoSpec(R& r, const PartTwoLook& look) {
    auto trimmed = [&r](const char* name, storage::FixedText<35> R::*field, const QRect& at) {
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = textRule(r, field, Stored::Trimmed),
                       .twips = at};
    };
    auto person = [&r, &look](const char* names, const QPoint& at, std::int16_t R::*field) {
        const QString name = QString::fromLatin1(names);
        const QRect first(at, look.optionSize);
        return BoxSpec{
            .name = name,
            .rule = optionRule(r, field, {0, -1}),
            .type = BoxType::Options,
            .options = {{name + QStringLiteral("1"), QStringLiteral("местно лице"), first},
                        {name + QStringLiteral("2"), QStringLiteral("чуждестранно лице"),
                         first.translated(0, look.optionStep)}},
            .enterStop = false,
        };
    };
    return {
        .form = look.form,
        .placeTwips = look.placeTwips,
        .boxes =
            {
                trimmed("countryN", &R::countryN, look.boxes[0]),
                trimmed("countryP", &R::countryP, look.boxes[1]),
                trimmed("adressN", &R::adressN, look.boxes[2]),
                trimmed("adressP", &R::adressP, look.boxes[3]),
                {.name = QStringLiteral("note"),
                 .rule = textRule(r, &R::note, Stored::OneLine),
                 .twips = look.boxes[4],
                 .multiLine = true},
                {.name = QStringLiteral("BNBno"),
                 .rule = textRule(r, &R::BNBno, Stored::Trimmed),
                 .twips = look.boxes[5]},
                person("Checkn", look.ordererOptions, &R::narMode),
                person("Checkp", look.otherOptions, &R::polMode),
            },
    };
}

} // namespace tandril::documents
