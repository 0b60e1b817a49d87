// Every printed form filled to the full width of each field in the widest characters the field
// takes: no value may print on a rule or a box side of the form, nor run past one into the next
// cell. The page is drawn at 288 dpi twice, the form's strokes alone and each value alone, so
// that the value's ink is told from the form's own.
#include "support/print_layout_checks.h"

#include "cash_desk/command_print.h"
#include "cash_desk/pko_print.h"
#include "cash_desk/pko_record.h"
#include "cash_desk/rko_print.h"
#include "cash_desk/rko_record.h"
#include "core/firma.h"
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
#include "platform/gui/fonts.h"
#include "platform/print/page_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

constexpr int kDpi = 288;
constexpr double kPixelsPerTwip = kDpi / 1440.0;
// A pixel at least this dark in the drawing of the form's strokes is part of a stroke; a pixel
// of a value's drawing at least this opaque is its ink.
constexpr int kStrokeGrey = 160;
constexpr int kInkAlpha = 96;

const QString kAmount = QStringLiteral("999999999,99");
const QString kDate = QStringLiteral("28.08.2028");

// The widest of the capitals a text box takes, in the bold face the forms print values in.
QChar widestCapital() {
    static const QChar widest = [] {
        const QFontMetricsF metrics(print::printFont(print::sans(9, true)));
        QChar best = u'Ш';
        for (QChar c : QStringLiteral("ШЩЖЮФМWЫ")) {
            if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(best)) {
                best = c;
            }
        }
        return best;
    }();
    return widest;
}

QString widestText(int width) {
    return QString(width, widestCapital());
}

