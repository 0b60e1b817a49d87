/*
 * Keeps one callback per source and asks them afresh on each query, so the answer follows what the
 * windows hold at that moment.
 */
#include "core/unstored_typing.h"

#include <utility>
#include <vector>

namespace tandril::core {

namespace {

std::vector<std::pair<QString, std::function<QStringList()>>>& sources() {
    static std::vector<std::pair<QString, std::function<QStringList()>>> s;
    return s;
}

} // namespace

QString UnstoredTypingLine(const QString& window) {
    return QStringLiteral("Написаното в прозореца „%1“ не е записано и ще се загуби").arg(window);
}

void RegisterUnstoredTyping(const QString& source, std::function<QStringList()> windows) {
    // A search through a vector, not a map keyed by name, keeps the first-registered order when a
    // source is replaced.
    for (auto& [name, given] : sources()) {
        if (name == source) {
            given = std::move(windows);
            return;
        }
    }
    sources().emplace_back(source, std::move(windows));
}

QStringList WindowsWithUnstoredTyping() {
    QStringList windows;
    for (const auto& [name, given] : sources()) {
        // An empty function may be registered; calling it would throw.
        if (given) {
            windows << given();
        }
    }
    return windows;
}

} // namespace tandril::core
