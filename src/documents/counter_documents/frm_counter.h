// What the entry screens of the two bank counter documents share: the boxes from the bank down
// to the amount, the amount in words (worked out again at every repaint, so that a document
// shown after another never carries the other's currency in words), the date and counterparty
// keys, the opening currency, F2 in the account box, and the command texts. Each screen gives
// the places of its boxes and adds the boxes of its own.
#pragma once

#include "core/startup.h"
#include "core/text_services.h"
#include "documents/common/box_rules.h"
#include "documents/common/gui/entry_screen.h"
#include "documents/counter_documents/counter_print.h"

namespace tandril::documents::counter {

// Where a screen puts the shared boxes and keys, in twips.
struct Places {
    QRect DoBanka;
    QRect Clon;
    QRect Adress;
    QRect Grad;
    QRect pDate;
    QRect nareditel;
    QRect account;
    QRect bank;
    QRect Valuta;
    QRect suma;
    QRect dumi;
    QRect dateKey;
    QPoint pickerOffset;
    QRect partyKey;
};

// The kind's account and bank fields, with the names of their boxes.
template <class R> struct Fields {
    QString accountBox;
    storage::FixedText<22> R::*account;
    QString bankBox;
    storage::FixedText<85> R::*bank;
};

// The boxes from the bank to the amount, in their Enter order.
template <class R> std::vector<BoxSpec> HeadBoxes(R& r, const Places& at, const Fields<R>& f) {
    const auto text = [&r](const char* name, storage::FixedText<35> R::*member, QRect twips) {
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = textRule(r, member),
                       .twips = twips,
                       .maxLength = 35};
    };
    return {
        text("DoBanka", &R::DoBanka, at.DoBanka),
        text("Clon", &R::Clon, at.Clon),
        text("Adress", &R::Adress, at.Adress),
        text("Grad", &R::Grad, at.Grad),
        {.name = QStringLiteral("pDate"),
         .rule = dateRule(r, &R::pDate),
         .label = QStringLiteral("Място и дата на подаване"),
         .twips = at.pDate,
         .copyOnlyOnLeave = true},
        {.name = QStringLiteral("nareditel"),
         .rule = textRule(r, &R::nareditel, Stored::AsTyped, Shown::TrimmedRight),
         .twips = at.nareditel},
        {.name = f.accountBox,
         .rule = textRule(r, f.account),
         .twips = at.account,
         .shaded = true,
         .onLeave = AccountLeft,
         .maxLength = 22,
         .pointSize = 12},
        {.name = f.bankBox,
         .rule = textRule(r, f.bank, Stored::AsTyped, Shown::TrimmedRight),
         .twips = at.bank,
         .maxLength = 55},
        {.name = QStringLiteral("Valuta"),
         .rule = textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
         .twips = at.Valuta,
         .shaded = true,
         .align = Qt::AlignHCenter | Qt::AlignVCenter,
         .pointSize = 10},
        {.name = QStringLiteral("suma"),
         .rule = amountRule(r, &R::suma, QStringLiteral("Сума")),
         .twips = at.suma,
         .shaded = true,
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .pointSize = 12},
    };
}

// The words box: read-only, worked out from the amount and the currency at every repaint; a
// blank currency is worded as the currency the print puts into its box.
template <class R> BoxSpec WordsBox(R& r, const Places& at) {
    return {.name = QStringLiteral("dumi"),
            .rule = computedRule(
                [&r] { return BoxAmountWords(r.suma, WordedCurrency(r.Valuta.stored())); }),
            .twips = at.dumi,
            .multiLine = true,
            .type = BoxType::Computed,
            .wordsOf = QStringLiteral("suma")};
}

// The date key and the counterparty key, which fills the bank and the party's account.
template <class R> std::function<void(BoxForm&)> Keys(R& r, const Places& at, const Fields<R>& f) {
    return [&r, at, f](BoxForm& form) {
        using reference::KlientRow;
        form.addDateKey(QStringLiteral("cmdDat"), at.dateKey, QStringLiteral("pDate"),
                        at.pickerOffset, dateInto(r.pDate));
        form.addPartyKey(QStringLiteral("cmdFindN"), at.partyKey,
                         {partyField(r, &R::nareditel, &KlientRow::KlIme),
                          partyField(r, &R::DoBanka, &KlientRow::BankIme),
                          partyField(r, &R::Clon, &KlientRow::bgrad),
                          partyField(r, &R::Adress, &KlientRow::bstreet),
                          partyField(r, &R::Grad, &KlientRow::Grad),
                          partyField(r, f.account, &KlientRow::IBAN),
                          partyField(r, f.bank, &KlientRow::BankIme)});
    };
}

