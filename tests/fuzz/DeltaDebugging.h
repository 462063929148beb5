#pragma once

#include <QList>
#include <algorithm>

namespace fuzz {

// Shrinks a failing list by delta debugging: leaves out one chunk after
// another and keeps any shorter list that still fails, halving the chunks
// when none can go, down to single items. The result still fails, and
// leaving out any one of its items makes it pass.
template <typename T, typename Fails>
QList<T> shrinkByDeltaDebugging(QList<T> items, Fails fails)
{
    qsizetype chunks = 2;
    while (items.size() >= 2) {
        const qsizetype chunkSize = (items.size() + chunks - 1) / chunks;
        bool shrunk = false;
        for (qsizetype start = 0; start < items.size(); start += chunkSize) {
            QList<T> rest = items.first(start);
            rest << items.sliced(std::min(start + chunkSize, items.size()));
            if (fails(rest)) {
                items = rest;
                chunks = std::max<qsizetype>(chunks - 1, 2);
                shrunk = true;
                break;
            }
        }
        if (!shrunk) {
            if (chunkSize == 1)
                break;
            chunks = std::min(chunks * 2, items.size());
        }
    }
    return items;
}

}
