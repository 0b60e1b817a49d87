// Every printed form filled through its own fill table with each field at the full width it
// stores, and the checks its values must pass on paper. The texts come from the test: the
// field's name and width give its text. The page is drawn at 288 dpi twice, the form's strokes
// alone and each value alone, so that a value's ink is told from the form's own.
#pragma once

#include "cash_desk/command_print.h"
#include "cash_desk/pko_print.h"
#include "cash_desk/pko_record.h"
#include "cash_desk/rko_print.h"
#include "cash_desk/rko_record.h"
#include "documents/budget_payment/bpln_print.h"
#include "documents/budget_payment/bpln_record.h"
#include "documents/budget_transfer/plnb_print.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/budget_transfer4/plnb4_print.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/gui/document_print.h"
#include "documents/counter_documents/raz_print.h"
#include "documents/counter_documents/raz_record.h"
#include "documents/counter_documents/vnos_print.h"
#include "documents/counter_documents/vnos_record.h"
#include "documents/credit_transfer/pln_print.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/direct_debit/isk_print.h"
#include "documents/direct_debit/isk_record.h"
#include "documents/direct_debit/sdd_print.h"
#include "documents/direct_debit/sdd_record.h"
#include "documents/foreign_currency/buy_print.h"
#include "documents/foreign_currency/buy_record.h"
#include "documents/foreign_currency/plnm_print.h"
#include "documents/foreign_currency/plnm_record.h"
#include "documents/mass_payment/mass_print.h"
#include "documents/mass_payment/mass_record.h"
#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace tandril::test {

// The text a field of this name holds at this width (a text field, or a code the test wants
// written in digits).
struct FieldTexts {
    std::function<QString(const QString& field, int width)> text;
    std::function<QString(const QString& field, int width)> digits;
    // The boxes whose text no field of the kind holds (the amount in words the screen writes,
    // the firm's name), and what the travel order's boxes hold, by box.
    documents::BoxTexts own;
    std::function<QString(const QString& box)> travel;
};

inline const QString& fullAmount() {
    static const QString amount = QStringLiteral("999999999,99");
    return amount;
}
inline const QString& fullDate() {
    static const QString date = QStringLiteral("28.08.2028");
    return date;
}

// Every field of the record at its full width; amounts of nine digits of leva, dates of the
// widest digits. Flags and numbers keep their values.
template <class R>
void fillRecord(R& record, const storage::TableSchema<R>& schema, const FieldTexts& texts) {
    for (const auto& c : schema.columns) {
        if (c.type == storage::ColumnType::Text && c.assign) {
            c.assign(record, texts.text(c.name, c.width));
        } else if (c.type == storage::ColumnType::Currency && c.setValue) {
            c.setValue(record, storage::Currency::fromUnits(999999999, 9900));
        } else if (c.type == storage::ColumnType::Date && c.setValue) {
            c.setValue(record, QDate(2028, 8, 28));
        }
    }
}

// The text a box holds at its field's full width, the field found by the box's name (or the
// name `columnOf` gives it) among the kind's columns.
template <class R>
QString fullBoxText(const QString& box, const storage::TableSchema<R>& schema,
                    const QHash<QString, QString>& columnOf, bool digits, const FieldTexts& texts) {
    // A box of a page of the screen, "suma(1)", stands over the page's column "suma1".
    QString name = columnOf.value(box, box);
    name.replace(QRegularExpression(QStringLiteral("^(.*)\\((\\d)\\)$")), QStringLiteral("\\1\\2"));
    for (const auto& c : schema.columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        switch (c.type) {
        case storage::ColumnType::Text:
            return digits ? texts.digits(c.name, c.width) : texts.text(c.name, c.width);
        case storage::ColumnType::Currency:
        case storage::ColumnType::Double:
            return fullAmount();
        case storage::ColumnType::Date:
        case storage::ColumnType::DateTime:
            return fullDate();
        case storage::ColumnType::Long:
        case storage::ColumnType::Integer:
            // The numbers a box prints are one-digit codes (the charges, the kind of
            // document).
            return QStringLiteral("8");
        }
    }
    ADD_FAILURE() << "no field for the box " << box.toStdString();
    return {};
}

