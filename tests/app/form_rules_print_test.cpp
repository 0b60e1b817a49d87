// Every printed form shows each of its rules and box borders whole: no white-backed label, text
// box, check box or picture of the layout may hide part of one, however wide its text. Only the
// empty-amount strips, laid over their field on purpose, hide what lies beneath them.
#include "cash_desk/command_print.h"
#include "cash_desk/pko_print.h"
#include "cash_desk/rko_print.h"
#include "documents/budget_payment/bpln_print_layout.h"
#include "documents/budget_transfer/plnb_print_layout.h"
#include "documents/budget_transfer4/plnb4_print_layout.h"
#include "documents/counter_documents/raz_print_layout.h"
#include "documents/counter_documents/vnos_print_layout.h"
#include "documents/credit_transfer/pln_print_layout.h"
#include "documents/direct_debit/isk_print_layout.h"
#include "documents/direct_debit/sdd_print_layout.h"
#include "documents/foreign_currency/buy_print_layout.h"
#include "documents/foreign_currency/plnm_print_layout.h"
#include "documents/mass_payment/mass_print_layout.h"
#include "platform/print/page_output.h"
#include "platform/print/print_layout.h"

#include <QImage>
#include <QLineF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tandril {
namespace {

using print::Element;
using print::ElementKind;

struct Form {
    const char* name;
    std::function<print::PrintLayout()> layout;
    int height;
};

const std::vector<Form>& forms() {
    static const std::vector<Form> all{
        {"PrintPln", documents::PrintPln, print::twoCopiesHeight},
        {"PrintPln2", documents::PrintPln2, print::twoCopiesHeight},
        {"PrintPlnB", documents::PrintPlnB, print::twoCopiesHeight},
        {"PrintBpln", documents::PrintBpln, print::twoCopiesHeight},
        {"PrintPlnB4", documents::PrintPlnB4, print::twoCopiesHeight},
        {"PrintIsk", documents::PrintIsk, print::twoCopiesHeight},
        {"PrintIsk2", documents::PrintIsk2, print::twoCopiesHeight},
        {"PrintSDD", documents::PrintSDD, print::twoCopiesHeight},
        {"PrintMass", documents::PrintMass, print::twoCopiesHeight},
        {"PrintDekl", documents::PrintDekl, print::twoCopiesHeight},
        {"PrintRaz", documents::PrintRaz, print::twoCopiesHeight},
        {"PrintVnos", documents::PrintVnos, print::twoCopiesHeight},
        {"PrintPlnM", documents::PrintPlnM, print::twoCopiesHeight},
        {"PrintBuyValuta", documents::PrintBuyValuta, print::twoCopiesHeight},
        {"PrintPKO", cash_desk::PrintPKOLayout, print::twoCopiesHeight},
        {"PrintRKO", cash_desk::PrintRKOLayout, print::twoCopiesHeight},
        {"PrintCom", cash_desk::PrintComLayout, cash_desk::kTravelPageHeight},
        {"PrintCom2", cash_desk::PrintCom2Layout, cash_desk::kTravelPageHeight},
    };
    return all;
}

// Every text of the page as wide as it can be, every check box ticked: what a fill can make
// of the page, at its largest.
print::PrintPage filledToTheFull(const Form& form) {
    print::PrintPage page = print::makePage(form.layout(), form.height);
    for (Element& e : page.elements) {
        e.visible = true;
        if (e.kind == ElementKind::Label || e.kind == ElementKind::TextBox) {
            e.text = QString(120, QChar(u'Ж'));
        }
        e.checked = true;
    }
    return page;
}

// A line as it is painted: its middle and its thickness, in twips.
struct PaintedLine {
    QLineF middle;
    int width = 0;
};

// The lines a reader expects whole: the rules and the four sides of every bordered box (a
// border lies inside its box).
std::vector<PaintedLine> rulesOf(const print::PrintPage& page) {
    std::vector<PaintedLine> lines;
    for (const Element& e : page.elements) {
        if (e.kind == ElementKind::Rule && e.foreColor != QColor(Qt::white)) {
            lines.push_back({QLineF(e.line), e.lineWidth});
        } else if (e.kind == ElementKind::Box && e.borderColor.isValid() &&
                   e.borderColor != QColor(Qt::white)) {
            const QRectF r = QRectF(e.rect).adjusted(e.lineWidth / 2.0, e.lineWidth / 2.0,
                                                     -e.lineWidth / 2.0, -e.lineWidth / 2.0);
            lines.push_back({QLineF(r.topLeft(), r.topRight()), e.lineWidth});
            lines.push_back({QLineF(r.bottomLeft(), r.bottomRight()), e.lineWidth});
            lines.push_back({QLineF(r.topLeft(), r.bottomLeft()), e.lineWidth});
            lines.push_back({QLineF(r.topRight(), r.bottomRight()), e.lineWidth});
        }
    }
    return lines;
}

// Where the page hides on purpose: the empty-amount strips, with a little margin.
bool underAStrip(const print::PrintPage& page, const QPointF& twips) {
    return std::any_of(page.elements.begin(), page.elements.end(), [&](const Element& e) {
        return e.kind == ElementKind::AmountCells &&
               QRectF(e.rect).adjusted(-20, -20, 20, 20).contains(twips);
    });
}

// The places along a line, in twips from its start, where it is not painted its whole
// thickness: a pixel on either side of its middle, well inside its thickness, must be dark.
QStringList whiteStretches(const print::PrintPage& page, const QImage& image, double scale,
                           const PaintedLine& line) {
    const double length = line.middle.length();
    const int steps = int(length * scale);
    const bool horizontal = std::abs(line.middle.dy()) < std::abs(line.middle.dx());
    // Half the thickness, less three quarters of a pixel of antialiased edge, in pixels.
    const double inside = std::max(0.0, line.width * scale / 2.0 - 0.75);
    QStringList white;
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = line.middle.pointAt(t);
        if (at.y() >= page.height || underAStrip(page, at)) {
            continue;
        }
        int lightest = 0;
        for (double d : {-inside, inside}) {
            const int x = int(at.x() * scale + (horizontal ? 0 : d));
            const int y = int(at.y() * scale + (horizontal ? d : 0));
            if (image.valid(x, y)) {
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
            }
        }
        if (lightest > 160) {
            white << QString::number(int(t * length));
        }
    }
    return white;
}

