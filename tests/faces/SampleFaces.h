#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "faces/FaceFinder.h"
#include "platform/Resources.h"

namespace gurnbox::test {

// The app's sample face FaceN (600 × 800).
inline QImage sampleFace(int number)
{
    const auto face = Resources::image(QStringLiteral("Face%1").arg(number));
    return face ? face->bitmap().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The faces of a picture; a face model that cannot be read fails the test.
inline std::vector<faces::FoundFace> foundFaces(const QImage& picture)
{
    auto result = faces::findFaces(picture);
    EXPECT_TRUE(result) << result.error().toStdString();
    return result ? *result : std::vector<faces::FoundFace>{};
}

} // namespace gurnbox::test
