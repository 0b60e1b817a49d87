/*
 * Looks up the elements of a page by name and copy and changes them in place; the setters all go
 * through find, so a missing name changes nothing and a duplicate changes only the first match.
 */
#include "platform/print/print_page.h"

#include "platform/gui/colors.h"

#include <algorithm>

namespace tandril::print {

QColor darkGrey() {
    return ui::bgrColor(0x00404040);
}
// Blue is the high byte: blue FF, green EE, red 88, a light blue.
QColor shadeColor() {
    return ui::bgrColor(0x00FFEE88);
}

int Element::top() const {
    if (kind == ElementKind::Rule || kind == ElementKind::DashedLine) {
        // The ends may come in either order: y 300 to 120 gives 120.
        return std::min(line.y1(), line.y2());
    }
    return rect.top();
}

Element* PrintPage::find(const QString& name, int copy) {
    // The pointer returned points into the vector, so adding or removing elements can invalidate
    // it.
    auto it = std::find_if(elements.begin(), elements.end(),
                           [&](const Element& e) { return e.copy == copy && e.name == name; });
    return it == elements.end() ? nullptr : &*it;
}

const Element* PrintPage::find(const QString& name, int copy) const {
    // The non-const overload only reads, so the cast modifies nothing.
    return const_cast<PrintPage*>(this)->find(name, copy);
}

void PrintPage::setText(const QString& name, int copy, const QString& text) {
    if (Element* e = find(name, copy)) {
        e->text = text;
    }
}

void PrintPage::setVisible(const QString& name, int copy, bool visible) {
    if (Element* e = find(name, copy)) {
        e->visible = visible;
    }
}

void PrintPage::setChecked(const QString& name, int copy, bool checked) {
    if (Element* e = find(name, copy)) {
        e->checked = checked;
    }
}

void PrintPage::setOverflows(const QString& name, int copy, bool overflows) {
    if (Element* e = find(name, copy)) {
        e->overflows = overflows;
    }
}

} // namespace tandril::print
