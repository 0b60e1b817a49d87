#include "platform/text_fit.h"

#include "platform/character_boundary.h"

#include <algorithm>

namespace tandril::ui {

namespace {

// "85 знака", "1 знак".
QString characters(qsizetype count) {
    return count == 1 ? QStringLiteral("1 знак") : QStringLiteral("%1 знака").arg(count);
}

} // namespace

Fitted fitInsertion(const QString& before, const QString& after, qsizetype cursor, qsizetype room) {
    cursor = std::clamp<qsizetype>(cursor, 0, after.size());
    if (after.size() <= room) {
        return {after, cursor, {}};
    }
    // The text after the caret is the text that stood after the stretch replaced; before the
    // stretch lies what the two texts begin with alike.
    const qsizetype tail = after.size() - cursor;
    qsizetype head = 0;
    const qsizetype headRoom = std::min(cursor, before.size() - std::min(tail, before.size()));
    while (head < headRoom && before.at(head) == after.at(head)) {
        ++head;
    }
    // The two texts may begin alike only in the first half of a character (an emoji's high
    // surrogate, a letter whose accent follows in one of them): the stretch starts at the last
    // whole character they share.
    head = std::min(lastCharacterBoundary(before, head), lastCharacterBoundary(after, head));
    const QString inserted = after.mid(head, cursor - head);
    const qsizetype keep = lastCharacterBoundary(inserted, inserted.size() - (after.size() - room));
    return {after.left(head) + inserted.left(keep) + after.right(tail), head + keep,
            inserted.mid(keep)};
}

qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

QString leftOutMessage(const QString& caption, int width, qsizetype leftOut) {
    const QString box = caption.trimmed().isEmpty()
                            ? QStringLiteral("Полето")
                            : QStringLiteral("Полето „%1“").arg(caption.trimmed());
    const QString left =
        leftOut == 1 ? QStringLiteral("1 знак не се побра и е пропуснат")
                     : QStringLiteral("%1 не се побраха и са пропуснати").arg(characters(leftOut));
    return QStringLiteral("%1 побира %2.\r\nОт вмъкнатия текст %3.")
        .arg(box, characters(width), left);
}

} // namespace tandril::ui
