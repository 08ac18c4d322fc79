/*
 * Checks handOffDelay for nine route and source pairings. Three pairings expect one second
 * (ColourFilter with album, Distortion with camera, ImageEdit with camera), and the other six
 * expect none.
 */
#include <gtest/gtest.h>

#include "styling/catalog/PhotoHandOff.h"

using namespace gurnbox;

TEST(PhotoHandOffTest, OneSecondWhereADialogOrTheCameraMustCloseFirst)
{
    const struct {
        StyleRoute route;
        PhotoSource source;
        double delay;
    } cases[] = {
        {StyleRoute::Distortion, PhotoSource::library, 0},   {StyleRoute::ColourFilter, PhotoSource::library, 0},
        {StyleRoute::ImageEdit, PhotoSource::library, 0},    {StyleRoute::Distortion, PhotoSource::album, 0},
        {StyleRoute::ColourFilter, PhotoSource::album, 1.0}, {StyleRoute::ImageEdit, PhotoSource::album, 0},
        {StyleRoute::Distortion, PhotoSource::camera, 1.0},  {StyleRoute::ColourFilter, PhotoSource::camera, 0},
        {StyleRoute::ImageEdit, PhotoSource::camera, 1.0},
    };
    // Comparing doubles for exact equality is sound here because every expected value is exactly 0
    // or 1.0. The streamed enum numbers identify the failing pairing.
    for (const auto& c : cases)
        EXPECT_EQ(handOffDelay(c.route, c.source), c.delay) << int(c.route) << " " << int(c.source);
}