// Every field of the record at its full width: texts in the widest capital, amounts of nine
// digits of leva, dates of the widest digits. Flags and numbers keep their values.
template <class R> void fillRecord(R& record, const storage::TableSchema<R>& schema) {
    for (const auto& c : schema.columns) {
        if (c.type == storage::ColumnType::Text && c.assign) {
            c.assign(record, widestText(c.width));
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
                    const QHash<QString, QString>& columnOf, bool digits) {
    // A box of a page of the screen, "suma(1)", stands over the page's column "suma1".
    QString name = columnOf.value(box, box);
    name.replace(QRegularExpression(QStringLiteral("^(.*)\\((\\d)\\)$")), QStringLiteral("\\1\\2"));
    for (const auto& c : schema.columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        switch (c.type) {
        case storage::ColumnType::Text:
            return digits ? QString(c.width, u'8') : widestText(c.width);
        case storage::ColumnType::Currency:
        case storage::ColumnType::Double:
            return kAmount;
        case storage::ColumnType::Date:
        case storage::ColumnType::DateTime:
            return kDate;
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
BoxTexts fullBoxes(const DocumentPrint& def, const storage::TableSchema<R>& schema,
                   const QHash<QString, QString>& columnOf, const BoxTexts& own) {
    BoxTexts boxes = own;
    QSet<QString> typed(own.keyBegin(), own.keyEnd());
    for (const FillRow& row : def.fill) {
        const QString& box = row.from.box;
        if (box.isEmpty() || own.contains(box)) {
            continue;
        }
        switch (row.how) {
        case Fill::AmountLeading:
        case Fill::AmountTrailing:
        case Fill::AmountInFull:
        case Fill::AmountInWords:
        case Fill::ShownWithoutAmount:
            boxes.insert(box, kAmount);
            typed.insert(box);
            break;
        case Fill::DateDigit:
        case Fill::TrimmedDateDigit:
            boxes.insert(box, kDate);
            typed.insert(box);
            break;
        case Fill::CheckedWhen:
        case Fill::CheckedUnless:
            boxes.insert(box, QStringLiteral("0"));
            typed.insert(box);
            break;
        default:
            if (!typed.contains(box)) {
                boxes.insert(box,
                             fullBoxText(box, schema, columnOf, row.how == Fill::PositiveOrBlank));
            }
            break;
        }
        if (!row.currency.isEmpty() && !boxes.contains(row.currency)) {
            boxes.insert(row.currency, fullBoxText(row.currency, schema, columnOf, false));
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

QSet<QString> labelsOf(const std::vector<FillRow>& fill) {
    QSet<QString> names;
    for (const FillRow& row : fill) {
        names.insert(row.label);
    }
    return names;
}

// The boxes whose text no field of the kind holds: the amount in words the screen writes, the
// firm's name. A words box takes any length; what its label cannot hold is cut at its box.
BoxTexts ownBoxes() {
    return {
        {QStringLiteral("dumi"), widestText(200)},
        {QStringLiteral("slovom"), widestText(200)},
        {QStringLiteral("Slovom"), widestText(200)},
        {QStringLiteral("txtSuma"), kAmount},
        {QStringLiteral("FirmaPKO"), widestText(decltype(core::FirmaData::ime)::width)},
        {QStringLiteral("FirmaRKO"), widestText(decltype(core::FirmaData::ime)::width)},
    };
}

template <class R>
std::vector<FilledForm> documentForms(const char* name, const DocumentPrint& def, R& record,
                                      const storage::TableSchema<R>& schema,
                                      std::initializer_list<int> variants,
                                      const QHash<QString, QString>& columnOf = {}) {
    record = R{};
    fillRecord(record, schema);
    const BoxTexts boxes = fullBoxes(def, schema, columnOf, ownBoxes());
    std::vector<FilledForm> forms;
    for (int variant : variants) {
        PrintOptions options;
        options.variant = variant;
        options.colorPrint = false;
        forms.push_back({std::string(name) + " variant " + std::to_string(variant),
                         FillDocument(def, boxes, options).front(), labelsOf(def.fill)});
    }
    return forms;
}

std::vector<FilledForm> travelForms() {
    using cash_desk::TravelSide;
    std::vector<FilledForm> forms;
    for (TravelSide side : {TravelSide::Front, TravelSide::Back}) {
        // The order's boxes take any length; what a label cannot hold is cut at its box.
        cash_desk::TravelOrder order;
        for (const FillRow& row : cash_desk::TravelFill(side)) {
            order.insert(row.from.box, widestText(120));
        }
        forms.push_back({side == TravelSide::Front ? "travel order front" : "travel order back",
                         cash_desk::TravelOrderPage(side, order),
                         labelsOf(cash_desk::TravelFill(side))});
    }
    return forms;
}

// The page's strokes alone, as a grey image at 288 dpi.
QImage strokesOf(const print::PrintPage& page) {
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

Cells cellsOf(const QImage& strokes) {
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

InkCount inkOf(const print::PrintPage& page, const print::Element& value, const Cells& cells) {
    print::Element alone = value;
    alone.opaque = false;
    print::PrintPage one;
    one.width = page.width;
    one.height = page.height;
    one.elements = {alone};
    const QRectF twips =
        value.autoSize == print::AutoSize::Off ? QRectF(value.rect) : print::placeText(value).rect;
    const QRect area = QRectF(twips.topLeft() * kPixelsPerTwip, twips.size() * kPixelsPerTwip)
                           .toAlignedRect()
                           .adjusted(-40, -40, 40, 40)
                           .intersected(QRect(0, 0, cells.width, cells.height));
    InkCount count;
    if (area.isEmpty()) {
        return count;
    }
    QImage ink(area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.translate(-area.topLeft());
        print::drawPage(painter, one, kDpi, kDpi);
    }
    std::map<int, int> perCell;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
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

void expectValuesClearOfStrokes(const FilledForm& form) {
    SCOPED_TRACE(form.name);
    const Cells cells = cellsOf(strokesOf(form.page));
    for (const print::Element& e : form.page.elements) {
        const bool textual =
            e.kind == print::ElementKind::Label || e.kind == print::ElementKind::TextBox;
        if (!textual || !e.visible || e.text.trimmed().isEmpty() || !form.values.contains(e.name) ||
            e.top() >= form.page.height) {
            continue;
        }
        const InkCount ink = inkOf(form.page, e, cells);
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

struct FormCase {
    const char* name;
    std::function<std::vector<FilledForm>()> forms;
};

class ValuesClearOfRulesTest : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override { ui::installFontSubstitutions(); }
};

TEST_P(ValuesClearOfRulesTest, TheWidestValuesStayInsideTheirCells) {
    for (const FilledForm& form : GetParam().forms()) {
        expectValuesClearOfStrokes(form);
    }
}

const FormCase kForms[] = {
    {"credit transfer",
     [] {
         return documentForms("credit transfer", PlnPrint(), PlnRecord, PlnSchema(), {1, 0});
     }},
    {"direct debit",
     [] {
         return documentForms("direct debit", IskPrint(), IskRecord, IskSchema(), {1, 0});
     }},
    {"direct debit consent",
     [] { return documentForms("consent", SDDPrint(), SDDRecord, SDDSchema(), {0}); }},
    {"budget transfer",
     [] { return documentForms("budget transfer", PlnBPrint(), PlnBRecord, PlnBSchema(), {0}); }},
    {"budget payment",
     [] { return documentForms("budget payment", BPlnPrint(), BPlnRecord, BPlnSchema(), {0}); }},
    {"four payments",
     [] { return documentForms("four payments", PlnB4Print(), PlnB4Record, PlnB4Schema(), {0}); }},
    {"foreign currency transfer",
     [] { return documentForms("foreign currency", PlnMPrint(), PlnMRecord, PlnMSchema(), {0}); }},
    {"currency buy and sell",
     [] {
         return documentForms("buy and sell", BuyValutaPrint(), BuyValutaRecord, BuySchema(), {0});
     }},
    {"mass payment",
     [] { return documentForms("mass payment", MassPrint(), MassRecord, MassSchema(), {0}); }},
    {"mass payment declaration",
     [] { return documentForms("declaration", DeklPrint(), MassRecord, MassSchema(), {0}); }},
    {"deposit slip",
     [] { return documentForms("deposit slip", VnosPrint(), VnosRecord, VnosSchema(), {0}); }},
    {"order receipt",
     [] {
         return documentForms("order receipt", RazPrint(), RazRecord, RazSchema(), {1, 0});
     }},
    {"cash receipt order",
     [] {
         return documentForms("cash receipt", cash_desk::PKOPrint(), cash_desk::PKORecord,
                              cash_desk::PKOSchema(), {0});
     }},
    {"cash expense order",
     [] {
         return documentForms("cash expense", cash_desk::RKOPrint(), cash_desk::RKORecord,
                              cash_desk::RKOSchema(), {0});
     }},
    {"travel order", travelForms},
};

INSTANTIATE_TEST_SUITE_P(EveryForm, ValuesClearOfRulesTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace tandril::documents
