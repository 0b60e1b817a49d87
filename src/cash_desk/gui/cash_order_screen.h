// What the two cash order screens share on the document screen: the boxes are a working copy
// that reaches the record only at Save, kept as typed when the window closes until the record
// is given another order; New asks nothing, keeps the firm and the BULSTAT and starts a new
// order; the "No:" key puts the next order number into the number box alone and the "Дата" key
// a date into the date box alone; Save refuses a box that holds no date or a number out of
// range, and then offers to post the order to the cash book; Read asks for a name and shows
// every order.
#pragma once

#include "cash_desk/cash_order.h"
#include "core/dialogs/search_state.h"
#include "core/firma.h"
#include "core/startup.h"
#include "core/text_trim.h"
#include "documents/common/gui/document_screen.h"
#include "platform/clock.h"

#include <QColor>
#include <QLineEdit>
#include <QToolButton>

namespace tandril::cash_desk {

// The background of the boxes at rest and of the title cell.
inline QColor cashBoxGreen() {
    return QColor(0xC0, 0xEE, 0xC0);
}
inline QColor cashTitleShade() {
    return QColor(0xC0, 0xFF, 0xFF);
}

// The box rules of the cash orders, as Save converts the boxes.
// A text stored without blanks at either end, line breaks read as blanks; the box holds no more
// than the field.
template <class R, int N>
documents::BoxRule trimmedTextRule(R& record, storage::FixedText<N> R::*member) {
    return {[&record, member](const QString& text) {
                (record.*member) =
                    core::trimBlanks(documents::storedText(text, documents::Stored::OneLine));
            },
            [&record, member] { return (record.*member).trimmed(); }, N};
}
// The order number: digits, 0 for zero; a text that is no whole number (letters, out of range)
// is told when the box is left and stops Save and Print, as an amount does.
template <class R> documents::BoxRule orderNumberRule(R& record, std::int16_t R::*member) {
    return {[&record, member](const QString& text) {
                if (const auto n = OrderNumberOf(text)) {
                    record.*member = *n;
                }
            },
            [&record, member] { return QString::number(record.*member); }, 0,
            documents::WholeNumberStop, QStringLiteral("No:")};
}
// "dd.mm.yyyy"; empty for no date.
template <class R> documents::BoxRule orderDateRule(R& record, QDate R::*member) {
    return documents::typedDateRule([&record, member](const QDate& date) { record.*member = date; },
                                    [&record, member] {
                                        return storage::isZeroDate(record.*member)
                                                   ? QString()
                                                   : core::FormatDate(record.*member);
                                    });
}
// The amount, a negative one too; a text that is no amount is told when the box is left and
// stops Save and Print.
template <class R> documents::BoxRule orderAmountRule(R& record, storage::Currency R::*member) {
    return documents::refusingNoAmount(
        {[&record, member](const QString& text) {
             if (const auto amount = core::ReadTypedAmount(text, core::AmountSign::Allowed)) {
                 record.*member = *amount;
             }
         },
         [&record, member] { return OrderAmountText(record.*member); }},
        QStringLiteral("Сумата"), core::AmountSign::Allowed);
}
// The words box has no field: a repaint words the record's amount as the amount box shows it.
template <class R> documents::BoxRule orderWordsRule(R& record, storage::Currency R::*member) {
    return {[](const QString&) {},
            [&record, member] { return OrderAmountWords(OrderAmountText(record.*member)); }};
}

// A box of a cash order: the order's green at rest and after leaving.
inline documents::BoxSpec cashBox(const char* name, documents::BoxRule rule, QRect twips) {
    return {.name = QString::fromLatin1(name),
            .rule = std::move(rule),
            .twips = twips,
            .rest = cashBoxGreen(),
            .afterLeave = cashBoxGreen()};
}

template <class R> struct CashOrderTraits {
    documents::Kind<R>& (*kind)();
    R* record;
    std::int16_t R::*number;
    QString numberName;  // "PKOno": the number's box and stored column
    QString deleteTitle; // "ПКО"
    QString postingQuestion;
    // The party the cash book row names, and the amount as income or as expense.
    std::function<QString(const R&)> party;
    bool income = true;
    // The date a first opening puts into a blank order: the work date, or the machine's today.
    bool openOnToday = false;
    // Where the two small keys stand: over the number box and over the date box.
    QRect numberKey;
    QRect dateKey;
};

template <class R> class CashOrderScreen : public documents::DocumentScreen<R> {
public:
    CashOrderScreen(CashOrderTraits<R> traits, documents::EntryScreenSpec screen,
                    QWidget* parent = nullptr)
        : documents::DocumentScreen<R>(traits.kind(), withKeys(std::move(screen), traits),
                                       commandsOf(this, traits), parent),
          m_traits(std::move(traits)) {
        R& r = *m_traits.record;
        // A first opening fills what is blank: the firm, the next number and the date. A
        // stored order is never changed by opening its screen.
        if (r.Kod == 0) {
            if (r.Firma.trimmed().isEmpty()) {
                r.Firma = core::FirmaRecord.ime.trimmed();
            }
            if (r.Bulstat.trimmed().isEmpty()) {
                r.Bulstat = core::FirmaRecord.Bulstat.trimmed();
            }
            if (r.*m_traits.number == 0) {
                if (const auto next = nextNumber(m_traits)) {
                    r.*m_traits.number = *next;
                }
            }
            if (storage::isZeroDate(r.pDate)) {
                r.pDate = m_traits.openOnToday ? clock::today() : core::CalendarDate;
            }
            this->showRecord();
        }
        // Typing an amount words it at once; what is typed into the words box stays until the
        // amount changes again.
        if (auto* amount = qobject_cast<QLineEdit*>(this->box(QStringLiteral("suma")))) {
            QObject::connect(amount, &QLineEdit::textEdited, this, [this](const QString& text) {
                this->setBoxText(QStringLiteral("slovom"), OrderAmountWords(text));
            });
        }
    }

    // Read asks for a name; the list it opens shows every order whatever the answer.
    bool askSearch() override {
        core::AskNameSearch();
        return true;
    }

    // The "No:" key's work: the next number into the number box alone, as the date key puts
    // a date into the date box; the record takes it at Save with every other box, and what
    // was typed elsewhere stays. No number to give leaves the box as it is.
    void cmdNo() {
        if (const auto next = nextNumber(m_traits)) {
            this->setBoxText(m_traits.numberName, QString::number(*next));
        }
    }

    // The order lost its stored row: Save stores it as a new order, under the next number, as
    // New gives it; the number box shows that number, unless it holds one the user typed.
    void numberLost() override {
        if (this->boxText(m_traits.numberName) ==
            QString::number(m_traits.record->*m_traits.number)) {
            cmdNo();
        }
    }

private:
    static std::optional<std::int16_t> nextNumber(const CashOrderTraits<R>& t) {
        return NextOrderNumber(t.kind().store(), t.numberName);
    }

    static documents::EntryScreenSpec withKeys(documents::EntryScreenSpec screen,
                                               const CashOrderTraits<R>& t) {
        screen.copyOnlyOnSave = true;
        screen.numberInCaption = false;
        screen.numberBox = t.numberName;
        screen.printOneCopy = true;
        screen.reportsKey = false;
        screen.commandKeyTwips = 360;
        screen.saveChoiceOffset = {3750, 1450};
        screen.focusAfterRead = QStringLiteral("suma");
        // The date box has no caption of its own: the key over it names it.
        for (auto& box : screen.boxes) {
            if (box.name == QStringLiteral("pDate")) {
                box.label = QStringLiteral("Дата");
            }
        }
        const auto previous = screen.keys;
        screen.keys = [t, previous](documents::BoxForm& form) {
            if (previous) {
                previous(form);
            }
            auto* self = &form;
            form.addSmallKey(QStringLiteral("cmdNo"), t.numberKey, QStringLiteral("No:"),
                             [self] { static_cast<CashOrderScreen*>(self)->cmdNo(); });
            // The date goes into the date box alone; the record takes it at Save.
            form.addSmallKey(
                QStringLiteral("cmdDat"), t.dateKey, QStringLiteral("Дата"), [self, t] {
                    QDate date;
                    if (self->pickDate({4850, 1650}, date)) {
                        self->setBoxText(QStringLiteral("pDate"), core::FormatDate(date));
                    }
                    if (QWidget* box = self->box(QStringLiteral("pDate"))) {
                        box->setFocus(Qt::OtherFocusReason);
                    }
                });
            for (const char* name : {"cmdNo", "cmdDat"}) {
                QToolButton* key = form.key(QString::fromLatin1(name));
                QFont font = key->font();
                font.setBold(true);
                key->setFont(font);
            }
        };
        return screen;
    }

    // `self` is only kept for later: the checks read its boxes when Save runs.
    static documents::DocumentCommandSpec<R> commandsOf(CashOrderScreen* self,
                                                        const CashOrderTraits<R>& t) {
        return {
            .deleteName = t.deleteTitle,
            .deletedWord = QStringLiteral(" е изтрит."),
            .newDocument =
                [t](const R& current) {
                    // A new order: no storage number, so that Save takes the lowest free
                    // one and never offers to overwrite the order shown before. The firm and
                    // its BULSTAT stay.
                    R d;
                    d.Firma = current.Firma;
                    d.Bulstat = current.Bulstat;
                    d.*t.number = nextNumber(t).value_or(current.*t.number);
                    d.pDate = core::CalendarDate;
                    return d;
                },
            // An order read shows the work date, not the date it was stored with.
            .settleRead = [](R& found) { found.pDate = core::CalendarDate; },
            .checkBeforeSave =
                [self, t](const R&) {
                    return CheckOrderBoxes(
                        self->boxText(QStringLiteral("pDate")), self->boxText(t.numberName),
                        self->box(QStringLiteral("pDate")), self->box(t.numberName));
                },
            .afterSave =
                [t](const R& stored) {
                    const storage::Currency none;
                    PostCashOrder(t.postingQuestion, stored.Kod, t.party(stored),
                                  t.income ? stored.suma : none, t.income ? none : stored.suma);
                },
        };
    }

    CashOrderTraits<R> m_traits;
};

} // namespace tandril::cash_desk
