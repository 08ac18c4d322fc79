/*
 * Keeps the selected tab and the pill's frame for the two-tab bar: layout records the bar's size
 * and places the pill without animation, while a tap selects its tab with a 0.25-second move and
 * then tells the delegate.
 */
#include "widgets/CustomTabBarView.h"

namespace gurnbox {

CustomTabBarView::CustomTabBarView(QObject* parent) : QObject(parent) {}

QRectF CustomTabBarView::pillFrameFor(TabType tab, double width, double height)
{
    constexpr double inset = 8;
    // The pill spans the bar's height less 16; library's sits at the right, at x = 400 - 141 - 8 =
    // 251 in a 400-wide bar.
    if (tab == explore)
        return QRectF(inset, inset, 155, height - 2 * inset);
    // The library title is shorter, so its pill is narrower.
    return QRectF(width - 141 - inset, inset, 141, height - 2 * inset);
}

void CustomTabBarView::setDelegate(CustomTabBarViewDelegate* delegate, QObject* lifetime)
{
    delegate_ = delegate;
    delegateLifetime_ = lifetime;
}

void CustomTabBarView::layout(double width, double height)
{
    width_ = width;
    height_ = height;
    animationDuration_ = 0;
    pillFrame_ = pillFrameFor(selectedTab_, width_, height_);
    emit pillFrameChanged();
    emit styleChanged();
}

void CustomTabBarView::select(TabType tab)
{
    selectedTab_ = tab;
    animationDuration_ = 0.25;
    pillFrame_ = pillFrameFor(selectedTab_, width_, height_);
    emit pillFrameChanged();
    emit styleChanged();
}

void CustomTabBarView::didTapExplore()
{
    select(explore);
    // delegate_ is a raw pointer, so it is called only while its lifetime object still exists.
    if (delegate_ && delegateLifetime_)
        delegate_->tabBarDidSelectExplore();
}

void CustomTabBarView::didTapLibrary()
{
    select(library);
    if (delegate_ && delegateLifetime_)
        delegate_->tabBarDidSelectLibrary();
}

} // namespace gurnbox
