// What the tests of printed forms share: the named element of a copy and the text of a PDF
// (from support/), and the checks every two-copy layout must pass (the lower copy is the upper
// one moved by the layout's placement, a one-copy page holds the upper copy alone, nothing runs
// past the page or past the form's right edge, and the filled labels are there in both copies).
#pragma once

#include "platform/print/page_painter.h"
#include "platform/print/print_layout.h"
#include "support/pdf_text.h"
#include "support/print_layout_checks.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tandril::test {

inline print::PrintPage bothCopies(const print::PrintLayout& layout) {
    return print::makePage(layout, print::twoCopiesHeight);
}

struct TwoCopyForm {
    const char* name;
    print::PrintLayout layout;
    int printedRight; // no fixed text of the upper copy ends past this x
    QStringList labels;
    QLine cut; // the dashed line, 720 twips on and 720 off
};

inline QRect extentOf(const print::Element& e) {
    if (e.kind == print::ElementKind::Rule || e.kind == print::ElementKind::DashedLine) {
        return QRect(e.line.p1(), e.line.p2()).normalized();
    }
    if (e.autoSize != print::AutoSize::Off && !e.text.isEmpty()) {
        return print::placeText(e).rect.toAlignedRect();
    }
    return e.rect;
}

inline void expectTwoCopies(const TwoCopyForm& form) {
    SCOPED_TRACE(form.name);
    const print::PrintLayout& layout = form.layout;
    const print::PrintPage page = bothCopies(layout);
    const std::size_t perCopy = layout.upper.size();
    ASSERT_EQ(page.elements.size(), 2 * perCopy + layout.pageElements.size());
    for (std::size_t i = 0; i < perCopy; ++i) {
        const print::Element& up = page.elements[i];
        const print::Element& low = page.elements[i + perCopy];
        SCOPED_TRACE((up.name.isEmpty() ? up.text : up.name).toStdString());
        const QPoint move(layout.lowerCopy.dx, layout.lowerCopy.dy);
        EXPECT_EQ(low.rect, up.rect.translated(move));
        EXPECT_EQ(low.line, up.line.translated(move));
        // A row may read otherwise in the lower copy, as its placement says.
        QString lowText = up.text;
        for (const auto& e : layout.lowerCopy.exceptions) {
            if (e.name == up.name && !up.name.isEmpty() && e.text) {
                lowText = *e.text;
            }
        }
        EXPECT_EQ(low.text, lowText);
        // The upper copy ends above the one-copy cut, the lower one begins below it.
        EXPECT_LT(extentOf(up).bottom(), print::oneCopyHeight);
        EXPECT_GT(extentOf(low).top(), print::oneCopyHeight);
        EXPECT_LT(extentOf(low).bottom(), print::twoCopiesHeight);
        EXPECT_LE(extentOf(low).right(), layout.width);
        if (up.kind == print::ElementKind::Label && up.name.isEmpty()) {
            EXPECT_LE(extentOf(up).right(), form.printedRight);
        }
    }
    for (const QString& name : form.labels) {
        EXPECT_TRUE(page.find(name, 0) && page.find(name, 1)) << name.toStdString();
    }
    const print::Element& cut = layout.pageElements.back();
    EXPECT_EQ(cut.kind, print::ElementKind::DashedLine);
    EXPECT_EQ(cut.line, form.cut);
    EXPECT_EQ(cut.dash, 720);
    EXPECT_EQ(cut.gap, 720);
}

// The shading list is exactly `list`, in `shade` on a colour printer of at most 5 twips a pixel
// and white otherwise, in both copies.
inline void expectShadingList(const print::PrintLayout& layout, const QStringList& list,
                              const QColor& shade) {
    int listed = 0;
    for (const print::Element& e : layout.upper) {
        listed += e.shadeable ? 1 : 0;
    }
    EXPECT_EQ(listed, list.size());
    const struct {
        bool colorPrint;
        double dpi;
        bool shaded;
    } printers[] = {{true, 600, true}, {true, 288, true}, {true, 200, false}, {false, 600, false}};
    for (const auto& printer : printers) {
        print::PrintPage page = bothCopies(layout);
        print::applyColourRule(page, printer.colorPrint, print::twipsPerPixelAt(printer.dpi));
        for (const QString& name : list) {
            for (int copy : {0, 1}) {
                EXPECT_EQ(elementOf(page, name, copy).backColor,
                          printer.shaded ? shade : QColor(Qt::white))
                    << name.toStdString() << " at " << printer.dpi << " dpi";
            }
        }
    }
}

} // namespace tandril::test
