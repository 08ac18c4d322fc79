#pragma once
#include <QString>
#include <QVariantMap>
#include <optional>

namespace gurnbox {

// A colour filter of the effect catalogue. With a configuration the effect
// is built from that data; otherwise className names the effect class.
struct FilterWrapper {
    QString filterId;
    QString name;
    QString className;
    std::optional<QVariantMap> configuration;
};

// A face distortion of the effect catalogue.
struct Distortion {
    QString distortionId;
    QString name;
    QString className;
};

} // namespace gurnbox