TEST(FormRules, EveryRuleAndBorderOfEveryFormIsPaintedItsFullLength) {
    // Five twips a pixel: a rule of one form pixel is three pixels thick.
    constexpr int dpi = 288;
    const double scale = dpi / 1440.0;
    for (const Form& form : forms()) {
        const print::PrintPage page = filledToTheFull(form);
        const QImage image = print::renderImage(page, dpi);
        const std::vector<PaintedLine> lines = rulesOf(page);
        ASSERT_FALSE(lines.empty()) << form.name;
        for (const PaintedLine& line : lines) {
            if (std::min(line.middle.y1(), line.middle.y2()) >= page.height) {
                continue;
            }
            const QStringList white = whiteStretches(page, image, scale, line);
            EXPECT_TRUE(white.isEmpty())
                << form.name << ": the line " << line.middle.x1() << "," << line.middle.y1()
                << " to " << line.middle.x2() << "," << line.middle.y2() << " is hidden at "
                << white.mid(0, 6).join(QStringLiteral(", ")).toStdString() << " twips";
        }
    }
}

// The strip hides the amount field it lies over: nothing drawn beneath shows through it.
TEST(FormRules, TheEmptyAmountStripStillHidesItsField) {
    constexpr int dpi = 200;
    print::PrintPage page = print::makePage(documents::PrintPlnM(), print::twoCopiesHeight);
    Element* suma = page.find(QStringLiteral("suma"), 0);
    const Element* strip = page.find(QStringLiteral("SumNul"), 0);
    ASSERT_TRUE(suma && strip);
    suma->text = QString(20, QChar(u'8'));
    suma->opaque = true;
    suma->backColor = Qt::black;
    const QImage image = print::renderImage(page, dpi);
    const double scale = dpi / 1440.0;
    // Between the strip's ticks, a little above its foot, the strip's white shows.
    const QPoint inside(int((strip->rect.left() + 255) * scale),
                        int((strip->rect.top() + 60) * scale));
    EXPECT_EQ(qGray(image.pixel(inside)), 255);
}

} // namespace
} // namespace tandril