// The boxes of the fill table at their fields' full width; amounts, dates and flags as the rows
// that read them need.
template <class R>
documents::BoxTexts fullBoxes(const documents::DocumentPrint& def,
                              const storage::TableSchema<R>& schema,
                              const QHash<QString, QString>& columnOf, const FieldTexts& texts) {
    using documents::Fill;
    documents::BoxTexts boxes = texts.own;
    QSet<QString> typed(texts.own.keyBegin(), texts.own.keyEnd());
    for (const documents::FillRow& row : def.fill) {
        const QString& box = row.from.box;
        if (box.isEmpty() || texts.own.contains(box)) {
            continue;
        }
        switch (row.how) {
        case Fill::AmountLeading:
        case Fill::AmountTrailing:
        case Fill::AmountInFull:
        case Fill::AmountInWords:
        case Fill::ShownWithoutAmount:
            boxes.insert(box, fullAmount());
            typed.insert(box);
            break;
        case Fill::DateDigit:
        case Fill::TrimmedDateDigit:
            boxes.insert(box, fullDate());
            typed.insert(box);
            break;
        case Fill::CheckedWhen:
        case Fill::CheckedUnless:
            boxes.insert(box, QStringLiteral("0"));
            typed.insert(box);
            break;
        default:
            if (!typed.contains(box)) {
                boxes.insert(box, fullBoxText(box, schema, columnOf,
                                              row.how == Fill::PositiveOrBlank, texts));
            }
            break;
        }
        if (!row.currency.isEmpty() && !boxes.contains(row.currency)) {
            boxes.insert(row.currency, fullBoxText(row.currency, schema, columnOf, false, texts));
        }
    }
    return boxes;
}

// One filled page of a form and the labels the fill writes.
struct FilledForm {
    std::string name;
    print::PrintPage page;
    QSet<QString> values;
};

inline QSet<QString> labelsOf(const std::vector<documents::FillRow>& fill) {
    QSet<QString> names;
    for (const documents::FillRow& row : fill) {
        names.insert(row.label);
    }
    return names;
}

template <class R>
std::vector<FilledForm> documentForms(const char* name, const documents::DocumentPrint& def,
                                      R& record, const storage::TableSchema<R>& schema,
                                      std::initializer_list<int> variants, const FieldTexts& texts,
                                      const QHash<QString, QString>& columnOf = {}) {
    record = R{};
    fillRecord(record, schema, texts);
    const documents::BoxTexts boxes = fullBoxes(def, schema, columnOf, texts);
    std::vector<FilledForm> forms;
    for (int variant : variants) {
        documents::PrintOptions options;
        options.variant = variant;
        options.colorPrint = false;
        const std::vector<print::PrintPage> pages = FillDocument(def, boxes, options);
        // A form of one copy a sheet prints the same sheet twice.
        forms.push_back({std::string(name) + " variant " + std::to_string(variant), pages.front(),
                         labelsOf(def.fill)});
    }
    return forms;
}

inline std::vector<FilledForm> travelForms(const FieldTexts& texts) {
    using cash_desk::TravelSide;
    std::vector<FilledForm> forms;
    for (TravelSide side : {TravelSide::Front, TravelSide::Back}) {
        cash_desk::TravelOrder order;
        for (const documents::FillRow& row : cash_desk::TravelFill(side)) {
            order.insert(row.from.box, texts.travel(row.from.box));
        }
        forms.push_back({side == TravelSide::Front ? "travel order front" : "travel order back",
                         cash_desk::TravelOrderPage(side, order),
                         labelsOf(cash_desk::TravelFill(side))});
    }
    return forms;
}

// Every printed form: each kind with and without part two, the counter documents, the cash
// orders, the mass payment and its declaration, the travel order front and back.
struct FormCase {
    const char* name;
    std::function<std::vector<FilledForm>(const FieldTexts&)> forms;
};

