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
#include <QLine>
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

// The lines a reader expects whole: the rules and the four sides of every bordered box.
std::vector<QLine> rulesOf(const print::PrintPage& page) {
    std::vector<QLine> lines;
    for (const Element& e : page.elements) {
        if (e.kind == ElementKind::Rule && e.foreColor != QColor(Qt::white)) {
            lines.push_back(e.line);
        } else if (e.kind == ElementKind::Box && e.borderColor.isValid() &&
                   e.borderColor != QColor(Qt::white)) {
            const QRect& r = e.rect;
            const int right = r.left() + r.width();
            const int bottom = r.top() + r.height();
            lines.push_back(QLine(r.left(), r.top(), right, r.top()));
            lines.push_back(QLine(r.left(), bottom, right, bottom));
            lines.push_back(QLine(r.left(), r.top(), r.left(), bottom));
            lines.push_back(QLine(right, r.top(), right, bottom));
        }
    }
    return lines;
}

// Where the page hides on purpose: the empty-amount strips, with a pixel's margin.
bool underAStrip(const print::PrintPage& page, const QPointF& twips) {
    return std::any_of(page.elements.begin(), page.elements.end(), [&](const Element& e) {
        return e.kind == ElementKind::AmountCells &&
               QRectF(e.rect).adjusted(-30, -30, 30, 30).contains(twips);
    });
}

// The pieces of a line left white, in twips from the line's start.
QStringList whiteStretches(const print::PrintPage& page, const QImage& image, int dpi,
                           const QLine& line) {
    const double scale = dpi / 1440.0;
    const double length = std::hypot(line.dx(), line.dy());
    const int steps = int(length * scale);
    const bool horizontal = line.dy() == 0;
    QStringList white;
    // The ends are where another line meets this one: a pixel in from each is enough.
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at(line.x1() + t * line.dx(), line.y1() + t * line.dy());
        if (at.y() >= page.height || underAStrip(page, at)) {
            continue;
        }
        const int x = int(at.x() * scale);
        const int y = int(at.y() * scale);
        int darkest = 255;
        // The line may fall between two pixel rows: the darker of its neighbours tells.
        for (int d = -1; d <= 1; ++d) {
            const int px = horizontal ? x : x + d;
            const int py = horizontal ? y + d : y;
            if (image.valid(px, py)) {
                darkest = std::min(darkest, qGray(image.pixel(px, py)));
            }
        }
        if (darkest > 200) {
            white << QString::number(int(t * length));
        }
    }
    return white;
}

TEST(FormRules, EveryRuleAndBorderOfEveryFormIsPaintedItsFullLength) {
    constexpr int dpi = 96;
    for (const Form& form : forms()) {
        const print::PrintPage page = filledToTheFull(form);
        const QImage image = print::renderImage(page, dpi);
        const std::vector<QLine> lines = rulesOf(page);
        ASSERT_FALSE(lines.empty()) << form.name;
        for (const QLine& line : lines) {
            if (std::min(line.y1(), line.y2()) >= page.height) {
                continue;
            }
            const QStringList white = whiteStretches(page, image, dpi, line);
            EXPECT_TRUE(white.isEmpty())
                << form.name << ": the line " << line.x1() << "," << line.y1() << " to "
                << line.x2() << "," << line.y2() << " is hidden at "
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
