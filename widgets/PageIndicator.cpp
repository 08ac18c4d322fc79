/*
 * Works out which page dots are visible and how large each one is, for a view that draws dots().
 * The state is the page count, the current page and first_, the start of a window at most
 * maxVisibleDots wide. Both setters keep the current page and first_ in range, and every read
 * derives scales from those three values. Every change goes out on the one changed signal.
 */
#include "widgets/PageIndicator.h"

#include <QVariantMap>
#include <algorithm>

namespace gurnbox {

void PageIndicator::setNumberOfPages(int pages)
{
    numberOfPages_ = std::max(0, pages);
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, numberOfPages_ - 1));
    // Keeps the window inside the pages: 10 pages allow first_ from 0 to 3, while 5 pages force 0.
    first_ = std::clamp(first_, 0, std::max(0, numberOfPages_ - maxVisibleDots));
    emit changed();
}

void PageIndicator::setCurrentPage(int page)
{
    // Out-of-range pages clamp to the nearest one. A page that clamps to the current page emits
    // nothing.
    page = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    if (page == currentPage_)
        return;
    currentPage_ = page;
    // The window slides only when the current dot would reach a shrunk end
    // dot, so the dots stay put while the user pages in the middle.
    const int visible = std::min(maxVisibleDots, numberOfPages_);
    if (numberOfPages_ > maxVisibleDots) {
        // With 7 dots, the current page stays between first_ + 2 and first_ + 4. Moving from page
        // 4 to page 5 with first_ at 0 sets first_ to 1.
        if (currentPage_ < first_ + 2)
            first_ = currentPage_ - 2;
        else if (currentPage_ > first_ + visible - 3)
            first_ = currentPage_ - visible + 3;
        first_ = std::clamp(first_, 0, numberOfPages_ - visible);
    }
    emit changed();
}

int PageIndicator::firstVisiblePage() const
{
    return first_;
}

double PageIndicator::scaleOf(int page) const
{
    const int visible = std::min(maxVisibleDots, numberOfPages_);
    if (page < first_ || page >= first_ + visible)
        return 0;
    // With no more pages than dots nothing shrinks, and the current dot is always full size.
    if (numberOfPages_ <= maxVisibleDots || page == currentPage_)
        return 1;
    const int fromStart = page - first_;
    const int fromEnd = first_ + visible - 1 - page;
    const bool moreBefore = first_ > 0;
    const bool moreAfter = first_ + visible < numberOfPages_;
    // An end dot shrinks only on a side with hidden pages. At first_ 0 the left end stays full
    // size.
    if ((moreBefore && fromStart == 0) || (moreAfter && fromEnd == 0))
        return smallScale;
    if ((moreBefore && fromStart == 1) || (moreAfter && fromEnd == 1))
        return mediumScale;
    return 1;
}

QVariantList PageIndicator::dots() const
{
    QVariantList list;
    const int visible = std::min(maxVisibleDots, numberOfPages_);
    for (int page = first_; page < first_ + visible; ++page)
        list.append(QVariantMap{{"page", page}, {"scale", scaleOf(page)}, {"current", page == currentPage_}});
    return list;
}

} // namespace gurnbox