inline const std::vector<FormCase>& everyForm() {
    using namespace documents;
    static const std::vector<FormCase> forms = {
        {"credit transfer",
         [](const FieldTexts& t) {
             return documentForms("credit transfer", PlnPrint(), PlnRecord, PlnSchema(), {1, 0}, t);
         }},
        {"direct debit",
         [](const FieldTexts& t) {
             return documentForms("direct debit", IskPrint(), IskRecord, IskSchema(), {1, 0}, t);
         }},
        {"direct debit consent",
         [](const FieldTexts& t) {
             return documentForms("consent", SDDPrint(), SDDRecord, SDDSchema(), {0}, t);
         }},
        {"budget transfer",
         [](const FieldTexts& t) {
             return documentForms("budget transfer", PlnBPrint(), PlnBRecord, PlnBSchema(), {0}, t);
         }},
        {"budget payment",
         [](const FieldTexts& t) {
             return documentForms("budget payment", BPlnPrint(), BPlnRecord, BPlnSchema(), {0}, t);
         }},
        {"four payments",
         [](const FieldTexts& t) {
             return documentForms("four payments", PlnB4Print(), PlnB4Record, PlnB4Schema(), {0},
                                  t);
         }},
        {"foreign currency transfer",
         [](const FieldTexts& t) {
             return documentForms("foreign currency", PlnMPrint(), PlnMRecord, PlnMSchema(), {0},
                                  t);
         }},
        {"currency buy and sell",
         [](const FieldTexts& t) {
             return documentForms("buy and sell", BuyValutaPrint(), BuyValutaRecord, BuySchema(),
                                  {0}, t);
         }},
        {"mass payment",
         [](const FieldTexts& t) {
             return documentForms("mass payment", MassPrint(), MassRecord, MassSchema(), {0}, t);
         }},
        {"mass payment declaration",
         [](const FieldTexts& t) {
             return documentForms("declaration", DeklPrint(), MassRecord, MassSchema(), {0}, t);
         }},
        {"deposit slip",
         [](const FieldTexts& t) {
             return documentForms("deposit slip", VnosPrint(), VnosRecord, VnosSchema(), {0}, t);
         }},
        {"order receipt",
         [](const FieldTexts& t) {
             return documentForms("order receipt", RazPrint(), RazRecord, RazSchema(), {1, 0}, t);
         }},
        {"cash receipt order",
         [](const FieldTexts& t) {
             return documentForms("cash receipt", cash_desk::PKOPrint(), cash_desk::PKORecord,
                                  cash_desk::PKOSchema(), {0}, t);
         }},
        {"cash expense order",
         [](const FieldTexts& t) {
             return documentForms("cash expense", cash_desk::RKOPrint(), cash_desk::RKORecord,
                                  cash_desk::RKOSchema(), {0}, t);
         }},
        {"travel order", travelForms},
    };
    return forms;
}