// The screen's frame: its form, boxes and keys; the places of the command row and of the
// save and copy dialogs; the opening currency and F2 in the account box.
template <class R>
EntryScreenSpec Screen(R& r, FormSpec form, const Places& at, const Fields<R>& f,
                       std::vector<BoxSpec> ownBoxes, QPoint commandRow, QPoint saveOffset) {
    std::vector<BoxSpec> boxes = HeadBoxes(r, at, f);
    for (auto& box : ownBoxes) {
        boxes.push_back(std::move(box));
    }
    // Last, so that the boxes keep their numbers; Enter passes it by.
    boxes.push_back(WordsBox(r, at));
    return {
        .form = std::move(form),
        .boxes = std::move(boxes),
        .commandRow = commandRow,
        .commandKeyTwips = 360,
        .focusAfterRead = QStringLiteral("suma"),
        .saveChoiceOffset = saveOffset,
        .reportsCopyOffset = {3750, 1400},
        .openingDefaults = {{QStringLiteral("Valuta"), BlankCurrency()}},
        .replaceBoxes = {{f.accountBox, QStringLiteral("1")}},
        .keys = Keys(r, at, f),
    };
}

// The command texts of both kinds, which call their documents by a feminine name; an undated
// copy for reports carries the work date, the record keeping its own.
template <class R> DocumentCommandSpec<R> Commands() {
    return {
        .deletedWord = QStringLiteral(" е изтрита."),
        .saveAgain = QStringLiteral("Можете да я запишете отново."),
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
        .settleReportsCopy =
            [](R& copy) {
                if (!copy.pDate.isValid() || copy.pDate == storage::zeroDate()) {
                    copy.pDate = core::CalendarDate;
                }
            },
    };
}

// A caption of the paper form in Microsoft Sans Serif.
inline CaptionSpec Caption(const QString& text, QRect twips, double points = 6.75,
                           bool bold = false) {
    return {.text = text,
            .twips = twips,
            .pointSize = points,
            .bold = bold,
            .family = QStringLiteral("Microsoft Sans Serif")};
}

// The two-line title of the form in Arial Black and the two bold words beside it.
inline std::vector<CaptionSpec> TitleCaptions(QPoint at, const QStringList& title,
                                              const QStringList& order);

// The window of a counter document: the grey form, the white body of the slip with its frame,
// the areas in the form's shade, the title block and the captions.
struct Sheet {
    QString objectName;
    QString caption;
    QSize twips;
    QColor boxShade;  // the shaded boxes
    QColor formShade; // the shaded areas of the slip
    QRect body;
    std::vector<QRect> shaded;
    QPoint titleAt;
    QStringList title;
    QStringList order;
};

inline FormSpec Form(const Sheet& sheet, std::vector<CaptionSpec> captions) {
    for (auto& c : TitleCaptions(sheet.titleAt, sheet.title, sheet.order)) {
        captions.push_back(std::move(c));
    }
    std::vector<ShapeSpec> shapes{{.twips = sheet.body, .fill = Qt::white}};
    for (const QRect& area : sheet.shaded) {
        shapes.push_back({.twips = area, .fill = sheet.formShade});
    }
    shapes.push_back({.twips = sheet.body, .frame = true});
    return {
        .objectName = sheet.objectName,
        .caption = sheet.caption,
        .widthTwips = sheet.twips.width(),
        .heightTwips = sheet.twips.height(),
        .background = QColor(224, 224, 224),
        .shade = sheet.boxShade,
        .captions = std::move(captions),
        .shapes = std::move(shapes),
    };
}

inline std::vector<CaptionSpec> TitleCaptions(QPoint at, const QStringList& title,
                                              const QStringList& order) {
    CaptionSpec first = Caption(title.value(0), tw(at.x(), at.y(), 1500, 225), 9, true);
    first.family = QStringLiteral("Arial Black");
    CaptionSpec second = first;
    second.text = title.value(1);
    second.twips = tw(at.x() + 60, at.y() + 210, 1500, 225);
    return {first, second,
            Caption(order.value(0), tw(at.x() + 1500, at.y(), 1000, 210), 8.25, true),
            Caption(order.value(1), tw(at.x() + 1560, at.y() + 210, 1000, 210), 8.25, true)};
}

} // namespace tandril::documents::counter
