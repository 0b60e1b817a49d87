// Checks shared by the tests of the two-copy print layouts: where a filled label lands
// against the bank's boxes and rules, how the lower copy repeats the upper one, the colour
// rule, and a filled page drawn to PNG.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "platform/print/print_layout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace tandril::test {

inline const print::Element& elementOf(const print::PrintPage& page, const QString& name,
                                       int copy = 0) {
    const print::Element* e = page.find(name, copy);
    if (!e) {
        ADD_FAILURE() << "no element " << name.toStdString() << " in copy " << copy;
        static const print::Element none;
        return none;
    }
    return *e;
}

// Sets the same texts into both copies, as the fill does.
inline void fillBoth(print::PrintPage& page,
                     const std::vector<std::pair<QString, QString>>& texts) {
    for (const auto& [name, text] : texts) {
        for (int copy : {0, 1}) {
            ASSERT_NE(page.find(name, copy), nullptr) << name.toStdString();
            page.setText(name, copy, text);
        }
    }
}

// A filled label of a fixed box: where it stands, its bold font's size and its alignment.
struct FixedLabelRow {
    const char* name;
    QRect rect;
    double points;
    print::Align align = print::Align::Left;
};

inline void expectFixedLabels(const print::PrintPage& page,
                              const std::vector<FixedLabelRow>& rows) {
    for (const auto& r : rows) {
        const print::Element& e = elementOf(page, r.name);
        EXPECT_EQ(e.rect, r.rect) << r.name;
        EXPECT_DOUBLE_EQ(e.font.points, r.points) << r.name;
        EXPECT_TRUE(e.font.bold) << r.name;
        EXPECT_EQ(e.align, r.align) << r.name;
        EXPECT_EQ(e.autoSize, print::AutoSize::Off) << r.name;
    }
}

// The text of each label, as drawn, lies within the box named beside it, in both copies.
inline void expectInside(const print::PrintPage& page,
                         const std::vector<std::pair<QString, QString>>& labelInBox) {
    for (const auto& [labelName, boxName] : labelInBox) {
        for (int copy : {0, 1}) {
            const QRectF text = print::placeText(elementOf(page, labelName, copy)).rect;
            const QRectF box(elementOf(page, boxName, copy).rect);
            EXPECT_TRUE(box.contains(text)) << labelName.toStdString() << " outside "
                                            << boxName.toStdString() << " in copy " << copy;
        }
    }
}

// The text of each label, as drawn, crosses none of the upright rules of its copy (the ticks
// between the cells of a date or a code).
inline void expectClearOfRules(const print::PrintPage& page, const QStringList& labels) {
    for (const QString& name : labels) {
        for (int copy : {0, 1}) {
            const QRectF text = print::placeText(elementOf(page, name, copy)).rect;
            for (const print::Element& e : page.elements) {
                if (e.kind != print::ElementKind::Rule || e.line.x1() != e.line.x2() ||
                    (e.copy != copy && e.copy != -1)) {
                    continue;
                }
                const int top = std::min(e.line.y1(), e.line.y2());
                const int bottom = std::max(e.line.y1(), e.line.y2());
                const bool sameBand = top < text.bottom() && bottom > text.top();
                EXPECT_FALSE(sameBand && text.left() < e.line.x1() && text.right() > e.line.x1())
                    << name.toStdString() << " crosses the rule at x " << e.line.x1() << " in copy "
                    << copy;
            }
        }
    }
}

// Copy 1 holds the rows of copy 0 in the same order, each moved by `offset`, save the rows
// named in `lowerRects`, whose place in the lower copy is given whole.
inline void expectLowerCopy(const print::PrintPage& page, QPoint offset,
                            const std::map<QString, QRect>& lowerRects) {
    std::vector<const print::Element*> upper;
    std::vector<const print::Element*> lower;
    for (const print::Element& e : page.elements) {
        if (e.copy == 0) {
            upper.push_back(&e);
        } else if (e.copy == 1) {
            lower.push_back(&e);
        }
    }
    ASSERT_EQ(upper.size(), lower.size());
    std::size_t excepted = 0;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const print::Element& up = *upper[i];
        const print::Element& low = *lower[i];
        ASSERT_EQ(low.name, up.name) << i;
        EXPECT_EQ(low.text, up.text) << up.name.toStdString();
        EXPECT_EQ(low.font, up.font) << up.name.toStdString();
        const auto exception = lowerRects.find(up.name);
        if (exception != lowerRects.end() && !up.name.isEmpty()) {
            EXPECT_EQ(low.rect, exception->second) << up.name.toStdString();
            ++excepted;
        } else if (up.kind == print::ElementKind::Rule) {
            EXPECT_EQ(low.line, up.line.translated(offset)) << up.name.toStdString();
        } else {
            EXPECT_EQ(low.rect, up.rect.translated(offset)) << up.name.toStdString() << " " << i;
        }
    }
    EXPECT_EQ(excepted, lowerRects.size()) << "an exception names no row";
}

// The shaded rows keep their colour on a fine colour printer and turn white otherwise.
inline void expectColourRule(const print::PrintLayout& layout, const QStringList& shadingList,
                             const QColor& shade) {
    const struct {
        bool colorPrint;
        double dpi;
        bool shaded;
    } cases[] = {{true, 600, true}, {true, 288, true}, {true, 200, false}, {false, 600, false}};
    for (const auto& c : cases) {
        print::PrintPage page = print::makePage(layout, print::twoCopiesHeight);
        print::applyColourRule(page, c.colorPrint, print::twipsPerPixelAt(c.dpi));
        QStringList shaded;
        for (const print::Element& e : page.elements) {
            if (e.shadeable) {
                shaded << e.name;
                EXPECT_EQ(e.backColor, c.shaded ? shade : QColor(Qt::white))
                    << e.name.toStdString() << " at " << c.dpi << " dpi";
            }
        }
        shaded.removeDuplicates();
        shaded.sort();
        QStringList want = shadingList;
        want.sort();
        EXPECT_EQ(shaded, want);
    }
}

// A filled page draws to a PNG of the form's width.
inline void expectRendersToPng(const print::PrintPage& page, int formWidth) {
    QTemporaryDir dir;
    const QImage png = print::renderImage(page, 150);
    EXPECT_EQ(png.width(), qRound(formWidth * 150 / 1440.0));
    EXPECT_TRUE(png.save(dir.filePath(QStringLiteral("page.png"))));
}

} // namespace tandril::test