inline std::string testNameOf(const FormCase& form) {
    std::string name = form.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The values of a filled form that print: the fill's labels that show a text on the page.
inline std::vector<const print::Element*> printedValues(const FilledForm& form) {
    std::vector<const print::Element*> values;
    for (const print::Element& e : form.page.elements) {
        const bool textual =
            e.kind == print::ElementKind::Label || e.kind == print::ElementKind::TextBox;
        if (textual && e.visible && !e.text.trimmed().isEmpty() && form.values.contains(e.name) &&
            e.top() < form.page.height) {
            values.push_back(&e);
        }
    }
    return values;
}

namespace ink {

constexpr int kDpi = 288;
constexpr double kPixelsPerTwip = kDpi / 1440.0;
// A pixel at least this dark in the drawing of the form's strokes is part of a stroke; a pixel
// of a value's drawing at least this opaque is its ink.
constexpr int kStrokeGrey = 160;
constexpr int kInkAlpha = 96;

// The page's strokes alone, as a grey image at 288 dpi.
inline QImage strokesOf(const print::PrintPage& page) {
    print::PrintPage strokes = page;
    std::erase_if(strokes.elements, [](const print::Element& e) {
        return e.kind != print::ElementKind::Rule && e.kind != print::ElementKind::DashedLine &&
               e.kind != print::ElementKind::Box && e.kind != print::ElementKind::AmountCells;
    });
    for (print::Element& e : strokes.elements) {
        e.opaque = false;
    }
    return print::renderImage(strokes, kDpi).convertToFormat(QImage::Format_Grayscale8);
}

// The cells the strokes part the page into: each pixel off the strokes is numbered by the
// region of such pixels it lies in; -1 on a stroke.
struct Cells {
    int width = 0;
    int height = 0;
    std::vector<int> cell;

    int at(int x, int y) const { return cell[std::size_t(y) * width + x]; }
};

inline Cells cellsOf(const QImage& strokes) {
    Cells cells{strokes.width(), strokes.height(),
                std::vector<int>(std::size_t(strokes.width()) * strokes.height(), -2)};
    const auto stroke = [&strokes](int x, int y) {
        return strokes.constScanLine(y)[x] < kStrokeGrey;
    };
    int next = 0;
    std::deque<std::pair<int, int>> todo;
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            int& mark = cells.cell[std::size_t(y) * cells.width + x];
            if (mark != -2) {
                continue;
            }
            if (stroke(x, y)) {
                mark = -1;
                continue;
            }
            mark = next;
            todo.emplace_back(x, y);
            while (!todo.empty()) {
                const auto [cx, cy] = todo.front();
                todo.pop_front();
                const std::pair<int, int> around[] = {
                    {cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& [nx, ny] : around) {
                    if (nx < 0 || ny < 0 || nx >= cells.width || ny >= cells.height) {
                        continue;
                    }
                    int& m = cells.cell[std::size_t(ny) * cells.width + nx];
                    if (m != -2) {
                        continue;
                    }
                    if (stroke(nx, ny)) {
                        m = -1;
                    } else {
                        m = next;
                        todo.emplace_back(nx, ny);
                    }
                }
            }
            ++next;
        }
    }
    return cells;
}

// Where one value's ink falls: on strokes, in the cell holding most of it, elsewhere; and the
// twips it spans across, for the message.
struct InkCount {
    int onStroke = 0;
    int strayed = 0;
    int total = 0;
    QRect twips;
};

inline InkCount inkOf(const print::PrintPage& page, const print::Element& value,
                      const Cells& cells) {
    print::Element alone = value;
    alone.opaque = false;
    print::PrintPage one;
    one.width = page.width;
    one.height = page.height;
    one.elements = {alone};
    const QRectF twips = print::placeText(value).rect.united(QRectF(value.rect));
    const QRect area = QRectF(twips.topLeft() * kPixelsPerTwip, twips.size() * kPixelsPerTwip)
                           .toAlignedRect()
                           .adjusted(-40, -40, 40, 40)
                           .intersected(QRect(0, 0, cells.width, cells.height));
    InkCount count;
    if (area.isEmpty()) {
        return count;
    }
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        print::drawPage(painter, one, kDpi, kDpi);
    }
    std::map<int, int> perCell;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kInkAlpha) {
                continue;
            }
            ++count.total;
            count.twips |= QRect(int((area.left() + x) / kPixelsPerTwip),
                                 int((area.top() + y) / kPixelsPerTwip), 5, 5);
            const int cell = cells.at(area.left() + x, area.top() + y);
            if (cell < 0) {
                ++count.onStroke;
            } else {
                ++perCell[cell];
            }
        }
    }
    int home = 0;
    for (const auto& [cell, n] : perCell) {
        home = std::max(home, n);
    }
    count.strayed = count.total - count.onStroke - home;
    return count;
}

} // namespace ink

// No value of the form prints on a rule or a box side of the form, nor runs past one into the
// next cell.
inline void expectValuesClearOfStrokes(const FilledForm& form) {
    SCOPED_TRACE(form.name);
    const ink::Cells cells = ink::cellsOf(ink::strokesOf(form.page));
    for (const print::Element* value : printedValues(form)) {
        const print::Element& e = *value;
        const ink::InkCount ink = ink::inkOf(form.page, e, cells);
        EXPECT_GT(ink.total, 0) << e.name.toStdString() << " copy " << e.copy << " prints nothing";
        const auto where = [&e, &ink] {
            const QRect& r = ink.twips;
            return QStringLiteral("%1 copy %2, ink from x %3 to %4, y %5 to %6: %7")
                .arg(e.name)
                .arg(e.copy)
                .arg(r.left())
                .arg(r.right())
                .arg(r.top())
                .arg(r.bottom())
                .arg(e.text)
                .toStdString();
        };
        EXPECT_EQ(ink.onStroke, 0) << "on a rule: " << where();
        EXPECT_EQ(ink.strayed, 0) << "past a rule: " << where();
    }
}

} // namespace tandril::test
