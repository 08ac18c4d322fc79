#pragma once
#include <QObject>
#include <QVariantList>

namespace gurnbox {

// An animated dot indicator that shows at most `maxVisibleDots` dots; when
// there are more pages the window of dots follows the current page and the
// dots at its ends shrink (outermost by `smallScale`, next by `mediumScale`)
// to hint that more pages lie beyond.
class PageIndicator : public QObject {
    Q_OBJECT
    Q_PROPERTY(int numberOfPages READ numberOfPages WRITE setNumberOfPages NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY changed)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed)
    Q_PROPERTY(double dotSize MEMBER dotSize NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing NOTIFY changed)
    Q_PROPERTY(QString dotColor MEMBER dotColor NOTIFY changed)
    Q_PROPERTY(QString selectedDotColor MEMBER selectedDotColor NOTIFY changed)
public:
    explicit PageIndicator(QObject* parent = nullptr) : QObject(parent) {}

    int maxVisibleDots = 7;
    double dotSize = 8;
    double spacing = 8;
    double smallScale = 0.5;
    double mediumScale = 0.7;
    QString dotColor = "#D3D3D3";
    QString selectedDotColor = "#FFFFFF";

    int numberOfPages() const { return numberOfPages_; }
    int currentPage() const { return currentPage_; }
    void setNumberOfPages(int pages);
    void setCurrentPage(int page);

    // First page shown in the window of dots.
    int firstVisiblePage() const;
    // Scale of the dot of `page` (0 when it is outside the window).
    double scaleOf(int page) const;
    // {page, scale, current} for each visible dot, left to right.
    QVariantList dots() const;

signals:
    void changed();

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    int first_ = 0;
};

} // namespace gurnbox
